#pragma once
#include "engine/core/Ref.h"

class Player;

// What the run needs of the fight that follows it: the level's fighter (a Player, game/fight),
// whether its level is a bonus fight, and the hand-over of the runner's body value at the finish
// line. The fight knows the run; the run knows only this.
class FightHandoff {
public:
    // The level's fighter, set at its creation.
    static inline engine::Ref<Player> instance;
    // `instance` as this type; null when the level has none.
    static FightHandoff* Current();

    // The level is a bonus fight against a breakable object.
    virtual bool IsBonusFight() const = 0;
    // The runner's body value at the finish line becomes the fighter's full health.
    virtual void TakeBodyValue(float body) = 0;

protected:
    ~FightHandoff() = default;
};
