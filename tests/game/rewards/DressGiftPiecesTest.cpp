/*
 * Builds a small scene around a dress gift panel and checks which dress it offers, what a claim
 * changes and which children the figure shows. Build writes the gender and the unlocked dresses to
 * the store, then creates the interface, figure, item slots, gift and shop preview, for the boy's
 * or the girl's classes. The tests step the world so the gift can choose, then read it through
 * Gift and DressWorn. The choice is made predictable by leaving only one or two of the six dresses
 * locked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/models/ModelMaterials.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/ui/Button.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/outfit/Boy_BonusUnlockingData.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"
#include "game/outfit/Dress_showPlayersUI.h"
#include "game/rewards/BonusUnlocking.h"
#include "game/rewards/Boy_BonusUnlocking.h"
#include "game/services/pluginScript.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// The gift's tier handling and its preview figure on a hand-built scene: an interface, the
// analytics bridge, a figure with a two-slot body and an epic item list of locked slots.
namespace {

using engine::GameObject;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

Materials Table(const std::string& prefix) {
    Materials table;
    // The index is part of the name ("rare0" to "rare5"), so a test can tell both tier and dress
    // from the worn material.
    for (int i = 0; i < 6; ++i) table.push_back(ModelMaterials::Plain(prefix + std::to_string(i)));
    return table;
}

// The category serves both as the store key prefix and as the gift's dresscategory. It is
// independent of boy, so a test can pair a boy's gift with a girl's prefix.
struct GiftScene {
    std::string category;
    int gender = 0;
    bool boy = false;
    std::vector<int> unlocked;
};

// Builds the scene with the gift panel shown from the start, as after a win.
std::unique_ptr<TestWorld> Build(const GiftScene& setup) {
    return TestWorld::WithScene([setup](engine::Scene& s) {
        engine::Engine::Current().store().SetInt("genders", setup.gender);
        // An unlocked dress is stored as its own index, the same value a claim leaves behind.
        for (int i : setup.unlocked) engine::Engine::Current().store().SetInt(setup.category + std::to_string(i), i);
        s.Create("Canvas")->AddComponent<InGameUI>();
        s.Create("bridge")->AddComponent<pluginScript>();

        GameObject* figure = s.Create("figure");
        // The girl must be child 0 and the boy child 1, since the figure test reads them by
        // position.
        s.Create("girl", figure);
        s.Create("boy", figure);
        // The two classes are unrelated pointer types to the conditional operator, so one branch
        // is cast to the shared base.
        BonusUnlockingDataBase* data =
            setup.boy ? static_cast<BonusUnlockingDataBase*>(figure->AddComponent<Boy_BonusUnlockingData>())
                      : figure->AddComponent<BonusUnlockingData>();
        auto* body = figure->AddComponent<engine::SkinnedMesh>();
        // Slot 0 is the skin and slot 1 the dress; DressWorn reads slot 1.
        body->SetMaterials({ModelMaterials::Plain("skin"), ModelMaterials::Plain("dress")});
        data->skinnedMesh = body;

        GameObject* items = s.Create("epicItems");
        for (int i = 0; i < 6; ++i) {
            GameObject* slot = s.Create("slot" + std::to_string(i), items);
            // Slots start out not clickable, so a claim that opens one is visible.
            slot->AddComponent<engine::Button>()->interactable = false;
            s.Create("icon", slot);
            // The lock has to be the second child, because the claim test looks for it at index 1.
            s.Create("lock", slot);
        }

        GameObject* panel = s.Create("giftPanel");
        BonusUnlockingBase* gift = setup.boy
                                       ? static_cast<BonusUnlockingBase*>(panel->AddComponent<Boy_BonusUnlocking>())
                                       : panel->AddComponent<BonusUnlocking>();
        gift->dresscategory = setup.category;
        gift->epicItemList = items;
        // The shop preview supplies the tiers' dresses.
        DressPreviewBase* preview =
            setup.boy ? static_cast<DressPreviewBase*>(s.Create("preview")->AddComponent<Boy_Dress_showPlayersUI>())
                      : s.Create("preview")->AddComponent<Dress_showPlayersUI>();
        preview->_rare = Table("rare");
        preview->_epic = Table("epic");
    });
}

// Fetching the gift by its base class lets the same tests run on both characters' panels.
BonusUnlockingBase& Gift(TestWorld& world) { return *world.Find("giftPanel")->GetComponent<BonusUnlockingBase>(); }

std::string DressWorn(TestWorld& world) {
    return world.Find("figure")->GetComponent<engine::SkinnedMesh>()->materials()[1]->name;
}

}  // namespace

TEST(DressGiftTiers, TheOfferedDressIsWornByTheFigureFromTheTiersTable) {
    struct Case {
        const char* category;
        bool boy;
        const char* table;
    };
    const std::vector<Case> cases = {
        {"Dress_RareUnLocked", false, "rare"},    {"Dress_EpicUnLocked", false, "epic"},
        {"Boy_Dress_RareUnLocked", true, "rare"}, {"Boy_Dress_EpicUnLocked", true, "epic"},
        {"Dress_RareUnLocked", true, "epic"},  // the girl's rare prefix means nothing to the boy's gift
        {"SomethingElse", false, "epic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.boy ? " boy" : " girl"));
        // Five of six dresses are unlocked, so index 3 is the only one left to offer and the worn
        // material must be "rare3" or "epic3".
        auto world = Build({c.category, 0, c.boy, {0, 1, 2, 4, 5}});
        world->Step();
        EXPECT_EQ(Gift(*world).claimCharacter, 3);
        EXPECT_EQ(DressWorn(*world), std::string(c.table) + "3");
    }
}

TEST(DressGiftTiers, ClaimingAnEpicDressOpensItsShopSlotAndReportsTheStarTier) {
    // Only dress 2 is still locked, which fixes the offer.
    auto world = Build({"Dress_EpicUnLocked", 0, false, {0, 1, 3, 4, 5}});
    std::vector<std::pair<std::string, int>> worn;
    // The hook is replaced by a recorder, so the test sees the tier and index the gift passes on
    // and how often it does so.
    Gift(*world).wearClaimedDress = [&](const std::string& tier, int index) { worn.emplace_back(tier, index); };
    world->Step();
    // Earlier records are dropped, so the "skinUnlocked" record read below can only come from the
    // claim.
    world->sdk().ClearRecords();
    Gift(*world).OnClaimButtonPress();
    world->Step();

    EXPECT_EQ(world->store().GetInt("Dress_EpicUnLocked2", -1), 2);
    EXPECT_EQ(worn, (std::vector<std::pair<std::string, int>>{{"epic", 2}}));
    GameObject* slot = world->Find("epicItems")->child(2);
    EXPECT_FALSE(slot->child(1)->activeSelf()) << "the lock overlay goes";
    EXPECT_TRUE(slot->GetComponent<engine::Button>()->interactable);
    // Slot 0 is unlocked in the store, yet its button stays off: the claim touches its own slot
    // only.
    EXPECT_FALSE(world->Find("epicItems")->child(0)->GetComponent<engine::Button>()->interactable);
    const engine::SdkRecord* unlocked = world->sdk().Last("skinUnlocked");
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(unlocked->params.StringValue("sub"), "star");
    EXPECT_EQ(unlocked->params.IntValue("indexNumber"), 15);
    EXPECT_FALSE(world->Find("giftPanel")->activeSelf());
}

TEST(DressGiftTiers, AClaimedDressIsNeverOfferedAgain) {
    // Dresses 4 and 5 remain, so whichever is offered first, the second offer has to be the other
    // one.
    auto world = Build({"Dress_RareUnLocked", 0, false, {0, 1, 2, 3}});
    world->Step();
    const int first = Gift(*world).claimCharacter;
    Gift(*world).OnClaimButtonPress();
    // The next gift can only offer the one dress left.
    Gift(*world).Genarate_RandomNewItem();
    EXPECT_NE(Gift(*world).claimCharacter, first);
    EXPECT_EQ(Gift(*world).claimCharacter, first == 4 ? 5 : 4);
    Gift(*world).OnClaimButtonPress();
    Gift(*world).Genarate_RandomNewItem();
    // The count is four dresses stored at the start plus the two claims.
    EXPECT_EQ(Gift(*world).totalUnlocked, 6) << "nothing left to offer";
}

TEST(DressGiftFigure, TheGirlFigureShowsTheCurrentCharacterAndTheBoyFigureLeavesItsChildren) {
    struct Case {
        int gender;
        bool boyFigure;
        bool girlShown;
        bool boyShown;
    };
    // A girl figure shows exactly one child, chosen by the stored gender. The boy figure keeps
    // both active, the state in which they were created.
    const std::vector<Case> cases = {
        {0, false, true, false}, {1, false, false, true}, {1, true, true, true},  // as built
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gender " + std::to_string(c.gender) + (c.boyFigure ? " boy figure" : " girl figure"));
        auto world = Build({"Dress_RareUnLocked", c.gender, c.boyFigure, {}});
        world->Step();
        GameObject* figure = world->Find("figure");
        EXPECT_EQ(figure->child(0)->activeSelf(), c.girlShown);
        EXPECT_EQ(figure->child(1)->activeSelf(), c.boyShown);
    }
}
