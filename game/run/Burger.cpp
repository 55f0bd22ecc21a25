/*
 * Adds the burger's step to the runner's body before the shared shrink-away, and clears the
 * tutorial flag before asking for the hint.
 */
#include "game/run/Burger.h"

#include "game/run/Walking_Player.h"
#include "game/shell/LevelLinks.h"

void Burger::Start() { StartPickup(isRandom, randomItemNo); }

void Burger::Take(Walking_Player* runner) {
    if (runner) runner->BendIncreament(increamentValue);
    CollectAndShrink(runner, true);
    level::PlaySoundAt("big", transform().position());
    if (isTutorial) {
        isTutorial = false;
        PlayHint();
    }
}
