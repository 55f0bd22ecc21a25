/*
 * Reads and changes the coin balance through an optional pointer to a live copy. Add and Spend
 * work out the new balance from Balance and hand it to Set, which writes copy and store together.
 */
#include "game/shell/Purse.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/core/SaturatingInt.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

// The purse points into the interface, so it must not outlive it.
Purse Purse::OfLevel() {
    LevelInterface* ui = level::Interface();
    return Purse(ui ? &ui->coins : nullptr);
}

int Purse::Balance() const { return live_ ? *live_ : engine::Prefs::GetInt(PrefKeys::coins, 0); }

void Purse::Add(int amount) { Set(engine::SaturatingAdd(Balance(), amount)); }

bool Purse::Spend(int price) {
    const int cost = std::max(price, 0);
    const int balance = Balance();
    if (balance < cost) return false;
    Set(balance - cost);  // cannot wrap: 0 <= cost <= balance
    return true;
}

void Purse::Set(int balance) {
    if (live_) *live_ = balance;
    engine::Prefs::SetInt(PrefKeys::coins, balance);
}
