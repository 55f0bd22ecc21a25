/*
 * Boots real level scenes on a prepared store, picks or wins outfits through the same components
 * and buttons the game uses, and compares what the models wear. A scene load follows in both
 * tests, so the result has to travel through the store and not just through the live objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBuildList.h"
#include "content/models/OutfitCatalog.h"
#include "engine/sdk/RecordingSdk.h"
#include "game/outfit/AccessPreviewBase.h"
#include "game/outfit/DressPreviewBase.h"
#include "game/outfit/FightingPlayerShopData.h"
#include "game/outfit/HairPreviewBase.h"
#include "game/outfit/walkPrefab.h"
#include "game/rewards/BonusUnlocking.h"
#include "game/ui/InGameUI.h"
#include "tests/game/outfit/OutfitWorn.h"
#include "tests/support/TestWorld.h"

// Outfits through the shipped level scenes: what the four level characters and the two shop
// previews wear after picks and a restart, and a dress won after a fight-only level.
namespace {

void ExpectEveryoneWears(const Worn& girl, const Worn& boy) {
    ExpectWorn(false, girl);
    ExpectWorn(true, boy);
}

TEST(OutfitLevel, EveryCategoryPickedForBothCharactersIsWornByAllSixModelsAfterARestart) {
    TestWorld world(MakeGameBuildList());
    UnlockEverything(world.store());
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);

    // The girl puts a hair style on and then a hat (the hat wins); the boy the other way round.
    const OutfitModels girlPicks = OutfitModels::Of(false);
    // Girl and boy get different items, and neither is checked until both have picked, so a pick
    // that reached the wrong gender would show.
    girlPicks.dress->SelectedCharacter("epic", 3);
    girlPicks.hair->SelectedCharacter("epic", 2);
    girlPicks.access->SelectedCharacter_Shoes("common", 4);
    girlPicks.access->SelectedCharacter_Glasses("epic", 1);
    girlPicks.access->SelectedCharacter_Hats("rare", 5);

    const OutfitModels boyPicks = OutfitModels::Of(true);
    boyPicks.dress->SelectedCharacter("rare", 2);
    boyPicks.access->SelectedCharacter_Hats("rare", 1);
    boyPicks.access->SelectedCharacter_Shoes("common", 3);
    boyPicks.access->SelectedCharacter_Glasses("epic", 0);
    boyPicks.hair->SelectedCharacter("common", 4);

    // The fields run: dress tier, dress index, common hair, epic hair, hat, glasses, shoes, with
    // -1 for nothing shown. The girl's hat 5 leaves both hair fields at -1, while the boy's later
    // hair pick gives common style 4 and no hat.
    const Worn girl{OutfitCatalog::DressTier::Epic, 3, -1, -1, 5, 1, 4};
    const Worn boy{OutfitCatalog::DressTier::Rare, 2, 4, -1, -1, 0, 3};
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
    // Written before the boot, so the level already starts with these values.
    world.store().SetInt("looplevels", 14);
    world.store().SetInt("levelnumber", 13);
    ASSERT_TRUE(world.Boot(14));
    world.Step(2);
    InGameUI::instance->win();
    world.Step(2);
    auto* gift = InGameUI::instance->bonusItemUnlockPanel->GetComponent<BonusUnlockingBase>();
    ASSERT_TRUE(gift && gift->gameObject().activeInHierarchy());
    // Copied now because the gift belongs to the scene that the next button leaves, while the
    // number is still needed to name the expected dress there.
    const int offered = gift->claimCharacter;
    // The figure wears the offered dress.
    EXPECT_EQ(DressOf(gift->bonusUnlockingData->skinnedMesh.get()),
              DressName(false, OutfitCatalog::DressTier::Rare, offered));
    // The result is queued before the button that asks for the video, so that an answer is waiting
    // when the request comes.
    world.sdk().QueueRewardedResult(true);
    ASSERT_TRUE(world.PressButton("OnVideoButtonPress"));
    ASSERT_TRUE(world.PressButton("OnClaimButtonPress"));
    world.StepSeconds(1.5f);
    ASSERT_TRUE(world.PressButton("levelwinPanel/OnNextButtonpress"));
    world.Step(3);
    // Confirms the move from scene 14 to 15 first; otherwise the dress could be read from the old
    // level's models.
    ASSERT_EQ(world.engine().activeSceneIndex(), 15);
    const std::string dress = DressName(false, OutfitCatalog::DressTier::Rare, offered);
    EXPECT_EQ(DressOf(engine::FindObjectOfType<walkPrefab>(true)->skinMesh.get()), dress);
    EXPECT_EQ(DressOf(engine::FindObjectOfType<FightingPlayerShopData>(true)->skinMesh.get()), dress);
    EXPECT_EQ(world.store().GetString("Dress_selectionType", ""), "rare");
}

}  // namespace
