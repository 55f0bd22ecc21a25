#pragma once

// The one coin balance the shop spends and pays into: InGameUI.coins in memory and "coins" in
// the store, always changed together, so no panel can write back a stale copy. Without a level
// interface the stored balance is the live one.
namespace ShopCoins {

int Balance();
// Takes `price` when the balance covers it; returns whether it did. A negative price takes nothing.
bool Charge(int price);
// Adds `amount` (a negative amount adds nothing), stopping at the largest int instead of wrapping.
void Pay(int amount);
// Twice `value`, held at the largest int: prices and rewards double without ever turning negative.
int Doubled(int value);

}  // namespace ShopCoins
