/*
 * Lets a clip outlast its scene: with a clip present, the object is kept across loads, played, and
 * destroyed after the clip's length.
 */
#include "game/shell/TitleSting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"

using namespace engine;

void TitleSting::Start() {
    AudioSource* sound = gameObject().GetComponent<AudioSource>();
    if (!sound || !sound->clip()) return;
    DontDestroyOnLoad(&gameObject());
    sound->Play();
    Destroy(&gameObject(), sound->clip()->length());
}
