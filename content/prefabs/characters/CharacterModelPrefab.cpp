#include "content/prefabs/characters/CharacterModelPrefab.h"

#include <utility>

#include "content/models/CharacterModels.h"
#include "content/models/ModelMaterials.h"
#include "content/prefabs/characters/CharacterPoses.h"
#include "engine/graphics/MeshRenderer.h"

using engine::GameObject;

namespace {

// Pieces above this height (model metres) are worn on the head, the rest on the feet.
constexpr float kNeckHeight = 1.3f;

void Follow(GameObject& object, engine::SkinnedMesh& body, const char* joint) {
    for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->followBody = &body;
        renderer->followJoint = joint;
    }
}

}  // namespace

CharacterModel BuildCharacterModel(GameObject& parent, std::string name, CharacterKind kind, bool ownHair) {
    CharacterModel model;
    model.object = parent.AddChild(std::move(name));
    model.body = model.object->AddComponent<engine::SkinnedMesh>();
    model.body->model = CharacterModels::File(kind);
    model.body->meshName = CharacterModels::nearMesh;
    model.body->farMeshName = CharacterModels::farMesh;
    model.body->sizeTurns = CharacterModels::ArmsOutForSize();
    // A portrait is a few dozen pixels high: the crowd's mesh shows all it can.
    model.body->smallMeshName = CharacterModels::crowdMesh;
    model.body->poseChooser = CharacterPoses::Preview;
    model.body->SetMaterials(ModelMaterials::BodySlots(kind));
    model.animator = model.object->AddComponent<engine::Animator>();

    GameObject* head = model.head = model.object->AddChild("Head");
    head->transform.SetLocalPosition({0.0f, CharacterMeshes::headHeight, 0.0f});
    head->transform.SetLocalScale(wornOnHeadScale);
    // The face is part of the body's mesh; the head's renderer stays for what the scenes and the
    // appliers expect of a head, and draws nothing itself.
    head->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        ModelMaterials::Plain(kind == CharacterKind::Girl ? "GirlSkin" : "BoySkin"));

    if (ownHair) {
        GameObject* hair = model.hair = head->AddChild("Hair");
        auto* hairRenderer = hair->AddComponent<engine::MeshRenderer>();
        hairRenderer->mesh = CharacterMeshes::Hair(kind);
        hairRenderer->SetSharedMaterial(ModelMaterials::Plain(kind == CharacterKind::Girl ? "GirlHair" : "BoyHair"));
    }
    BindWornPieces(model);
    return model;
}

void BindWornPieces(const CharacterModel& model) {
    Follow(*model.head, *model.body, CharacterModels::headJoint);
    const glm::mat4 toModel = glm::inverse(model.object->transform.localToWorldMatrix());
    for (const auto& child : model.object->children()) {
        if (child.get() == model.head) continue;
        // Shoes stand either side of the body (+x is the character's right); anything hung high
        // is worn on the head.
        for (auto* renderer : child->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const glm::vec3 at = toModel * glm::vec4(renderer->gameObject().transform.position(), 1.0f);
            renderer->followBody = model.body;
            renderer->followJoint = at.y > kNeckHeight ? CharacterModels::headJoint
                                    : at.x >= 0.0f     ? CharacterModels::rightFootJoint
                                                       : CharacterModels::leftFootJoint;
        }
    }
}
