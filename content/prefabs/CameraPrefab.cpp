/*
 * Creates the main camera and the virtual cameras, each aimed from its shot's position at its
 * look-at point.
 */
#include "content/prefabs/CameraPrefab.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/camera/CameraBrain.h"
#include "engine/media/AudioListener.h"

using engine::GameObject;

glm::quat LookRotation(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Position and target coincide, so there is no direction to normalise; the identity rotation
    // avoids a division by zero.
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // glm looks down -z; our cameras look down +z.
    return glm::quatLookAt(-direction / length, glm::vec3(0.0f, 1.0f, 0.0f));
}

// The returned pointer belongs to a component on the new child object, so it is valid only while
// that object exists.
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
