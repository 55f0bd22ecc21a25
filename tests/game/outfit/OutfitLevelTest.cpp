#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBuildList.h"
#include "content/models/OutfitCatalog.h"
#include "engine/sdk/RecordingSdk.h"
#include "engine/ui/Button.h"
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
#include "game/rewards/BonusUnlocking.h"
#include "game/ui/InGameUI.h"
#include "tests/game/outfit/OutfitRig.h"
#include "tests/support/TestWorld.h"

// Outfits through the shipped level scenes: what the four level characters and the two shop
// previews wear after picks and a restart, and a dress won after a fight-only level.
namespace {

using engine::GameObject;
using OutfitRig::ShownItem;

struct Worn {
    std::string dress;  // material name
    int hairCommon, hairEpic, hat, glasses, shoes;
};

std::string DressName(CharacterKind kind, OutfitCatalog::DressTier tier, int index) {
    return std::string("Dress") + OutfitCatalog::Of(kind).Dresses(tier)[static_cast<std::size_t>(index)].name;
}

void ExpectWorn(const OutfitApplier& model, const GameObject* shoes, const Worn& worn, const char* who) {
    SCOPED_TRACE(who);
    EXPECT_EQ(OutfitRig::DressOf(model.skinMesh.get()), worn.dress);
    EXPECT_EQ(ShownItem(model.common.get()), worn.hairCommon);
    EXPECT_EQ(ShownItem(model.epic.get()), worn.hairEpic);
    EXPECT_EQ(ShownItem(model.hatsParent.get()), worn.hat);
    EXPECT_EQ(ShownItem(model.glassesParent.get()), worn.glasses);
    EXPECT_EQ(ShownItem(shoes), worn.shoes);
}

void ExpectPreviewWears(const DressPreviewBase& dress, const engine::SkinnedMesh* body, const HairPreviewBase& hair,
                        const AccessPreviewBase& access, const GameObject* shoes, const Worn& worn) {
    SCOPED_TRACE("preview");
    (void)dress;
    EXPECT_EQ(OutfitRig::DressOf(body), worn.dress);
    EXPECT_EQ(ShownItem(hair.hair_common.get()), worn.hairCommon);
    EXPECT_EQ(ShownItem(hair.hair_epic.get()), worn.hairEpic);
    EXPECT_EQ(ShownItem(access.hats.get()), worn.hat);
    EXPECT_EQ(ShownItem(access.glasses.get()), worn.glasses);
    EXPECT_EQ(ShownItem(shoes), worn.shoes);
}

void UnlockEverything(engine::SettingsStore& store) {
    for (const char* prefix : {"", "Boy_"})
        for (const char* family :
             {"Dress_CommonUnLocked", "Dress_RareUnLocked", "Dress_EpicUnLocked", "hair_CommonUnLocked",
              "Hair_EpicUnLocked", "Access_Shoes", "Access_Hats", "Access_Glasses"})
            for (int i = 0; i < OutfitCatalog::itemsPerTier; ++i)
                store.SetInt(std::string(prefix) + family + std::to_string(i), i);
}

void ExpectEveryoneWears(const Worn& girl, const Worn& boy) {
    auto* girlRunner = engine::FindObjectOfType<walkPrefab>(true);
    auto* boyRunner = engine::FindObjectOfType<Boy_walking_Player>(true);
    auto* girlFighter = engine::FindObjectOfType<FightingPlayerShopData>(true);
    auto* boyFighter = engine::FindObjectOfType<Boy_FightingPlayerShopData>(true);
    ASSERT_TRUE(girlRunner && boyRunner && girlFighter && boyFighter);
    ExpectWorn(*girlRunner, girlRunner->l_sheosParent.get(), girl, "girl runner");
    ExpectWorn(*girlFighter, girlFighter->sheosParent->child(1)->child(0), girl, "girl fighter");
    ExpectWorn(*boyRunner, boyRunner->shoesParent_Left.get(), boy, "boy runner");
    ExpectWorn(*boyFighter, boyFighter->shoesParent_Left.get(), boy, "boy fighter");

    auto* gDress = engine::FindObjectOfType<Dress_showPlayersUI>(true);
    auto* gAccess = engine::FindObjectOfType<Access_showPlayersUI>(true);
    ExpectPreviewWears(*gDress, gDress->allCharacters[0].get(), *engine::FindObjectOfType<Hair_showPlayersUI>(true),
                       *gAccess, gAccess->l_shoes.get(), girl);
    auto* bDress = engine::FindObjectOfType<Boy_Dress_showPlayersUI>(true);
    auto* bAccess = engine::FindObjectOfType<Boy_Access_showPlayersUI>(true);
    ExpectPreviewWears(*bDress, bDress->skinmesh.get(), *engine::FindObjectOfType<Boy_Hair_showPlayersUI>(true),
                       *bAccess, bAccess->shoesParent_Left.get(), boy);
}

TEST(OutfitLevel, EveryCategoryPickedForBothCharactersIsWornByAllSixModelsAfterARestart) {
    TestWorld world(MakeGameBuildList());
    UnlockEverything(world.store());
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);

    // The girl puts a hair style on and then a hat (the hat wins); the boy the other way round.
    engine::FindObjectOfType<Dress_showPlayersUI>(true)->SelectedCharacter("epic", 3);
    engine::FindObjectOfType<Hair_showPlayersUI>(true)->SelectedCharacter("epic", 2);
    auto* girlAccess = engine::FindObjectOfType<Access_showPlayersUI>(true);
    girlAccess->SelectedCharacter_Shoes("common", 4);
    girlAccess->SelectedCharacter_Glasses("epic", 1);
    girlAccess->SelectedCharacter_Hats("rare", 5);

    engine::FindObjectOfType<Boy_Dress_showPlayersUI>(true)->SelectedCharacter("rare", 2);
    auto* boyAccess = engine::FindObjectOfType<Boy_Access_showPlayersUI>(true);
    boyAccess->SelectedCharacter_Hats("rare", 1);
    boyAccess->SelectedCharacter_Shoes("common", 3);
    boyAccess->SelectedCharacter_Glasses("epic", 0);
    engine::FindObjectOfType<Boy_Hair_showPlayersUI>(true)->SelectedCharacter("common", 4);

    const Worn girl{DressName(CharacterKind::Girl, OutfitCatalog::DressTier::Epic, 3), -1, -1, 5, 1, 4};
    const Worn boy{DressName(CharacterKind::Boy, OutfitCatalog::DressTier::Rare, 2), 4, -1, -1, 0, 3};
    {
        SCOPED_TRACE("after the picks");
        ExpectEveryoneWears(girl, boy);
    }
    world.engine().LoadScene(2);
    world.Step(3);
    {
        SCOPED_TRACE("after a restart");
        ExpectEveryoneWears(girl, boy);
    }
}

TEST(OutfitLevel, ADressClaimedAfterFightOnlyScene14IsWornInTheNextLevel) {
    TestWorld world(MakeGameBuildList());
    world.store().SetInt("looplevels", 14);
    world.store().SetInt("levelnumber", 13);
    ASSERT_TRUE(world.Boot(14));
    world.Step(2);
    InGameUI::instance->win();
    world.Step(2);
    auto* gift = InGameUI::instance->bonusItemUnlockPanel->GetComponent<BonusUnlockingBase>();
    ASSERT_TRUE(gift && gift->gameObject().activeInHierarchy());
    const int offered = gift->claimCharacter;
    // The figure wears the offered dress.
    EXPECT_EQ(OutfitRig::DressOf(gift->bonusUnlockingData->skinnedMesh.get()),
              DressName(CharacterKind::Girl, OutfitCatalog::DressTier::Rare, offered));
    world.sdk().QueueRewardedResult(true);
    ASSERT_TRUE(world.PressButton("OnVideoButtonPress"));
    ASSERT_TRUE(world.PressButton("OnClaimButtonPress"));
    world.StepSeconds(1.5f);
    ASSERT_TRUE(world.PressButton("levelwinPanel/OnNextButtonpress"));
    world.Step(3);
    ASSERT_EQ(world.engine().activeSceneIndex(), 15);
    const std::string dress = DressName(CharacterKind::Girl, OutfitCatalog::DressTier::Rare, offered);
    EXPECT_EQ(OutfitRig::DressOf(engine::FindObjectOfType<walkPrefab>(true)->skinMesh.get()), dress);
    EXPECT_EQ(OutfitRig::DressOf(engine::FindObjectOfType<FightingPlayerShopData>(true)->skinMesh.get()), dress);
    EXPECT_EQ(world.store().GetString("Dress_selectionType", ""), "rare");
}

}  // namespace
