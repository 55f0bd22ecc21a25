#include "engine/core/Input.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

void InputState::BeginFrame() {
    down_ = false;
    up_ = false;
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
    }
    queued_.clear();
    axisX_ = (position_.x - startX) * axisSensitivity;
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
