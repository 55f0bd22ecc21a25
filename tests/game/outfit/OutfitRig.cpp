/*
 * Assembles a small level in code and reads back what its models wear. Containers start with every
 * item inactive and bodies with a placeholder dress, so whatever a test later finds shown was put
 * on by the game's own components. Level returns a builder that creates the models and wires their
 * fields before the first step. Tests look parts up by the object names given here, such as
 * "GirlRunner/lShoes", so renaming an object breaks them.
 */
#include "tests/game/outfit/OutfitRig.h"

#include "engine/graphics/MeshRenderer.h"
#include "game/fight/Player.h"
#include "game/outfit/Access_showPlayersUI.h"
#include "game/outfit/Boy_Access_showPlayersUI.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"
#include "game/outfit/Boy_FightingPlayerShopData.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/outfit/Boy_walking_Player.h"
#include "game/outfit/Dress_showPlayersUI.h"
#include "game/outfit/FightingPlayerShopData.h"
#include "game/outfit/Hair_showPlayersUI.h"
#include "game/outfit/walkPrefab.h"
#include "game/run/Gamemanager.h"

using engine::GameObject;

namespace OutfitRig {
namespace {

// Items are created in index order, "hats0" to "hats5" for "hats", so a child's position equals
// its item index. As all start inactive, ShownItem gives -1 for a new container.
GameObject* Container(engine::Scene& s, GameObject* parent, const std::string& name) {
    GameObject* c = s.Create(name, parent);
    for (int i = 0; i < items; ++i) s.Create(name + std::to_string(i), c)->SetActive(false);
    return c;
}

// The order of the two materials matters: DressOf reads slot 1. The name "dress" differs from tier
// names such as "common0", so a model that was never dressed can be recognised.
engine::SkinnedMesh* Body(GameObject& object) {
    auto* body = object.AddComponent<engine::SkinnedMesh>();
    body->SetMaterials({std::make_shared<engine::Material>("skin"), std::make_shared<engine::Material>("dress")});
    return body;
}

// Fills the fields that all four appliers share. Shoes are left to the callers, because their
// layout differs between the models.
void Containers(engine::Scene& s, GameObject* model, OutfitApplier& applier) {
    applier.common = Container(s, model, "common");
    applier.epic = Container(s, model, "epic");
    applier.hatsParent = Container(s, model, "hats");
    applier.glassesParent = Container(s, model, "glasses");
    applier.skinMesh = Body(*model);
}

// The renderer sits on the same object that holds the shoes, so a test can see the bare foot
// switched off while the shoes below it stay active.
GameObject* FootWithRenderer(engine::Scene& s, GameObject* parent, const std::string& name) {
    GameObject* foot = Container(s, parent, name);
    foot->AddComponent<engine::MeshRenderer>();
    return foot;
}

void GirlFighter(engine::Scene& s, bool bonusFight) {
    GameObject* fighter = s.Create("player");
    auto* player = fighter->AddComponent<Player>();
    player->isBonus = bonusFight;
    auto* applier = fighter->AddComponent<FightingPlayerShopData>();
    Containers(s, fighter, *applier);
    GameObject* feet = s.Create("sheosParent", fighter);
    // The applier receives only the parent, so order counts: right becomes child 0 and left child
    // 1, each with its shoe container as first child.
    for (const char* side : {"right", "left"}) {
        GameObject* foot = s.Create(side, feet);
        foot->AddComponent<engine::MeshRenderer>();
        Container(s, foot, std::string(side) + "Shoes");
    }
    applier->sheosParent = feet;
}

void GirlRunner(engine::Scene& s) {
    GameObject* model = s.Create("GirlRunner");
    auto* applier = model->AddComponent<walkPrefab>();
    Containers(s, model, *applier);
    applier->r_sheosParent = FootWithRenderer(s, model, "rShoes");
    applier->l_sheosParent = FootWithRenderer(s, model, "lShoes");
}

// The boy's runner and fighter have the same shape, so one template serves both. It returns the
// applier because Level stores it in the Gamemanager.
template <typename Applier>
Applier* BoyModel(engine::Scene& s, const std::string& name) {
    GameObject* model = s.Create(name);
    auto* applier = model->AddComponent<Applier>();
    Containers(s, model, *applier);
    applier->shoesParent_Left = Container(s, model, "shoesL");
    applier->shoesParent_Right = Container(s, model, "shoesR");
    return applier;
}

template <typename Dress, typename Hair, typename Access>
GameObject* Preview(engine::Scene& s, const std::string& name) {
    GameObject* preview = s.Create(name);
    auto* dress = preview->AddComponent<Dress>();
    dress->_common = Tier("common");
    dress->_rare = Tier("rare");
    dress->_epic = Tier("epic");
    auto* hair = preview->AddComponent<Hair>();
    hair->hair_common = Container(s, preview, "hair_common");
    hair->hair_epic = Container(s, preview, "hair_epic");
    auto* access = preview->AddComponent<Access>();
    access->hats = Container(s, preview, "hats");
    access->glasses = Container(s, preview, "glasses");
    engine::SkinnedMesh* body = Body(*preview);
    // The branch that is not taken is never instantiated, which lets each gender's classes have
    // fields the other's lack.
    if constexpr (std::is_same_v<Dress, Dress_showPlayersUI>) {
        dress->allCharacters = {body};
        access->r_shoes = FootWithRenderer(s, preview, "r_shoes");
        access->l_shoes = FootWithRenderer(s, preview, "l_shoes");
    } else {
        dress->skinmesh = body;
        access->shoesParent_Left = Container(s, preview, "shoesParent_Left");
        access->shoesParent_Right = Container(s, preview, "shoesParent_Right");
    }
    return preview;
}

}  // namespace

// Every call makes new materials, so two lists of one tier match by name, not by pointer.
engine::RendererBase::MaterialList Tier(const std::string& tier) {
    engine::RendererBase::MaterialList list;
    for (int i = 0; i < items; ++i) list.push_back(std::make_shared<engine::Material>(tier + std::to_string(i)));
    return list;
}

engine::SceneBuilder Level(bool bonusFight) {
    // The flag is captured by value because the builder runs after Level has returned.
    return [bonusFight](engine::Scene& s) {
        auto* gm = s.Create("GameManager")->AddComponent<Gamemanager>();
        GirlFighter(s, bonusFight);
        GirlRunner(s);
        gm->boy_Walking_Player = BoyModel<Boy_walking_Player>(s, "BoyRunner");
        gm->boy_FightingPlayerShopData = BoyModel<Boy_FightingPlayerShopData>(s, "BoyFighter");
        Preview<Dress_showPlayersUI, Hair_showPlayersUI, Access_showPlayersUI>(s, "GirlPreview");
        Preview<Boy_Dress_showPlayersUI, Boy_Hair_showPlayersUI, Boy_Access_showPlayersUI>(s, "BoyPreview");
    };
}

// A missing body, fewer than two materials or an empty slot 1 all give "", so a test fails on the
// comparison instead of crashing.
std::string DressOf(const engine::SkinnedMesh* body) {
    if (!body || body->materials().size() < 2 || !body->materials()[1]) return "";
    return body->materials()[1]->name;
}

// With children 1 and 3 active, `shown` goes from -1 to 1 and then to -2, where further active
// children keep it. It asks activeSelf, so an item counts even when a parent is switched off. The
// container must not be null.
int ShownItem(const GameObject* container) {
    int shown = -1;
    for (std::size_t i = 0; i < container->childCount(); ++i)
        if (container->child(i)->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
}

}  // namespace OutfitRig
