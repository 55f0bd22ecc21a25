/*
 * Drives the outfit components on a test level and compares the worn items and the stored keys for
 * both genders. Data takes two paths: a pick changes the models at once and writes the store, and
 * a reload dresses new models from the store. Tests of the second path write keys by hand and then
 * reload. Items must be unlocked before they are picked or restored, or the default outfit comes
 * back instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/RendererBase.h"
#include "game/fight/Player.h"
#include "game/outfit/AccessPreviewBase.h"
#include "game/outfit/Access_showPlayersUI.h"
#include "game/outfit/DressPreviewBase.h"
#include "game/outfit/FightingPlayerShopData.h"
#include "game/outfit/HairPreviewBase.h"
#include "game/outfit/walkPrefab.h"
#include "tests/game/outfit/OutfitWorn.h"
#include "tests/support/level/TestLevel.h"

// The stored outfit of each character reaching its preview, runner and fighter on a test level:
// what a pick shows, what a restart brings back, and what a bad selection leaves alone.
namespace {

constexpr bool kSides[] = {false, true};  // the girl, the boy

// The girl's keys carry no prefix, so the same key names serve both genders.
std::string PrefixOf(bool boy) { return boy ? "Boy_" : ""; }

// The helpers look the models up on every call, since a reload replaces the scene's objects and a
// kept pointer would go stale. They are static and public so that the capture-free lambdas in the
// pick table can use them from outside the fixture.
class OutfitSelection : public ::testing::Test {
public:
    TestLevel level;

    TestWorld& world() { return level.world(); }
    // Stands in for a restart: the scene is loaded afresh while the world and its store stay. The
    // two steps let the new components start and apply the outfit.
    void Reload() {
        world().engine().LoadScene(level.activeScene());
        world().Step(2);
    }
    static DressPreviewBase* Dress(bool boy) { return OutfitModels::Of(boy).dress; }
    static HairPreviewBase* Hair(bool boy) { return OutfitModels::Of(boy).hair; }
    static AccessPreviewBase* Access(bool boy) { return OutfitModels::Of(boy).access; }
};

TEST_F(OutfitSelection, FreshInstallWearsTheFirstCommonDressAndHairAndNoAccessory) {
    world().Step(2);
    for (const bool boy : kSides) {
        ExpectWorn(boy, Worn{});
        // The hat type doubles as a marker: \"hairsAreUsing\" means that hair is shown in place of
        // a hat.
        EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "Access_selectionType_Hats", ""), "hairsAreUsing");
        EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "HeaderHair", ""), "common");
    }
}

using Tier = OutfitCatalog::DressTier;

// One sequence of picks with the outfit it must lead to and the hair and hat types it must leave
// in the store. The same sequence runs for both genders.
struct PickCase {
    const char* name;
    std::function<void(bool boy)> picks;
    Worn worn;
    const char* hairType;
    const char* hatType;
};

class OutfitPicks : public OutfitSelection, public ::testing::WithParamInterface<PickCase> {};

TEST_P(OutfitPicks, ShowOnEveryCharacterOfTheGenderAndSurviveARestart) {
    UnlockEverything(world().store());
    world().Step(2);
    for (const bool boy : kSides) GetParam().picks(boy);
    // The first pass sees the models as the picks left them; the reload at its end makes the
    // second pass see what the store alone brings back.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after the picks" : "after a restart");
        for (const bool boy : kSides) {
            ExpectWorn(boy, GetParam().worn);
            EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "hair_selectionType", ""), GetParam().hairType);
            EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "Access_selectionType_Hats", ""), GetParam().hatType);
        }
        Reload();
    }
}

// Hair and hat exclude each other, and the later pick wins by writing a marker into the other
// one's type. Hat 2 leaves the hair type at \"hatsAreUsing\"; epic hair 3 picked after it turns
// the hat type into \"hairsAreUsing\" and the hat field into -1.
const PickCase kPicks[] = {PickCase{"HatHidesHair",
                                    [](bool boy) { OutfitSelection::Access(boy)->SelectedCharacter_Hats("rare", 2); },
                                    {Tier::Common, 0, -1, -1, 2, -1, -1},
                                    "hatsAreUsing",
                                    "rare"},
                           PickCase{"HairAfterHatHidesHat",
                                    [](bool boy) {
                                        OutfitSelection::Access(boy)->SelectedCharacter_Hats("rare", 2);
                                        OutfitSelection::Hair(boy)->SelectedCharacter("epic", 3);
                                    },
                                    {Tier::Common, 0, -1, 3, -1, -1, -1},
                                    "epic",
                                    "hairsAreUsing"},
                           PickCase{"GlassesShoesAndDressTogether",
                                    [](bool boy) {
                                        // Glasses, shoes and dress do not compete with hair, so
                                        // the default common style 0 stays on beside them.
                                        OutfitSelection::Access(boy)->SelectedCharacter_Glasses("epic", 4);
                                        OutfitSelection::Access(boy)->SelectedCharacter_Shoes("common", 5);
                                        OutfitSelection::Dress(boy)->SelectedCharacter("rare", 1);
                                    },
                                    {Tier::Rare, 1, 0, -1, -1, 4, 5},
                                    "common",
                                    "hairsAreUsing"},
                           PickCase{"RareHairShowsNoStyle",
                                    [](bool boy) { OutfitSelection::Hair(boy)->SelectedCharacter("rare", 2); },
                                    {Tier::Common, 0, -1, -1, -1, -1, -1},
                                    "rare",
                                    "hairsAreUsing"}};

std::string PickName(const ::testing::TestParamInfo<PickCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Picks, OutfitPicks, ::testing::ValuesIn(kPicks), PickName);

TEST_F(OutfitSelection, ItemsPastTheContainersChangeNothingAndAreLogged) {
    // With everything unlocked, a refusal below can only come from the index and not from a lock.
    UnlockEverything(world().store());
    world().Step(2);
    // Valid indexes run from 0 to itemsPerTier - 1, so itemsPerTier itself is the first one past
    // the end; -1 covers the other side.
    const std::vector<std::function<void(bool boy)>> bad = {
        [](bool boy) { Dress(boy)->SelectedCharacter("epic", OutfitCatalog::itemsPerTier); },
        [](bool boy) { Hair(boy)->SelectedCharacter("common", 9); },
        [](bool boy) { Access(boy)->SelectedCharacter_Hats("rare", -1); },
        [](bool boy) { Access(boy)->SelectedCharacter_Glasses("epic", OutfitCatalog::itemsPerTier + 1); },
        [](bool boy) { Access(boy)->SelectedCharacter_Shoes("common", OutfitCatalog::itemsPerTier); },
    };
    for (const auto& pick : bad)
        for (const bool boy : kSides) {
            // Counted anew before each pick, so every bad pick has to add its own log entry and
            // cannot pass on an earlier one.
            const std::size_t before = world().log().entries().size();
            pick(boy);
            EXPECT_GE(world().log().entries().size(), before + 1);
            ExpectWorn(boy, Worn{});
        }
}

// Nothing is unlocked here, so the stored epic items are not owned. The stored dress type must be
// corrected as well as the look, or the locked choice would remain in the store.
TEST_F(OutfitSelection, ALockedStoredSelectionFallsBackToTheDefault) {
    for (const bool boy : kSides) {
        const std::string p = PrefixOf(boy);
        world().store().SetString(p + "Dress_selectionType", "epic");
        world().store().SetInt(p + "Dress_savedCharacter", 2);
        world().store().SetString(p + "hair_selectionType", "epic");
        world().store().SetInt(p + "hair_savedCharacter", 1);
        world().store().SetString(p + "Access_selectionType_Glasses", "epic");
        world().store().SetInt(p + "Access_savedCharacter_Glasses", 3);
    }
    Reload();
    for (const bool boy : kSides) {
        ExpectWorn(boy, Worn{});
        EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "Dress_selectionType", ""), "common");
    }
}

TEST_F(OutfitSelection, AHairMarkerWithoutAWornHatFallsBackToTheDefaultStyle) {
    struct Case {
        const char* name;
        const char* hatType;
        bool hatUnlocked;
        Worn worn;
        const char* hairType;
        const char* hatTypeAfter;
    };
    const Worn defaultHair{};
    // Hat 2 with both hair fields at -1: an owned hat keeps the hair hidden.
    const Worn hatOnly{Tier::Common, 0, -1, -1, 2, -1, -1};
    // The three cases share one world, so what a case stores is still there for the next; that is
    // why the loop below rewrites every key it depends on.
    for (const Case& c : {Case{"lockedHat", "rare", false, defaultHair, "common", "hairsAreUsing"},
                          Case{"noHatAtAll", "nothing", false, defaultHair, "common", "hairsAreUsing"},
                          Case{"ownedHat", "rare", true, hatOnly, "hatsAreUsing", "rare"}}) {
        SCOPED_TRACE(c.name);
        for (const bool boy : kSides) {
            const std::string p = PrefixOf(boy);
            world().store().SetString(p + "hair_selectionType", "hatsAreUsing");
            // A leftover style number that must not be used: the fallback is common style 0, not
            // style 3.
            world().store().SetInt(p + "hair_savedCharacter", 3);
            world().store().SetString(p + "Access_selectionType_Hats", c.hatType);
            world().store().SetInt(p + "Access_savedCharacter_Hats", 2);
            // An unlocked item stores its own index under its key, here 2 under the key ending in
            // 2, and -1 stands for locked.
            world().store().SetInt(p + "Access_Hats2", c.hatUnlocked ? 2 : -1);
        }
        Reload();
        for (const bool boy : kSides) {
            ExpectWorn(boy, c.worn);
            EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "hair_selectionType", ""), c.hairType);
            EXPECT_EQ(world().store().GetString(PrefixOf(boy) + "Access_selectionType_Hats", ""), c.hatTypeAfter);
        }
    }
}

TEST_F(OutfitSelection, GirlShoesSwitchOffTheBareFeetOfHerThreeModels) {
    UnlockEverything(world().store());
    world().Step(2);
    Access(false)->SelectedCharacter_Shoes("common", 1);
    const auto* runner = engine::FindObjectOfType<walkPrefab>(true);
    const engine::GameObject* fighterFeet = engine::FindObjectOfType<FightingPlayerShopData>(true)->sheosParent.get();
    // The preview's bare feet are members of the derived class, so the base pointer has to be cast
    // before they can be reached.
    const auto* preview = dynamic_cast<const Access_showPlayersUI*>(Access(false));
    ASSERT_NE(preview, nullptr);
    // The fighter's feet are told apart by child order alone: 0 is the right one, 1 the left.
    const std::pair<const char*, const engine::GameObject*> feet[] = {
        {"runner left", runner->l_sheosParent.get()}, {"runner right", runner->r_sheosParent.get()},
        {"fighter right", fighterFeet->child(0)},     {"fighter left", fighterFeet->child(1)},
        {"preview left", preview->l_shoes.get()},     {"preview right", preview->r_shoes.get()}};
    for (const auto& [name, foot] : feet) {
        const auto* renderer = foot->GetComponent<engine::RendererBase>();
        ASSERT_NE(renderer, nullptr) << name;
        // The shoes switch off the renderer, not the object, so the enabled flag is what has to be
        // read.
        EXPECT_FALSE(renderer->enabled()) << name;
    }
}

TEST_F(OutfitSelection, TakingGlassesOffReachesTheRunnerAndTheFighter) {
    UnlockEverything(world().store());
    world().Step(2);
    for (const bool boy : kSides) {
        SCOPED_TRACE(boy ? "boy" : "girl");
        Access(boy)->SelectedCharacter_Glasses("epic", 2);
        Access(boy)->deactiveOthersGalsses();
        const OutfitModels m = OutfitModels::Of(boy);
        EXPECT_EQ(ShownItem(m.runner->glassesParent.get()), -1);
        EXPECT_EQ(ShownItem(m.fighter->glassesParent.get()), -1);
        // The preview keeps showing item 2: the call clears the glasses of the runner and the
        // fighter only.
        EXPECT_EQ(ShownItem(m.access->glasses.get()), 2);
    }
}

// A bonus fight dresses its fighter in the stored outfit and leaves the runner as built.
TEST(OutfitBonusFight, LeavesTheRunnerAloneAndDressesTheFighter) {
    TestLevel level({.kind = LevelKind::bonus});
    // Needed before the reload, since locked selections would fall back to the default and the
    // fighter would then look just like the runner.
    UnlockEverything(level.world().store());
    for (const bool boy : kSides) {
        level.world().store().SetString(PrefixOf(boy) + "Dress_selectionType", "rare");
        level.world().store().SetInt(PrefixOf(boy) + "Dress_savedCharacter", 1);
        level.world().store().SetString(PrefixOf(boy) + "hair_selectionType", "epic");
        level.world().store().SetInt(PrefixOf(boy) + "hair_savedCharacter", 3);
    }
    level.world().engine().LoadScene(level.activeScene());
    level.world().Step(2);
    // Makes sure the reloaded level is still a bonus fight, as the expectations below hold for
    // that kind alone.
    ASSERT_TRUE(level.fighter().isBonus);
    for (const bool boy : kSides) {
        SCOPED_TRACE(boy ? "boy" : "girl");
        const OutfitModels m = OutfitModels::Of(boy);
        // The runner keeps the dress and hair style its model is built with.
        EXPECT_EQ(DressOf(m.runner->skinMesh.get()), DressName(boy, Tier::Common, 0));
        EXPECT_EQ(ShownItem(m.runner->common.get()), 0);
        EXPECT_EQ(ShownItem(m.runner->epic.get()), -1);
        // Rare dress 1 and epic hair 3 both differ from the built-in outfit, so the fighter can
        // only have them from the store.
        EXPECT_EQ(DressOf(m.fighter->skinMesh.get()), DressName(boy, Tier::Rare, 1));
        EXPECT_EQ(ShownItem(m.fighter->common.get()), -1);
        EXPECT_EQ(ShownItem(m.fighter->epic.get()), 3);
    }
}

}  // namespace
