/*
 * Removes the hint's whole object if the stored flag is set; otherwise the flag is set as soon as
 * the hint starts, without waiting for a click.
 */
#include "game/shell/CharacterTutorial.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneAccess.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

using namespace engine;

void CharacterTutorial::Start() {
    if (Prefs::GetInt(PrefKeys::chartutorial, 0) != 0) {
        Destroy(&gameObject());
        return;
    }
    Prefs::SetInt(PrefKeys::chartutorial, 1);
}

void CharacterTutorial::ButtonSound() { level::PlaySound("generalbutton"); }
