/*
 * Builds the shop's two character previews under the main camera and connects their models to the
 * outfit components that change them. For each side the component holder is made first, then the
 * stage with its model, then the outfit pieces on that model, whose nodes and materials are handed
 * to the components. Once both sides exist, their renderers are marked to draw over the level. The
 * stage furniture and prize rays are separate functions working on whatever stage node they are
 * given.
 */
#include "content/prefabs/shop/ShopPreviewPrefab.h"

#include "content/models/ModelMaterials.h"
#include "content/models/ModelParts.h"
#include "content/models/OutfitMaterials.h"
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "content/prefabs/characters/OutfitPiecesPrefab.h"
#include "engine/camera/CameraBrain.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextureGenerator.h"
#include "game/outfit/Access_showPlayersUI.h"
#include "game/outfit/Boy_Access_showPlayersUI.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/outfit/Dress_showPlayersUI.h"
#include "game/outfit/Hair_showPlayersUI.h"

using engine::GameObject;
using OutfitCatalog::DressTier;

namespace {

// The platform is drawn for a smaller model: scaled down so the figure keeps its width.
constexpr float kPlatformScale = 0.7f;

std::shared_ptr<const engine::Mesh> PlatformMesh() {
    // Built on the first call and shared by every platform after that, so the mesh must stay
    // unchanged; the placement and scale belong to the prop's node.
    static const auto mesh = [] {
        engine::MeshBuilder b;
        ModelParts::AddPart(b, engine::Primitives::Cylinder(0.55f, 0.08f, 24), ModelParts::Rgb(250, 250, 255), {});
        ModelParts::AddPart(b, engine::Primitives::Cylinder(0.6f, 0.04f, 24), ModelParts::Rgb(245, 196, 60),
                            {{0.0f, -0.05f, 0.0f}});
        return std::make_shared<const engine::Mesh>(b.Build("PreviewPlatform"));
    }();
    return mesh;
}

// The position is local to the parent. The node is returned so callers can scale it, which lets
// one shared mesh serve props of different sizes.
GameObject* AddProp(GameObject& parent, const char* name, std::shared_ptr<const engine::Mesh> mesh,
                    std::shared_ptr<engine::Material> material, glm::vec3 position) {
    GameObject* prop = parent.AddChild(name);
    prop->transform.SetLocalPosition(position);
    auto* renderer = prop->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    return prop;
}

}  // namespace

void AddStageProps(GameObject& stage, CharacterKind kind, float backdropCentre, float backdropHeight) {
    AddProp(stage, "platform", PlatformMesh(), ModelMaterials::Plain("PreviewPlatform"), {0.0f, -0.04f, 0.0f})
        ->transform.SetLocalScale(glm::vec3(kPlatformScale));
    // One box of unit width and height serves every stage; the scale set below gives the wall its
    // real size. The material is made anew on each call because its colours depend on the
    // character.
    static const auto backdrop = std::make_shared<const engine::Mesh>(engine::Primitives::Box({1.0f, 1.0f, 0.02f}));
    const bool girl = kind == CharacterKind::Girl;
    auto wall = std::make_shared<engine::Material>(
        girl ? "PreviewWallGirl" : "PreviewWallBoy", glm::vec4(1.0f),
        engine::TextureGenerator::Stripes("PreviewWall", 64, 8, 16,
                                          girl ? glm::u8vec4{196, 148, 204, 255} : glm::u8vec4{110, 150, 212, 255},
                                          girl ? glm::u8vec4{208, 162, 214, 255} : glm::u8vec4{124, 164, 222, 255}));
    // The wall lights itself a little, so the stage keeps its colour whichever way the level's
    // sun shines; deep enough that white texts read over it.
    wall->emissionColor = {0.12f, 0.1f, 0.12f, 1.0f};
    AddProp(stage, "backdrop", backdrop, wall, {0.0f, backdropCentre, 0.9f})
        ->transform.SetLocalScale({ShopPreview::backdropWidth, backdropHeight, 1.0f});
}

void AddPrizeRays(GameObject& stage, float centre, float size) {
    static const auto face = std::make_shared<const engine::Mesh>(engine::Primitives::Box({1.0f, 1.0f, 0.001f}));
    auto rays =
        std::make_shared<engine::Material>("PrizeRays", glm::vec4(1.0f, 1.0f, 1.0f, 0.9f),
                                           engine::TextureGenerator::Rays("PrizeRays", 256, 14, {255, 244, 200, 255}));
    rays->emissionColor = {0.5f, 0.45f, 0.3f, 1.0f};
    // Depth 0.85 puts the rays just in front of the wall at 0.9, as the camera looks along
    // positive z. Equal depths would make the two faces fight for the same pixels.
    AddProp(stage, "rays", face, rays, {0.0f, centre, 0.85f})->transform.SetLocalScale({size, size, 1.0f});
}

namespace {

// The stage: platform, backdrop and the model standing on the platform, turned to the camera.
CharacterModel BuildStage(GameObject& side, CharacterKind kind) {
    GameObject* stage = side.AddChild("stage");
    // The position shrinks by the same factor as the scale, so the stage looks as large from the
    // camera as it would unshrunk. The distance becomes 3.0 * 0.35 = 1.05 and the floor 0.27 *
    // 0.35 = 0.0945. Changing only one of the two would alter the framing.
    stage->transform.SetLocalPosition(glm::vec3(0.0f, ShopPreview::stageFloor, ShopPreview::stageDistance) *
                                      ShopPreview::stageShrink);
    stage->transform.SetLocalScale(glm::vec3(ShopPreview::stageShrink));
    stage->transform.SetLocalEulerAngles({ShopPreview::stageTiltDegrees, 0.0f, 0.0f});
    // Centre 1 and height 3 make the wall span -0.5 to 2.5 in stage units, from below the feet to
    // above the head.
    AddStageProps(*stage, kind, 1.0f, 3.0f);

    CharacterModel model =
        BuildCharacterModel(*stage, kind == CharacterKind::Girl ? "girlModel" : "boyModel", kind, false);
    // This multiplies with the stage's own shrink, so the model ends up at 0.56 * 0.35 = 0.196 of
    // its built size.
    model.object->transform.SetLocalScale(glm::vec3(ShopPreview::modelScale));
    // 20 degrees short of a half turn, so the figure faces the camera slightly from the side.
    model.object->transform.SetLocalEulerAngles({0.0f, 160.0f, 0.0f});
    // Only the stage is hidden. The component holder is its sibling, not its child, and so stays
    // active.
    stage->SetActive(false);
    return model;
}

// Works for both dress classes because they share these three field names. The link to the model's
// body differs between them, so the caller sets it on the returned component.
template <typename Dress>
Dress* AddDress(GameObject& holder, CharacterKind kind) {
    auto* dress = holder.AddComponent<Dress>();
    dress->_common = OutfitMaterials::DressTier(kind, DressTier::Common);
    dress->_rare = OutfitMaterials::DressTier(kind, DressTier::Rare);
    dress->_epic = OutfitMaterials::DressTier(kind, DressTier::Epic);
    return dress;
}

void WireHair(HairPreviewBase& hair, const OutfitPieces& pieces) {
    hair.hair_common = pieces.hairCommon;
    hair.hair_epic = pieces.hairEpic;
    // The pieces hold no rare hair, so the component gets a new empty node beside the common one.
    // This needs hairCommon to exist and to have a parent.
    hair.hair_rare = pieces.hairCommon->parent()->AddChild("hair_rare");
}

// Covers only the fields both characters share; the shoe fields have different names in the two
// classes and are set by the callers.
void WireAccessories(AccessPreviewBase& access, const OutfitPieces& pieces) {
    access.hats = pieces.hats;
    access.glasses = pieces.glasses;
}

void BuildGirlSide(GameObject& root) {
    GameObject* side = root.AddChild("girlPreview");
    // The holder must be added before BuildStage adds the stage, since the two are told apart by
    // child index: holder 0, stage 1.
    GameObject* holder = side->AddChild("showPlayersUI");
    const CharacterModel model = BuildStage(*side, CharacterKind::Girl);
    const OutfitPieces pieces = AddOutfitPieces(model, CharacterKind::Girl, FootLayout::ContainerIsFoot);
    // The girl's component takes a list of bodies, here with a single entry, while the boy's takes
    // one body directly.
    AddDress<Dress_showPlayersUI>(*holder, CharacterKind::Girl)->allCharacters = {model.body};
    WireHair(*holder->AddComponent<Hair_showPlayersUI>(), pieces);
    auto* access = holder->AddComponent<Access_showPlayersUI>();
    WireAccessories(*access, pieces);
    access->r_shoes = pieces.rightShoes;
    access->l_shoes = pieces.leftShoes;
}

void BuildBoySide(GameObject& root) {
    GameObject* side = root.AddChild("boyPreview");
    GameObject* holder = side->AddChild("showPlayersUI");
    const CharacterModel model = BuildStage(*side, CharacterKind::Boy);
    // The boy's shoes use another foot layout than the girl's, so the layout passed here has to
    // match the character kind.
    const OutfitPieces pieces = AddOutfitPieces(model, CharacterKind::Boy, FootLayout::FootBesideContainer);
    AddDress<Boy_Dress_showPlayersUI>(*holder, CharacterKind::Boy)->skinmesh = model.body;
    WireHair(*holder->AddComponent<Boy_Hair_showPlayersUI>(), pieces);
    auto* access = holder->AddComponent<Boy_Access_showPlayersUI>();
    WireAccessories(*access, pieces);
    access->shoesParent_Left = pieces.leftShoes;
    access->shoesParent_Right = pieces.rightShoes;
}

// Looks at root objects only and takes the first with a camera brain, or gives null if there is
// none. The camera therefore has to be in the scene before the preview is built.
GameObject* MainCamera(engine::Scene& scene) {
    for (const auto& root : scene.roots())
        if (root->GetComponent<engine::CameraBrain>()) return root.get();
    return nullptr;
}

}  // namespace

GameObject* BuildShopPreview(engine::Scene& scene) {
    GameObject* root = scene.Create("shopData", MainCamera(scene));
    BuildGirlSide(*root);
    BuildBoySide(*root);
    // Has to come last, because it marks just the renderers that exist at this moment. A renderer
    // added to the preview later needs its own mark.
    DrawOnTop(*root);
    return root;
}

void DrawOnTop(GameObject& root) {
    // The argument includes inactive objects. Both preview stages are already switched off by now
    // and would otherwise be skipped.
    for (engine::RendererBase* renderer : root.GetComponentsInChildren<engine::RendererBase>(true))
        renderer->drawOnTop = true;
}
