#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/camera/CameraPose.h"
#include "engine/camera/Lens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A view the CameraBrain can show. Switching its object (or the component) on and off is how
// the game changes views: the brain shows the active camera with the highest priority.
//
// Its pose is refreshed once a frame, after every LateUpdate (so a script that moves the camera
// in LateUpdate is seen the same frame): the position is `follow`'s position plus `followOffset`
// (world space) when a follow target is set, else the object's own; the rotation looks at
// `lookAt` when set, else is the object's own. With a target set, the object's transform is moved
// to match, so the scene shows where the camera is.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Lens lens;
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    glm::vec3 followOffset{0.0f, 3.0f, -6.0f};

    void OnEnable() override;
    void OnDisable() override;

    // The pose as of the last refresh.
    const CameraPose& pose() const { return pose_; }
    // Recomputes the pose now; the camera system calls it every frame.
    void UpdatePose();

private:
    CameraPose pose_;
};

}  // namespace engine
