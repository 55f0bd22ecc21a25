#include "content/prefabs/characters/CharacterModelPrefab.h"

#include <utility>

#include "content/models/ModelMaterials.h"
#include "engine/graphics/MeshRenderer.h"

using engine::GameObject;

CharacterModel BuildCharacterModel(GameObject& parent, std::string name, CharacterKind kind, bool ownHair) {
    CharacterModel model;
    model.object = parent.AddChild(std::move(name));
    model.body = model.object->AddComponent<engine::SkinnedMesh>();
    model.body->mesh = CharacterMeshes::Body(kind);
    model.body->SetMaterials(ModelMaterials::BodySlots(kind));
    model.animator = model.object->AddComponent<engine::Animator>();

    GameObject* head = model.head = model.object->AddChild("Head");
    head->transform.SetLocalPosition({0.0f, CharacterMeshes::headHeight, 0.0f});
    auto* headRenderer = head->AddComponent<engine::MeshRenderer>();
    headRenderer->mesh = CharacterMeshes::Head(kind);
    headRenderer->SetSharedMaterial(ModelMaterials::Plain(kind == CharacterKind::Girl ? "GirlSkin" : "BoySkin"));

    if (!ownHair) return model;
    GameObject* hair = model.hair = head->AddChild("Hair");
    auto* hairRenderer = hair->AddComponent<engine::MeshRenderer>();
    hairRenderer->mesh = CharacterMeshes::Hair(kind);
    hairRenderer->SetSharedMaterial(ModelMaterials::Plain(kind == CharacterKind::Girl ? "GirlHair" : "BoyHair"));
    return model;
}
