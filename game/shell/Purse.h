#pragma once

// The player's coins: "coins" in the store and the live copy the level interface keeps of it
// (LevelInterface::coins). Every change of the balance goes through a purse, which changes both
// at once, so no spender can write a stale copy back over a reward or a purchase. Without a live
// copy the stored balance is the only one. Sums stop at the ends of the int range instead of
// wrapping, whatever an old or edited store holds.
class Purse {
public:
    // The purse of the level's interface; the store alone when the level has none.
    static Purse OfLevel();
    // `live` is the copy kept beside the store, or null when there is none.
    explicit Purse(int* live) : live_(live) {}

    int Balance() const;
    // Adds `amount`; a negative one (the reward of a damaged level number) takes it away.
    void Add(int amount);
    // Takes `price` when the balance covers it and says whether it did. A negative price costs
    // nothing, so a damaged price can never pay the player.
    bool Spend(int price);

private:
    void Set(int balance);

    int* live_;
};
