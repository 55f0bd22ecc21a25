// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The settings card's fullscreen button: flips the player's fullscreen setting, which the
// window follows (and remembers); its caption says the state and follows F11 and Alt+Enter too.
class FullscreenSwitch : public engine::Component {
public:
    engine::Ref<engine::Text> caption;

    void Flip();
    void OnEnable() override;
    void Update() override;

private:
    void ShowState();
};
