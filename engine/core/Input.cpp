#include "engine/core/Input.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

void InputState::BeginFrame() {
    down_ = false;
    up_ = false;
    if (!keyFinger_) pressFromKeys_ = false;
    const float startX = position_.x;
    for (const PointerEvent& e : queued_) {
        position_ = e.position;
        if (e.kind == PointerEvent::Kind::Down) {
            down_ = true;
            held_ = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            up_ = true;
            held_ = false;
        }
        // A real press or release takes the pointer back from the keyboard.
        if (e.kind != PointerEvent::Kind::Move) keyFinger_ = pressFromKeys_ = false;
    }
    queued_.clear();
    ApplyKeys();
    axisX_ = (position_.x - startX) * axisSensitivity;
}

bool InputState::KeyPressQueued(Key key) const {
    for (const KeyEvent& e : queuedKeys_)
        if (e.key == key && e.down) return true;
    return false;
}

void InputState::ApplyKeys() {
    for (KeyState& k : keys_) k.down = k.up = false;
    for (const KeyEvent& e : queuedKeys_) {
        KeyState& k = keys_[Index(e.key)];
        if (e.down == k.held) continue;  // a repeat, or a release of a key never pressed
        k.held = e.down;
        (e.down ? k.down : k.up) = true;
        if (IsWalkKey(e.key)) FollowWalkKeys();
    }
    queuedKeys_.clear();
    if (keyFinger_) {
        const int sideways = (keyHeld(Key::Right) ? 1 : 0) - (keyHeld(Key::Left) ? 1 : 0);
        position_.x += static_cast<float>(sideways) * keySteerPixelsPerFrame;
    }
}

void InputState::FollowWalkKeys() {
    const bool walking =
        keyHeld(Key::Space) || keyHeld(Key::Left) || keyHeld(Key::Right) || keyHeld(Key::Up) || keyHeld(Key::Down);
    if (walking && !held_) {
        down_ = held_ = true;
        keyFinger_ = pressFromKeys_ = true;
    } else if (!walking && keyFinger_) {
        up_ = true;
        held_ = false;
        keyFinger_ = false;
    }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && Engine::Current().input().down(); }
bool Input::GetMouseButton(int button) { return button == 0 && Engine::Current().input().held(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Engine::Current().input().up(); }
glm::vec2 Input::mousePosition() { return Engine::Current().input().position(); }

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse X") return Engine::Current().input().axisX();
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(axisName)).second)
        Log::Warning("Input axis \"" + std::string(axisName) + "\" is not defined; only \"Mouse X\" is. Reading 0.");
    return 0.0f;
}

}  // namespace engine
