#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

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
class InputState {
public:
    void Queue(const PointerEvent& event) { queued_.push_back(event); }
    // What the next frame will apply (a recording writes it down).
    const std::vector<PointerEvent>& queued() const { return queued_; }
    // Drops the events queued after the first `count` (a replay's watching player must not press).
    void KeepFirstQueued(std::size_t count) {
        if (count < queued_.size()) queued_.resize(count);
    }
    void BeginFrame();

    bool down() const { return down_; }
    bool held() const { return held_; }
    bool up() const { return up_; }
    const glm::vec2& position() const { return position_; }
    // Horizontal pointer motion this frame, in pixels times the axis sensitivity.
    float axisX() const { return axisX_; }

    float axisSensitivity = 0.1f;

private:
    std::vector<PointerEvent> queued_;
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
