#pragma once

// The shop's side of the purse (game/shell/Purse.h): what it spends and pays goes to the level's
// one balance, and the header shows the new balance at once.
namespace ShopCoins {

int Balance();
// Takes `price` when the balance covers it; returns whether it did. A negative price takes nothing.
bool Charge(int price);
// Adds `amount` (a negative amount adds nothing), stopping at the largest int instead of wrapping.
void Pay(int amount);
// Twice `value`, held at the largest int: prices and rewards double without ever turning negative.
int Doubled(int value);

}  // namespace ShopCoins
