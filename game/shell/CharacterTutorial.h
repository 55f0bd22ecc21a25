#pragma once
#include "engine/core/Component.h"

// The one-time hint that points at the gender buttons: shown at the first level start after
// installation and removed at every later one.
class CharacterTutorial : public engine::Component {
public:
    void Start() override;
    // Button handler: the general click sound.
    void ButtonSound();
};
