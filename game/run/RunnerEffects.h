#pragma once

// The effects the runner plays through the outfit applier on its model (walkPrefab in
// game/outfit is the one): the character switch and a pickup. The run knows only this, so it
// does not depend on the outfits, which in turn find their runner.
class RunnerEffects {
public:
    // The boy's switch effect when `no` is non-zero, else the girl's.
    virtual void CharEffect(int no) = 0;
    // Food effect `no` when `isFood`, else vegetable effect `no`.
    virtual void CollectEffect(bool isFood, int no) = 0;

protected:
    ~RunnerEffects() = default;
};
