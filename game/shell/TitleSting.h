#pragma once
#include "engine/core/Component.h"

// Plays its object's sound once as the game opens and lets it ring on over the loading screen:
// the object (with its listener, the only ears before the first level's camera) outlives the
// splash and removes itself as the sound ends.
class TitleSting : public engine::Component {
public:
    void Start() override;
};
