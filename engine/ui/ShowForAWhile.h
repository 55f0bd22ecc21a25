#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A moment on screen: when its object is shown it also shows `alongside` (a figure in the world
// behind it), and after `seconds` of real time it hides them and itself again.
class ShowForAWhile : public Component {
public:
    std::vector<Ref<GameObject>> alongside;
    float seconds = 1.8f;

    void OnEnable() override;
    void Update() override;

private:
    float shown_ = 0.0f;
};

}  // namespace engine
