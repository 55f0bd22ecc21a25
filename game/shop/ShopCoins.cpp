#include "game/shop/ShopCoins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Prefs.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<int>::max();

void Store(int balance) {
    if (LevelInterface* ui = level::Interface()) {
        ui->coins = balance;
        ui->UpgradeCoin();  // the header shows what was spent at once
    }
    engine::Prefs::SetInt(PrefKeys::coins, balance);
}

}  // namespace

namespace ShopCoins {

int Balance() {
    if (LevelInterface* ui = level::Interface()) return ui->coins;
    return engine::Prefs::GetInt(PrefKeys::coins, 0);
}

bool Charge(int price) {
    const int cost = std::max(price, 0);
    const int balance = Balance();
    if (balance < cost) return false;
    Store(balance - cost);
    return true;
}

void Pay(int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(Balance()) + std::max(amount, 0);
    Store(static_cast<int>(std::min(sum, kMax)));
}

int Doubled(int value) {
    const std::int64_t twice = static_cast<std::int64_t>(value) * 2;
    return static_cast<int>(std::clamp(twice, static_cast<std::int64_t>(std::numeric_limits<int>::min()), kMax));
}

}  // namespace ShopCoins
