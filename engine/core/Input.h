#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/InputKeys.h"
#include "engine/core/InputKind.h"
#include "engine/core/PadInputs.h"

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
// pressFromKeys), so walking cannot hit whatever happens to lie under the mouse. A game
// controller holds that same finger (see PadInputs.h).
class InputState {
public:
    void Queue(const PointerEvent& event);
    void QueueKey(const KeyEvent& event);
    void QueuePad(const PadEvent& event);
    // A press and release at `at` that the game makes itself (a key's or a named button's click):
    // the player's last kind of input stays what it was.
    void QueueClick(glm::vec2 at);
    // What the next frame will apply (a recording writes it down).
    const std::vector<PointerEvent>& queued() const { return queued_; }
    const std::vector<PadEvent>& queuedPad() const { return queuedPad_; }
    // A controller button's press waits for the next frame; Consume drops it (and its release
    // then lifts nothing), when a shortcut has used it.
    bool PadPressQueued(PadInput button) const;
    void ConsumePadPress(PadInput button);
    bool padHeld(PadInput button) const { return pad_[PadIndex(button)] >= 0.5f; }
    float padAxis(PadInput axis) const { return pad_[PadIndex(axis)]; }
    InputKind lastKind() const { return lastKind_; }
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
    static std::size_t PadIndex(PadInput input) { return static_cast<std::size_t>(input); }
    void ApplyKeys();
    void ApplyPad();
    // Drags the held keyboard or controller finger sideways.
    void Steer();
    // How far the keys, the d-pad and the stick steer, -1 (left) to 1.
    float Sideways() const;
    bool PadHoldsFinger() const;
    // Presses or lifts the keyboard's (or controller's) finger as the walk keys and pad say.
    void FollowWalkKeys();

    std::vector<PointerEvent> queued_;
    std::vector<KeyEvent> queuedKeys_;
    std::vector<PadEvent> queuedPad_;
    std::array<KeyState, kKeyCount> keys_{};
    std::array<float, kPadInputCount> pad_{};  // buttons 0 or 1, axes as they stand
    InputKind lastKind_ = InputKind::Pointer;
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
