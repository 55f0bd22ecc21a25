/*
 * Thins the runner by the pickup's step; only the loose kind then shrinks away, while a wall
 * stays.
 */
#include "game/run/Cucumber.h"

#include "game/run/Walking_Player.h"
#include "game/shell/LevelLinks.h"

namespace {
// A wall takes what four cucumbers would.
constexpr float kWallFactor = 4.0f;
}  // namespace

void Cucumber::Start() { StartPickup(isThinRandom, ThinrandomItemNo); }

void Cucumber::Take(Walking_Player* runner) {
    if (isWall) {
        // The step is scaled in the field itself, which relies on a single take: 10 becomes 40,
        // and another would make it 160.
        increamentValue *= kWallFactor;
        if (runner) runner->BendDecreament(increamentValue);
        level::PlaySoundAt("wall", transform().position());
    } else {
        if (runner) runner->BendDecreament(increamentValue);
        CollectAndShrink(runner, false);
        level::PlaySoundAt("small", transform().position());
    }
    if (!isTutorial) {
        isTutorial = true;
        PlayHint();
    }
}
