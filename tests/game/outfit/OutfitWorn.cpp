/*
 * Finds the outfit holders of one character in the active scene, reads back what each model shows
 * and compares that with an expected outfit. ExpectWorn ties it together: OutfitModels::Of gathers
 * the pointers, DressName turns tier and index into a material name, and DressOf and ShownItem
 * read the models. Nothing found is owned or kept here; each ExpectWorn call looks the holders up
 * again. UnlockEverything stands apart and only writes ownership keys to the settings store.
 */
#include "tests/game/outfit/OutfitWorn.h"

#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "game/outfit/Access_showPlayersUI.h"
#include "game/outfit/Boy_Access_showPlayersUI.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"
#include "game/outfit/Boy_FightingPlayerShopData.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/outfit/Boy_walking_Player.h"
#include "game/outfit/Dress_showPlayersUI.h"
#include "game/outfit/FightingPlayerShopData.h"
#include "game/outfit/Hair_showPlayersUI.h"
#include "game/outfit/OutfitApplier.h"
#include "game/outfit/walkPrefab.h"

using engine::FindObjectOfType;

OutfitModels OutfitModels::Of(bool boy) {
    OutfitModels m;
    if (boy) {
        auto* runner = FindObjectOfType<Boy_walking_Player>(true);
        auto* fighter = FindObjectOfType<Boy_FightingPlayerShopData>(true);
        auto* dress = FindObjectOfType<Boy_Dress_showPlayersUI>(true);
        auto* access = FindObjectOfType<Boy_Access_showPlayersUI>(true);
        // The braces fill the first five members in declaration order and set the rest back to
        // null. So this must run before the shoe and body assignments below, and the member order
        // of OutfitModels matters.
        m = {runner, fighter, dress, FindObjectOfType<Boy_Hair_showPlayersUI>(true), access};
        if (runner) m.runnerShoes = runner->shoesParent_Left.get();
        if (fighter) m.fighterShoes = fighter->shoesParent_Left.get();
        if (dress) m.previewBody = dress->skinmesh.get();
        if (access) m.previewShoes = access->shoesParent_Left.get();
    } else {
        auto* runner = FindObjectOfType<walkPrefab>(true);
        auto* fighter = FindObjectOfType<FightingPlayerShopData>(true);
        auto* dress = FindObjectOfType<Dress_showPlayersUI>(true);
        auto* access = FindObjectOfType<Access_showPlayersUI>(true);
        m = {runner, fighter, dress, FindObjectOfType<Hair_showPlayersUI>(true), access};
        if (runner) m.runnerShoes = runner->l_sheosParent.get();
        // The fighter's feet are "right" then "left", each holding its shoe container.
        if (fighter && fighter->sheosParent) m.fighterShoes = fighter->sheosParent->child(1)->child(0);
        // The first entry stands for the preview. An empty list leaves previewBody null, which
        // ExpectWorn reports as a failure.
        if (dress && !dress->allCharacters.empty()) m.previewBody = dress->allCharacters[0].get();
        if (access) m.previewShoes = access->l_shoes.get();
    }
    return m;
}

std::string DressOf(const engine::SkinnedMesh* body) {
    // The size is checked before slot 1 is read, so a body with a single material or an empty slot
    // counts as wearing nothing.
    if (!body || body->materials().size() < 2 || !body->materials()[1]) return "";
    return body->materials()[1]->name;
}

std::string DressName(bool boy, OutfitCatalog::DressTier tier, int index) {
    const CharacterKind kind = boy ? CharacterKind::Boy : CharacterKind::Girl;
    return std::string("Dress") + OutfitCatalog::Of(kind).Dresses(tier)[static_cast<std::size_t>(index)].name;
}

int ShownItem(const engine::GameObject* container) {
    int shown = -1;
    // With only child 3 active the result is 3. A second active child turns it into -2, and
    // further ones keep it there because it is no longer -1.
    for (std::size_t i = 0; i < container->childCount(); ++i)
        if (container->child(i)->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
}

void UnlockEverything(engine::SettingsStore& store) {
    // The value stored is the item's own index, for example "Boy_Access_Hats3" = 3.
    for (const char* prefix : {"", "Boy_"})
        for (const char* family :
             {"Dress_CommonUnLocked", "Dress_RareUnLocked", "Dress_EpicUnLocked", "hair_CommonUnLocked",
              "Hair_EpicUnLocked", "Access_Shoes", "Access_Hats", "Access_Glasses"})
            for (int i = 0; i < OutfitCatalog::itemsPerTier; ++i)
                store.SetInt(std::string(prefix) + family + std::to_string(i), i);
}

namespace {

void ExpectAppliedWorn(const OutfitApplier& model, const engine::GameObject* shoes, const std::string& dress,
                       const Worn& worn, const char* who) {
    SCOPED_TRACE(who);
    EXPECT_EQ(DressOf(model.skinMesh.get()), dress);
    EXPECT_EQ(ShownItem(model.common.get()), worn.hairCommon);
    EXPECT_EQ(ShownItem(model.epic.get()), worn.hairEpic);
    EXPECT_EQ(ShownItem(model.hatsParent.get()), worn.hat);
    EXPECT_EQ(ShownItem(model.glassesParent.get()), worn.glasses);
    // The shoes come in as a separate argument because the runner and the fighter keep their
    // containers in different places.
    EXPECT_EQ(ShownItem(shoes), worn.shoes);
}

}  // namespace

void ExpectWorn(bool boy, const Worn& worn) {
    SCOPED_TRACE(boy ? "boy" : "girl");
    const OutfitModels m = OutfitModels::Of(boy);
    // A failed assert leaves this function before the pointers are dereferenced, but the calling
    // test carries on.
    ASSERT_TRUE(m.runner && m.fighter && m.dress && m.hair && m.access && m.previewBody);
    const std::string dress = DressName(boy, worn.dressTier, worn.dress);
    ExpectAppliedWorn(*m.runner, m.runnerShoes, dress, worn, "runner");
    ExpectAppliedWorn(*m.fighter, m.fighterShoes, dress, worn, "fighter");
    SCOPED_TRACE("preview");
    EXPECT_EQ(DressOf(m.previewBody), dress);
    EXPECT_EQ(ShownItem(m.hair->hair_common.get()), worn.hairCommon);
    EXPECT_EQ(ShownItem(m.hair->hair_epic.get()), worn.hairEpic);
    EXPECT_EQ(ShownItem(m.access->hats.get()), worn.hat);
    EXPECT_EQ(ShownItem(m.access->glasses.get()), worn.glasses);
    EXPECT_EQ(ShownItem(m.previewShoes), worn.shoes);
}
