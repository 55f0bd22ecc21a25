#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/InputKeys.h"

namespace engine {

// One change of the primary pointer (left mouse button or a finger). Positions are pixels
// with the origin at the bottom-left corner of the screen, y up.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    glm::vec2 position;
};

// The pointer as the game sees it during one frame. Platform code queues events at any time;
// the engine applies them at the start of the frame, so a press and release inside one frame
// still report both a down and an up.
//
// The keyboard can be the finger: while Space or an arrow key is held the pointer is held where
// it last was, and Left and Right drag it sideways. Such a press never clicks a button (see
// pressFromKeys), so walking cannot hit whatever happens to lie under the mouse.
class InputState {
public:
    void Queue(const PointerEvent& event) { queued_.push_back(event); }
    void QueueKey(const KeyEvent& event) { queuedKeys_.push_back(event); }
    // What the next frame will apply (a recording writes it down).
    const std::vector<PointerEvent>& queued() const { return queued_; }
    // Drops the events queued after the first `count` (a replay's watching player must not press).
    void KeepFirstQueued(std::size_t count) {
        if (count < queued_.size()) queued_.resize(count);
    }
    const std::vector<KeyEvent>& queuedKeys() const { return queuedKeys_; }
    void BeginFrame();

    // A press of `key` waits for the next frame (shortcuts act on it before that frame runs).
    bool KeyPressQueued(Key key) const;
    bool keyHeld(Key key) const { return keys_[Index(key)].held; }
    bool keyDown(Key key) const { return keys_[Index(key)].down; }
    bool keyUp(Key key) const { return keys_[Index(key)].up; }
    // True from the keyboard's press until the frame its release is seen.
    bool pressFromKeys() const { return pressFromKeys_; }
    // How far Left and Right drag the keyboard's finger each frame, in pixels.
    float keySteerPixelsPerFrame = 4.0f;

    bool down() const { return down_; }
    bool held() const { return held_; }
    bool up() const { return up_; }
    const glm::vec2& position() const { return position_; }
    // Horizontal pointer motion this frame, in pixels times the axis sensitivity.
    float axisX() const { return axisX_; }

    float axisSensitivity = 0.1f;

private:
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void ApplyKeys();
    // Presses or lifts the keyboard's finger as the walk keys say.
    void FollowWalkKeys();

    std::vector<PointerEvent> queued_;
    std::vector<KeyEvent> queuedKeys_;
    std::array<KeyState, kKeyCount> keys_{};
    bool keyFinger_ = false;
    bool pressFromKeys_ = false;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    glm::vec2 position_{0.0f};
    float axisX_ = 0.0f;
};

// The game's view of the pointer. Button 0 is the primary pointer; other buttons never press.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    // "Mouse X" is the horizontal pointer axis; unknown axis names read 0 and log a warning once.
    static float GetAxis(std::string_view axisName);
};

}  // namespace engine
