// SPDX-License-Identifier: MIT
#include "game/shell/FullscreenSwitch.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

void FullscreenSwitch::Flip() {
    // A reference, so the flip below changes the player's settings directly and no copy is kept
    // here.
    bool& on = engine::Engine::Current().playerSettings().fullscreen;
    on = !on;
    ShowState();
}

void FullscreenSwitch::OnEnable() { ShowState(); }

void FullscreenSwitch::Update() { ShowState(); }

void FullscreenSwitch::ShowState() {
    engine::Text* text = caption.get();
    if (!text) return;
    const std::string wanted =
        std::string("FULLSCREEN: ") + (engine::Engine::Current().playerSettings().fullscreen ? "ON" : "OFF");
    // Update calls this every frame, so the text is written only when the setting has changed.
    if (text->text != wanted) text->text = wanted;
}
