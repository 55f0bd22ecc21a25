/*
 * Places and aims the game's cameras. BuildVirtualCamera sets up a still view from a shot, and
 * MakeChaseCamera and MakeJumpCamera later convert such a camera into a moving one, both setting
 * its pose at once so the view starts in place. All of them aim through LookRotation.
 */
#include "content/prefabs/scene/CameraPrefab.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/camera/CameraBrain.h"
#include "game/run/CameraFollow.h"

using engine::GameObject;

glm::quat LookRotation(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // A direction of almost no length cannot be normalised, so the answer is no rotation, which
    // faces +z.
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // glm looks down -z; our cameras look down +z.
    return glm::quatLookAt(-direction / length, glm::vec3(0.0f, 1.0f, 0.0f));
}

engine::VirtualCamera* BuildVirtualCamera(GameObject& parent, std::string name, const CameraShot& shot, bool active) {
    GameObject* object = parent.AddChild(std::move(name));
    object->transform.SetPosition(shot.position);
    object->transform.SetRotation(LookRotation(shot.lookAtPoint - shot.position));
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->priority = shot.priority;
    object->SetActive(active);
    return camera;
}

GameObject* BuildMainCamera(engine::Scene& scene) {
    GameObject* object = scene.Create("Main Camera");
    object->tag = "MainCamera";
    object->AddComponent<engine::CameraBrain>();
    object->AddComponent<engine::AudioListener>();
    return object;
}

CameraFollow* MakeChaseCamera(engine::VirtualCamera& camera, GameObject& runner) {
    camera.follow = nullptr;
    camera.lookAt = nullptr;
    GameObject& object = camera.gameObject();
    auto* chase = object.AddComponent<CameraFollow>();
    chase->player = &runner;
    chase->damping = ChaseCameraTuning::damping;
    chase->yDamping = ChaseCameraTuning::yDamping;
    // Where the chase settles, so the first frames do not swoop in from elsewhere.
    glm::vec3 settled = chase->offset;
    // Without changeCam only the sideways part of the offset counts; height and distance come from
    // yOffset and zOffset.
    if (!chase->changeCam) settled = {settled.x, chase->yOffset, chase->zOffset};
    const glm::vec3 feet = runner.transform.position();
    const glm::vec3 position = feet + settled;
    const glm::vec3 lookAtPoint = feet + glm::vec3(0.0f, ChaseCameraTuning::lookAtHeight, ChaseCameraTuning::lookAhead);
    object.transform.SetPosition(position);
    object.transform.SetRotation(LookRotation(lookAtPoint - position));
    return chase;
}

void MakeJumpCamera(engine::VirtualCamera& camera) {
    camera.followOffset = jumpCameraOffset;
    // Needs the follow link set beforehand; without it only the offset changes and the camera
    // keeps its old pose.
    if (GameObject* runner = camera.follow.get()) {
        const glm::vec3 feet = runner->transform.position();
        camera.transform().SetPosition(feet + jumpCameraOffset);
        // From feet plus offset, the way back to the feet is the negated offset, (0, -4.6, 7.6).
        camera.transform().SetRotation(LookRotation(-jumpCameraOffset));
    }
}
