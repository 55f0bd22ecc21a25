/*
 * Moves coins between the shop and the level's purse and, after a change, asks the level's
 * interface, if there is one, to refresh the coin display.
 */
#include "game/shop/ShopCoins.h"

#include <algorithm>

#include "engine/core/SaturatingInt.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/Purse.h"

namespace {

void ShowBalance() {
    if (LevelInterface* ui = level::Interface()) ui->UpgradeCoin();
}

}  // namespace

namespace ShopCoins {

int Balance() { return Purse::OfLevel().Balance(); }

bool Charge(int price) {
    // A refused charge returns before the refresh, since there is no new balance to show.
    if (!Purse::OfLevel().Spend(price)) return false;
    ShowBalance();
    return true;
}

void Pay(int amount) {
    Purse::OfLevel().Add(std::max(amount, 0));
    ShowBalance();
}

int Doubled(int value) { return engine::SaturatingMul(value, 2); }

}  // namespace ShopCoins
