#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {

// Where a portrait is taken from: the camera's pose and vertical field of view in degrees.
struct PortraitView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 30.0f;
    glm::vec3 lookAt{0.0f};  // the middle of the framed head
};

// A head-and-shoulders picture of a subject drawn into `target` every frame this camera is
// active: only the subject's own renderers, on `background`. The subject is the first of
// `subjects` that is shown (a fighter's girl or boy model). The view is framed from the
// subject's body at that moment (the top `headShare` of its height, seen from the side its
// transform faces), so a changed model, outfit or hair style shows up without any setting.
class PortraitCamera : public Component {
public:
    std::vector<Ref<GameObject>> subjects;
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>();
    glm::vec4 background{0.0f};
    float headShare = 0.2f;
    float fieldOfView = 30.0f;
    // The subject's skeleton joint the head rides on: the picture follows it as the body is
    // posed (a crouch, a blow). Empty: framed from the rest pose alone.
    std::string headJoint;

    // The first shown subject, or null.
    GameObject* ShownSubject() const;

    // The view of the subject's head, or none while it shows nothing.
    static std::optional<PortraitView> Frame(const GameObject& subject, float headShare, float fieldOfView);
};

}  // namespace engine
