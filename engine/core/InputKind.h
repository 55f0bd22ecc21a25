// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// What the player last played with, so hints can name its controls: the mouse or a finger, the
// keyboard, or a game controller. Read it from Engine::input().lastKind(); it starts as Pointer,
// and clicks the game makes for a key or a controller button do not change it.
enum class InputKind { Pointer, Keyboard, Pad };

// The text among three that fits what the player last used (hints: "TAP TO PLAY", "PRESS ENTER
// TO PLAY", "PRESS A TO PLAY").
inline const char* ForInputKind(InputKind kind, const char* pointer, const char* keyboard, const char* pad) {
    switch (kind) {
        case InputKind::Keyboard:
            return keyboard;
        case InputKind::Pad:
            return pad;
        case InputKind::Pointer:
            break;
    }
    return pointer;
}

}  // namespace engine
