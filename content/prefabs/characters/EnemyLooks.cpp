/*
 * Gives an opponent's two models their choice of looks and, in a bonus fight, replaces them with a
 * breakable crate. BuildEnemyLooks dresses each model first: a new skin, a container of hair
 * styles and a list of dress materials, all handed to an enemyface component on the model. The
 * hair meshes are shared by every opponent, while the dress materials are made anew for each list.
 * In a bonus fight it then hides the models through the enemy's own pointers and hands the crate's
 * parts to the enemy.
 */
#include "content/prefabs/characters/EnemyLooks.h"

#include <memory>
#include <string>
#include <vector>

#include "content/models/CharacterMeshes.h"
#include "content/models/ModelMaterials.h"
#include "content/models/ModelParts.h"
#include "content/models/PropMeshes.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextureGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fight/Enemy.h"
#include "game/fight/enemyface.h"

using engine::GameObject;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;
using ModelParts::AddPart;
using ModelParts::Rgb;

namespace {

// Extra styles beside the model's own hair, centred on the head's origin like it.
Mesh GirlBun() {
    // The cap's top lies at 0.03 + 0.172 * 0.95 = 0.193 and the bun spans 0.10 to 0.28, so the two
    // overlap and leave no gap.
    MeshBuilder b;
    const glm::vec4 hair = Rgb(60, 35, 20);
    AddPart(b, Primitives::Sphere(0.172f, 16, 10), hair, {{0.0f, 0.03f, -0.02f}, {}, {1.0f, 0.95f, 1.0f}});
    AddPart(b, Primitives::Sphere(0.09f, 12, 8), hair, {{0.0f, 0.19f, -0.05f}});
    return b.Build("GirlBun");
}

Mesh GirlBob() {
    MeshBuilder b;
    const glm::vec4 hair = Rgb(235, 190, 90);
    AddPart(b, Primitives::Sphere(0.18f, 16, 10), hair, {{0.0f, 0.0f, -0.03f}, {}, {1.05f, 1.05f, 1.0f}});
    AddPart(b, Primitives::Capsule(0.07f, 0.22f, 10, 3), hair, {{-0.15f, -0.1f, -0.02f}});
    AddPart(b, Primitives::Capsule(0.07f, 0.22f, 10, 3), hair, {{0.15f, -0.1f, -0.02f}});
    return b.Build("GirlBob");
}

Mesh GirlTwinTails() {
    MeshBuilder b;
    const glm::vec4 hair = Rgb(170, 40, 40);
    AddPart(b, Primitives::Sphere(0.172f, 16, 10), hair, {{0.0f, 0.03f, -0.025f}, {}, {1.0f, 0.95f, 1.0f}});
    // The tails mirror each other: the x offset and the roll change sign together, so a change to
    // one needs the opposite change in the other.
    AddPart(b, Primitives::Capsule(0.05f, 0.3f, 10, 3), hair, {{-0.19f, -0.05f, -0.08f}, {0.0f, 0.0f, -25.0f}});
    AddPart(b, Primitives::Capsule(0.05f, 0.3f, 10, 3), hair, {{0.19f, -0.05f, -0.08f}, {0.0f, 0.0f, 25.0f}});
    return b.Build("GirlTwinTails");
}

Mesh BoyBuzz() {
    MeshBuilder b;
    AddPart(b, Primitives::Sphere(0.168f, 16, 10), Rgb(70, 50, 35), {{0.0f, 0.05f, -0.015f}, {}, {1.0f, 0.6f, 1.0f}});
    return b.Build("BoyBuzz");
}

Mesh BoyCrest() {
    MeshBuilder b;
    const glm::vec4 hair = Rgb(30, 30, 120);
    AddPart(b, Primitives::Sphere(0.166f, 16, 10), hair, {{0.0f, 0.045f, -0.02f}, {}, {1.0f, 0.65f, 1.0f}});
    AddPart(b, Primitives::Box({0.05f, 0.1f, 0.3f}), hair, {{0.0f, 0.16f, -0.02f}});
    return b.Build("BoyCrest");
}

using StyleList = std::vector<std::shared_ptr<const Mesh>>;

// Built once and shared read-only, like the model's own meshes.
const StyleList& ExtraStyles(bool girl) {
    // The first call builds both lists, whichever kind it asks for, and later calls hand out the
    // same meshes. A style appended here also raises HairStyleCount.
    static const StyleList girls{std::make_shared<const Mesh>(GirlBun()), std::make_shared<const Mesh>(GirlBob()),
                                 std::make_shared<const Mesh>(GirlTwinTails())};
    static const StyleList boys{std::make_shared<const Mesh>(BoyBuzz()), std::make_shared<const Mesh>(BoyCrest())};
    return girl ? girls : boys;
}

// The model's own hair becomes style 0 of a container the face component chooses from.
GameObject* AddHairStyles(const CharacterModel& model, bool girl) {
    GameObject* styles = model.head->AddChild(EnemyLooks::hairStylesName);
    // Moved before the extras are added, so that it takes child 0 and is the one style left
    // active. For a model without hair of its own the extras would start at 0 and HairStyleCount
    // would be one too high.
    if (model.hair) model.hair->SetParent(styles, false);
    for (const auto& mesh : ExtraStyles(girl)) {
        GameObject* style = styles->AddChild(mesh->name);
        auto* renderer = style->AddComponent<engine::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(ModelMaterials::Plain(mesh->name));
        style->SetActive(false);
    }
    return styles;
}

// The opponent is not the player's twin: a sun-tanned skin beside the player's fair one.
constexpr glm::vec4 kOpponentSkin{0.84f, 0.7f, 0.6f, 1.0f};

void DressModel(const CharacterModel& model, bool girl) {
    // Works on a copy of the slot list: the skin in slot 0 is swapped and the other slots, the
    // dress among them, go back as they were.
    auto slots = model.body->materials();
    if (!slots.empty()) slots[0] = ModelMaterials::Plain(girl ? "OpponentGirlSkin" : "OpponentBoySkin", kOpponentSkin);
    model.body->SetMaterials(std::move(slots));
    auto* face = model.object->AddComponent<enemyface>();
    face->hairParent = AddHairStyles(model, girl);
    face->dress = EnemyLooks::DressChoices(girl);
    face->blendshape = model.body;
    // Has to come after AddHairStyles, which creates the extra renderers; unbound, they would not
    // follow the head joint.
    BindWornPieces(model);
}

// The bonus fight's breakable crate: its own look, and the pieces that fall apart when it breaks.
void AddBonusObject(Enemy& enemy) {
    GameObject* crate = enemy.gameObject().AddChild(EnemyLooks::bonusObjectName);
    crate->transform.SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto* look = crate->AddComponent<engine::MeshRenderer>();
    look->mesh = PropMeshes::Crate();
    look->SetSharedMaterial(ModelMaterials::Plain("Crate"));
    // The pieces are children of the crate, so the intact look is handed over as a renderer of its
    // own: switching off the whole crate would take the pieces with it.
    enemy.bonusMesh = look;
    enemy.bonusAnim = crate->AddComponent<engine::Animator>();
    for (int i = 0; i < EnemyLooks::bonusPieceCount; ++i) {
        GameObject* piece = crate->AddChild("piece (" + std::to_string(i) + ")");
        // Pieces 0 to 3 fill a two by two square: (-0.3, -0.3), (0.3, -0.3), (-0.3, 0.3), (0.3,
        // 0.3). Their centres are 0.6 apart, the size of each collider, so neighbours touch
        // without overlapping. With the crate raised by 0.6, the lower row's underside is at 0.6 -
        // 0.3 - 0.3 = 0, the enemy's own ground level.
        piece->transform.SetLocalPosition({(i % 2 == 0 ? -0.3f : 0.3f), (i < 2 ? -0.3f : 0.3f), 0.0f});
        auto* renderer = piece->AddComponent<engine::MeshRenderer>();
        renderer->mesh = PropMeshes::CratePiece();
        renderer->SetSharedMaterial(ModelMaterials::Plain("CratePiece"));
        // Kinematic and hidden until the break shows it and lets it fall.
        piece->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        piece->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.6f));
        piece->SetActive(false);
    }
    enemy.bonusHitObject = crate;
}

}  // namespace

namespace EnemyLooks {

engine::RendererBase::MaterialList DressChoices(bool girl) {
    using engine::TextureGenerator;
    auto list = ModelMaterials::DressChoices(girl ? CharacterKind::Girl : CharacterKind::Boy);
    const std::string prefix = girl ? "GirlDress" : "BoyBelt";
    // Patterns go on the end so that entry 0 keeps its place. The white tint lets the texture's
    // colours through unchanged.
    list.push_back(std::make_shared<engine::Material>(
        prefix + "Stripes", glm::vec4(1.0f),
        TextureGenerator::Stripes(prefix + "Stripes", 32, 32, 6, {250, 250, 250, 255}, {60, 110, 200, 255})));
    list.push_back(std::make_shared<engine::Material>(
        prefix + "Checks", glm::vec4(1.0f),
        TextureGenerator::Checker(prefix + "Checks", 32, 32, 4, {250, 220, 235, 255}, {150, 60, 170, 255})));
    return list;
}

// The model's own hair plus the extras: 1 + 3 = 4 for the girl, 1 + 2 = 3 for the boy.
int HairStyleCount(bool girl) { return 1 + static_cast<int>(ExtraStyles(girl).size()); }

}  // namespace EnemyLooks

void BuildEnemyLooks(Enemy& enemy, const CharacterModel& girl, const CharacterModel& boy,
                     const LevelDescription& level) {
    // femaleplayer and malePlayer must be set before this call, because the bonus fight hides the
    // models through them; a null one is skipped, and its model would stay visible beside the
    // crate.
    DressModel(girl, true);
    DressModel(boy, false);
    if (!level.isBonus) return;
    // The crate stands in for the opponent.
    for (engine::Animator* model : {enemy.femaleplayer.get(), enemy.malePlayer.get()})
        if (model) model->gameObject().SetActive(false);
    AddBonusObject(enemy);
}
