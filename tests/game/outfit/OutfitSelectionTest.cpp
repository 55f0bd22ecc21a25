#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/log/Log.h"
#include "game/outfit/AccessPreviewBase.h"
#include "game/outfit/Access_showPlayersUI.h"
#include "game/outfit/Boy_Access_showPlayersUI.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/outfit/Dress_showPlayersUI.h"
#include "game/outfit/Hair_showPlayersUI.h"
#include "tests/game/outfit/OutfitRig.h"

// The stored outfit of each character reaching its preview, runner and fighter: what a pick
// shows, what a restart brings back, and what a bad selection leaves alone.
namespace {

using engine::GameObject;
using OutfitRig::ShownItem;

struct Side {
    bool boy;
    std::string prefix;
    // Runner, fighter, preview; then each one's left shoe container.
    std::vector<std::string> models;
    std::vector<std::string> shoes;
};

const Side kGirl{false,
                 "",
                 {"GirlRunner", "player", "GirlPreview"},
                 {"GirlRunner/lShoes", "sheosParent/left/leftShoes", "GirlPreview/l_shoes"}};
const Side kBoy{true,
                "Boy_",
                {"BoyRunner", "BoyFighter", "BoyPreview"},
                {"BoyRunner/shoesL", "BoyFighter/shoesL", "BoyPreview/shoesParent_Left"}};

void UnlockEverything(engine::SettingsStore& store) {
    for (const char* prefix : {"", "Boy_"})
        for (const char* family :
             {"Dress_CommonUnLocked", "Dress_RareUnLocked", "Dress_EpicUnLocked", "hair_CommonUnLocked",
              "Hair_EpicUnLocked", "Access_Shoes", "Access_Hats", "Access_Glasses"})
            for (int i = 0; i < OutfitRig::items; ++i)
                store.SetInt(std::string(prefix) + family + std::to_string(i), i);
}

struct Worn {
    std::string dress;
    int hairCommon, hairEpic, hat, glasses, shoes;
};

class OutfitSelection : public ::testing::Test {
public:
    std::unique_ptr<TestWorld> world = TestWorld::WithScene(OutfitRig::Level());

    GameObject* Part(const std::string& model, const char* container) {
        const std::string name = model == "GirlPreview" || model == "BoyPreview"
                                     ? std::string(container == std::string("common") ? "hair_common"
                                                   : container == std::string("epic") ? "hair_epic"
                                                                                      : container)
                                     : std::string(container);
        return world->Find(model + "/" + name);
    }

    void Reload() {
        world->engine().LoadScene(0);
        world->Step(2);
    }

    void ExpectWorn(const Side& side, const Worn& worn) {
        for (std::size_t m = 0; m < side.models.size(); ++m) {
            const std::string& model = side.models[m];
            SCOPED_TRACE(model);
            EXPECT_EQ(OutfitRig::DressOf(world->Find(model)->GetComponent<engine::SkinnedMesh>()), worn.dress);
            EXPECT_EQ(ShownItem(Part(model, "common")), worn.hairCommon);
            EXPECT_EQ(ShownItem(Part(model, "epic")), worn.hairEpic);
            EXPECT_EQ(ShownItem(Part(model, "hats")), worn.hat);
            EXPECT_EQ(ShownItem(Part(model, "glasses")), worn.glasses);
            EXPECT_EQ(ShownItem(world->Find(side.shoes[m])), worn.shoes);
        }
    }

    template <typename Base, typename Girl, typename Boy>
    Base* Preview(const Side& side) {
        return side.boy ? static_cast<Base*>(world->FindComponent<Boy>())
                        : static_cast<Base*>(world->FindComponent<Girl>());
    }
    DressPreviewBase* Dress(const Side& s) {
        return Preview<DressPreviewBase, Dress_showPlayersUI, Boy_Dress_showPlayersUI>(s);
    }
    HairPreviewBase* Hair(const Side& s) {
        return Preview<HairPreviewBase, Hair_showPlayersUI, Boy_Hair_showPlayersUI>(s);
    }
    AccessPreviewBase* Access(const Side& s) {
        return Preview<AccessPreviewBase, Access_showPlayersUI, Boy_Access_showPlayersUI>(s);
    }
};

TEST_F(OutfitSelection, FreshInstallWearsTheFirstCommonDressAndHairAndNoAccessory) {
    world->Step(2);
    for (const Side* side : {&kGirl, &kBoy}) {
        SCOPED_TRACE(side->prefix);
        ExpectWorn(*side, {"common0", 0, -1, -1, -1, -1});
        EXPECT_EQ(world->store().GetString(side->prefix + "Access_selectionType_Hats", ""), "hairsAreUsing");
        EXPECT_EQ(world->store().GetString(side->prefix + "HeaderHair", ""), "common");
    }
}

struct PickCase {
    const char* name;
    std::function<void(OutfitSelection&, const Side&)> picks;
    Worn worn;
    const char* hairType;
    const char* hatType;
};

class OutfitPicks : public OutfitSelection, public ::testing::WithParamInterface<PickCase> {};

TEST_P(OutfitPicks, ShowOnEveryCharacterOfTheGenderAndSurviveARestart) {
    UnlockEverything(world->store());
    world->Step(2);
    for (const Side* side : {&kGirl, &kBoy}) GetParam().picks(*this, *side);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after the picks" : "after a restart");
        for (const Side* side : {&kGirl, &kBoy}) {
            SCOPED_TRACE(side->prefix);
            ExpectWorn(*side, GetParam().worn);
            EXPECT_EQ(world->store().GetString(side->prefix + "hair_selectionType", ""), GetParam().hairType);
            EXPECT_EQ(world->store().GetString(side->prefix + "Access_selectionType_Hats", ""), GetParam().hatType);
        }
        Reload();
    }
}

const PickCase kPicks[] = {

    PickCase{"HatHidesHair",
             [](OutfitSelection& t, const Side& s) { t.Access(s)->SelectedCharacter_Hats("rare", 2); },
             {"common0", -1, -1, 2, -1, -1},
             "hatsAreUsing",
             "rare"},
    PickCase{"HairAfterHatHidesHat",
             [](OutfitSelection& t, const Side& s) {
                 t.Access(s)->SelectedCharacter_Hats("rare", 2);
                 t.Hair(s)->SelectedCharacter("epic", 3);
             },
             {"common0", -1, 3, -1, -1, -1},
             "epic",
             "hairsAreUsing"},
    PickCase{"GlassesShoesAndDressTogether",
             [](OutfitSelection& t, const Side& s) {
                 t.Access(s)->SelectedCharacter_Glasses("epic", 4);
                 t.Access(s)->SelectedCharacter_Shoes("common", 5);
                 t.Dress(s)->SelectedCharacter("rare", 1);
             },
             {"rare1", 0, -1, -1, 4, 5},
             "common",
             "hairsAreUsing"},
    PickCase{"RareHairShowsNoStyle",
             [](OutfitSelection& t, const Side& s) { t.Hair(s)->SelectedCharacter("rare", 2); },
             {"common0", -1, -1, -1, -1, -1},
             "rare",
             "hairsAreUsing"}};

std::string PickName(const ::testing::TestParamInfo<PickCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Picks, OutfitPicks, ::testing::ValuesIn(kPicks), PickName);

TEST_F(OutfitSelection, ItemsPastTheContainersChangeNothingAndAreLogged) {
    UnlockEverything(world->store());
    world->Step(2);
    const std::vector<std::function<void(OutfitSelection&, const Side&)>> bad = {
        [](OutfitSelection& t, const Side& s) { t.Dress(s)->SelectedCharacter("epic", 6); },
        [](OutfitSelection& t, const Side& s) { t.Hair(s)->SelectedCharacter("common", 9); },
        [](OutfitSelection& t, const Side& s) { t.Access(s)->SelectedCharacter_Hats("rare", -1); },
        [](OutfitSelection& t, const Side& s) { t.Access(s)->SelectedCharacter_Glasses("epic", 7); },
        [](OutfitSelection& t, const Side& s) { t.Access(s)->SelectedCharacter_Shoes("common", 6); },
    };
    for (const auto& pick : bad)
        for (const Side* side : {&kGirl, &kBoy}) {
            const std::size_t before = world->log().entries().size();
            pick(*this, *side);
            EXPECT_GE(world->log().entries().size(), before + 1);
            ExpectWorn(*side, {"common0", 0, -1, -1, -1, -1});
        }
}

TEST_F(OutfitSelection, ALockedStoredSelectionFallsBackToTheDefault) {
    for (const char* prefix : {"", "Boy_"}) {
        const std::string p = prefix;
        world->store().SetString(p + "Dress_selectionType", "epic");
        world->store().SetInt(p + "Dress_savedCharacter", 2);
        world->store().SetString(p + "hair_selectionType", "epic");
        world->store().SetInt(p + "hair_savedCharacter", 1);
        world->store().SetString(p + "Access_selectionType_Glasses", "epic");
        world->store().SetInt(p + "Access_savedCharacter_Glasses", 3);
    }
    Reload();
    for (const Side* side : {&kGirl, &kBoy}) {
        ExpectWorn(*side, {"common0", 0, -1, -1, -1, -1});
        EXPECT_EQ(world->store().GetString(side->prefix + "Dress_selectionType", ""), "common");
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
    const Worn defaultHair{"common0", 0, -1, -1, -1, -1};
    const Worn hatOnly{"common0", -1, -1, 2, -1, -1};
    for (const Case& c : {Case{"lockedHat", "rare", false, defaultHair, "common", "hairsAreUsing"},
                          Case{"noHatAtAll", "nothing", false, defaultHair, "common", "hairsAreUsing"},
                          Case{"ownedHat", "rare", true, hatOnly, "hatsAreUsing", "rare"}}) {
        SCOPED_TRACE(c.name);
        for (const char* prefix : {"", "Boy_"}) {
            const std::string p = prefix;
            world->store().SetString(p + "hair_selectionType", "hatsAreUsing");
            world->store().SetInt(p + "hair_savedCharacter", 3);
            world->store().SetString(p + "Access_selectionType_Hats", c.hatType);
            world->store().SetInt(p + "Access_savedCharacter_Hats", 2);
            world->store().SetInt(p + "Access_Hats2", c.hatUnlocked ? 2 : -1);
        }
        Reload();
        for (const Side* side : {&kGirl, &kBoy}) {
            SCOPED_TRACE(side->prefix);
            ExpectWorn(*side, c.worn);
            EXPECT_EQ(world->store().GetString(side->prefix + "hair_selectionType", ""), c.hairType);
            EXPECT_EQ(world->store().GetString(side->prefix + "Access_selectionType_Hats", ""), c.hatTypeAfter);
        }
    }
}

TEST_F(OutfitSelection, GirlShoesSwitchOffTheBareFeetOfHerThreeModels) {
    UnlockEverything(world->store());
    world->Step(2);
    Access(kGirl)->SelectedCharacter_Shoes("common", 1);
    for (const char* foot : {"GirlRunner/lShoes", "GirlRunner/rShoes", "sheosParent/left", "sheosParent/right",
                             "GirlPreview/l_shoes", "GirlPreview/r_shoes"})
        EXPECT_FALSE(world->Find(foot)->GetComponent<engine::MeshRenderer>()->enabled()) << foot;
}

TEST_F(OutfitSelection, TakingGlassesOffReachesTheRunnerAndTheFighter) {
    UnlockEverything(world->store());
    world->Step(2);
    for (const Side* side : {&kGirl, &kBoy}) {
        Access(*side)->SelectedCharacter_Glasses("epic", 2);
        Access(*side)->deactiveOthersGalsses();
        EXPECT_EQ(ShownItem(Part(side->models[0], "glasses")), -1);
        EXPECT_EQ(ShownItem(Part(side->models[1], "glasses")), -1);
        EXPECT_EQ(ShownItem(Part(side->models[2], "glasses")), 2);
    }
}

TEST(OutfitBonusFight, LeavesTheRunnerAloneAndDressesTheFighter) {
    auto world = TestWorld::WithScene(OutfitRig::Level(true));
    world->Step(2);
    for (const Side* side : {&kGirl, &kBoy}) {
        EXPECT_EQ(OutfitRig::DressOf(world->Find(side->models[0])->GetComponent<engine::SkinnedMesh>()), "dress");
        EXPECT_EQ(ShownItem(world->Find(side->models[0] + "/common")), -1);
        EXPECT_EQ(OutfitRig::DressOf(world->Find(side->models[1])->GetComponent<engine::SkinnedMesh>()), "common0");
        EXPECT_EQ(ShownItem(world->Find(side->models[1] + "/common")), 0);
    }
}

}  // namespace
