/*
 * Folds queued pointer, key and controller events into one pointer state per frame. BeginFrame
 * applies the pointer first, then keys, then the pad, and last the sideways drag; press and
 * release flags last one frame, while held state and position carry over. Keys and pad share one
 * finger that uses the same held flag as the real pointer, and a real press or release takes it
 * over. The static Input calls read this state from the current engine.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

void InputState::BeginFrame() {
    down_ = false;
    up_ = false;
    // Lifting the keyboard's finger clears only keyFinger_, so the frame that reports the release
    // still knows it came from the keys. This clears the mark one frame later.
    if (!keyFinger_) pressFromKeys_ = false;
    // Taken before any event, so the axis covers both pointer motion and steering.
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
    ApplyPad();
    // Runs after keys and pad, so a press already drags in the frame it arrives.
    Steer();
    // With the default settings, a full steer of 4 pixels reads as 0.4.
    axisX_ = (position_.x - startX) * axisSensitivity;
}

void InputState::Queue(const PointerEvent& event) {
    queued_.push_back(event);
    lastKind_ = InputKind::Pointer;
}

void InputState::QueueKey(const KeyEvent& event) {
    queuedKeys_.push_back(event);
    if (event.down) lastKind_ = InputKind::Keyboard;
}

void InputState::QueuePad(const PadEvent& event) {
    queuedPad_.push_back(event);
    // A resting stick reports small values; only a real push or a press says the player is here.
    if (IsPadAxis(event.input) ? std::fabs(event.value) > kStickDeadZone : event.value >= 0.5f)
        lastKind_ = InputKind::Pad;
}

void InputState::QueueClick(glm::vec2 at) {
    // Pushed straight into the queue, because Queue would change lastKind_.
    queued_.push_back({PointerEvent::Kind::Down, at});
    queued_.push_back({PointerEvent::Kind::Up, at});
}

bool InputState::PadPressQueued(PadInput button) const {
    for (const PadEvent& e : queuedPad_)
        if (e.input == button && e.value >= 0.5f) return true;
    return false;
}

void InputState::ConsumePadPress(PadInput button) {
    // Drops every waiting press of the button but leaves its releases queued.
    std::erase_if(queuedPad_, [button](const PadEvent& e) { return e.input == button && e.value >= 0.5f; });
}

bool InputState::KeyPressQueued(Key key) const {
    for (const KeyEvent& e : queuedKeys_)
        if (e.key == key && e.down) return true;
    return false;
}

void InputState::ApplyKeys() {
    // Done even when no events wait, or last frame's flags would stay set.
    for (KeyState& k : keys_) k.down = k.up = false;
    for (const KeyEvent& e : queuedKeys_) {
        KeyState& k = keys_[Index(e.key)];
        if (e.down == k.held) continue;  // a repeat, or a release of a key never pressed
        k.held = e.down;
        (e.down ? k.down : k.up) = true;
        // Called per event, not once after the loop: Space pressed and released within one frame
        // then reports both a down and an up.
        if (IsWalkKey(e.key)) FollowWalkKeys();
    }
    queuedKeys_.clear();
}

void InputState::ApplyPad() {
    for (const PadEvent& e : queuedPad_) {
        float& stands = pad_[PadIndex(e.input)];
        // Buttons snap to 0 or 1, so a button going from 0.7 to 0.9 is no change; axes keep their
        // raw value.
        const float value = IsPadAxis(e.input) ? e.value : (e.value >= 0.5f ? 1.0f : 0.0f);
        // A button's release that was never pressed (its press was consumed) lifts nothing.
        if (value == stands) continue;
        stands = value;
        FollowWalkKeys();
    }
    queuedPad_.clear();
}

float InputState::Sideways() const {
    const int keys = (keyHeld(Key::Right) ? 1 : 0) - (keyHeld(Key::Left) ? 1 : 0);
    const int dpad = (padHeld(PadInput::DpadRight) ? 1 : 0) - (padHeld(PadInput::DpadLeft) ? 1 : 0);
    const float stick = padAxis(PadInput::LeftX);
    float sideways = static_cast<float>(keys + dpad);
    if (std::fabs(stick) > kStickDeadZone) sideways += stick;
    // Opposite keys cancel out. Right plus a stick at 0.5 adds up to 1.5 and is cut to 1, so using
    // both steers no faster.
    return std::clamp(sideways, -1.0f, 1.0f);
}

void InputState::Steer() {
    if (keyFinger_) position_.x += Sideways() * keySteerPixelsPerFrame;
}

// The stick is left out: it steers a held finger but does not press one.
bool InputState::PadHoldsFinger() const {
    for (PadInput b : {PadInput::A, PadInput::LeftShoulder, PadInput::RightShoulder, PadInput::DpadUp,
                       PadInput::DpadDown, PadInput::DpadLeft, PadInput::DpadRight})
        if (padHeld(b)) return true;
    return padAxis(PadInput::LeftTrigger) >= kTriggerHeld || padAxis(PadInput::RightTrigger) >= kTriggerHeld;
}

void InputState::FollowWalkKeys() {
    const bool walking = keyHeld(Key::Space) || keyHeld(Key::Left) || keyHeld(Key::Right) || keyHeld(Key::Up) ||
                         keyHeld(Key::Down) || PadHoldsFinger();
    // While the real pointer is held, the keys do not take over its press.
    if (walking && !held_) {
        down_ = held_ = true;
        // keyFinger_ records that this press belongs to the keys or pad; only then may letting go
        // of them lift it.
        keyFinger_ = pressFromKeys_ = true;
    } else if (!walking && keyFinger_) {
        up_ = true;
        held_ = false;
        keyFinger_ = false;
    }
}

// For other buttons the test stops at the button number and the engine is not asked.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Engine::Current().input().down(); }
bool Input::GetMouseButton(int button) { return button == 0 && Engine::Current().input().held(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Engine::Current().input().up(); }
glm::vec2 Input::mousePosition() { return Engine::Current().input().position(); }

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse X") return Engine::Current().input().axisX();
    static std::set<std::string, std::less<>> warned;
    // The insert succeeds only the first time a name is seen, which limits the warning to once per
    // name.
    if (warned.insert(std::string(axisName)).second)
        Log::Warning("Input axis \"" + std::string(axisName) + "\" is not defined; only \"Mouse X\" is. Reading 0.");
    return 0.0f;
}

}  // namespace engine
