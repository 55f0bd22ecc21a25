// The level scene built for scene 2 on an empty store: every widget the interface uses is
// wired, the start screen shows the stored values, and the stored character is the one shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/Walking_Player.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/SceneIndices.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

// One row of the wiring check: the name goes into the failure message, and the predicate reads the
// interface when the test runs, not when the table is built.
struct WiredField {
    const char* name;
    std::function<bool(const InGameUI&)> wired;
};

// The member name is used twice, as text for the message and as the member to test, so the two
// cannot drift apart. The explicit cast also accepts handle types whose conversion to bool is
// explicit.
#define FIELD(f)                                                       \
    WiredField {                                                       \
#f, [](const InGameUI& ui) { return static_cast<bool>(ui.f); } \
    }
// An empty list counts as unwired, and so does a single null entry: two set entries and one null
// give false.
#define LIST(f)                                                    \
    WiredField {                                                   \
#f, [](const InGameUI& ui) {                                     \
                   if (ui.f.empty()) return false;                              \
                   for (const auto& entry : ui.f)                               \
                       if (!entry) return false;                                \
                   return true;                                                 \
               } \
    }

// The table is built on the first call and shared after that. A new interface member is only
// checked once it has a row here.
const std::vector<WiredField>& InterfaceFields() {
    static const std::vector<WiredField> fields = {
        FIELD(header),
        FIELD(help),
        FIELD(gamePlayPanel),
        FIELD(levelRunFailPanel),
        FIELD(levelwinPanel),
        FIELD(levelFailPanel),
        FIELD(bonusItemUnlockPanel),
        FIELD(boy_bonusItemUnlockPanel),
        FIELD(girl_hairFillingPanel),
        FIELD(boy_hairFillingPanel),
        FIELD(player_slider),
        FIELD(enemy_slider),
        FIELD(dummyPlayerSlider),
        FIELD(dummyEnemySlider),
        FIELD(player_health),
        FIELD(enemy_health),
        FIELD(healthShowSlider),
        FIELD(healthShowNo),
        FIELD(sideBarImage),
        FIELD(heart),
        FIELD(heartAnim),
        FIELD(levelNumber),
        FIELD(coinText),
        FIELD(WincoinText),
        FIELD(FailcoinText),
        FIELD(smile),
        FIELD(CharNam),
        FIELD(player),
        FIELD(startCam),
        FIELD(videoUI),
        FIELD(ShakeText),
        FIELD(swipeHelp),
        FIELD(playerHeader),
        FIELD(enemyrHeader),
        FIELD(enemyrHeader_rawImage),
        FIELD(menButton),
        FIELD(womenButton),
        FIELD(menuNoAds),
        FIELD(uiFx),
        FIELD(shopData),
        FIELD(totalHealthText),
        FIELD(healthCoinText),
        FIELD(healthUpgradeObj),
        FIELD(healthAdsObj),
        FIELD(healthShake),
        FIELD(totalStrengthText),
        FIELD(strengthCoinText),
        FIELD(strengthUpgradeObj),
        FIELD(strengthAdsObj),
        FIELD(strengthShake),
        FIELD(groupA),
        FIELD(groupB),
        FIELD(RateUsPanel),
        FIELD(levelProgress),
        FIELD(stage1),
        FIELD(stage2),
        FIELD(finalSounds),
        // Singletons the interface takes at scene start: the scene must hold each of them.
        FIELD(enemyInstance),
        FIELD(gM),
        FIELD(PlayerInstance),
        FIELD(cManager),
        FIELD(aManager),
        FIELD(barinstance),
        FIELD(walkingPlayer),
        LIST(ToTurnOn),
        LIST(bonusChoice),
        LIST(healthObjOn),
        LIST(healthObjOff),
        LIST(strengthObjOn),
        LIST(strengthObjOff),
        WiredField{"sprites and names",
                   [](const InGameUI& ui) {
                       // This row looks at sizes only. The two lists with a minimum need at least
                       // 6 and 5 entries; for the others one is enough. All of them report under
                       // the one name above.
                       return !ui.happySmile.empty() && !ui.sadSmile.empty() && !ui.Names.empty() &&
                              ui.headerPlayerImage.size() >= 6 && ui.levelprogresSprites.size() >= 5 &&
                              !ui.enemySkins.empty() && !ui.whiteEnemyHeader.empty() && !ui.blackEnemyHeader.empty();
                   }},
    };
    return fields;
}

#undef FIELD
#undef LIST

class LevelSceneWiring : public ::testing::Test {
protected:
    // Starts the first level and fetches the interface. Zero writes nothing, so the scene starts
    // with the key missing and has to fall back on its default; another value is stored before the
    // boot, so that it is already there when the scene starts.
    void Boot(int genders) {
        if (genders != 0) world.store().SetInt("genders", genders);
        ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
        world.Step(3);
        ui = InGameUI::instance.get();
        ASSERT_NE(ui, nullptr);
    }

    TestWorld world;
    // Null until Boot has run, so each test calls Boot before it touches this. The scene owns the
    // object.
    InGameUI* ui = nullptr;
};

TEST_F(LevelSceneWiring, EveryInterfaceFieldIsWired) {
    Boot(0);
    // EXPECT rather than ASSERT lets one run list every unwired field instead of stopping at the
    // first.
    for (const WiredField& field : InterfaceFields()) EXPECT_TRUE(field.wired(*ui)) << field.name << " is not wired";
}

TEST_F(LevelSceneWiring, StartScreenShowsTheStoredValues) {
    Boot(0);
    // The scene index and the number shown differ: scene 2 is the first level and reads "LEVEL 1".
    // The store is empty here, so the values below are the defaults.
    EXPECT_EQ(ui->levelNumber->text, "LEVEL 1");
    EXPECT_EQ(ui->coinText->text, "0");
    EXPECT_EQ(ui->totalHealthText->text, "100");
    EXPECT_EQ(ui->totalStrengthText->text, "35");
    EXPECT_EQ(ui->healthShowSlider->maxValue(), 100.0f);
}

TEST_F(LevelSceneWiring, ButtonsAreNamedAfterTheirOperations) {
    Boot(0);
    // With no stored choice the girl is shown, so the visible character button is the one ending
    // in _1. The one ending in _0 sits in the hidden womenButton and is looked up by path further
    // down.
    for (const char* name : {"StartGame", "OnCharcterSlection_1", "IncreaseHealth", "IncreaseStrength",
                             "OnShopButtonPress", "OpenSettingsPopUp"})
        EXPECT_NE(world.engine().GetSystem<engine::EventSystem>().FindButton(name), nullptr) << name;
    // Hidden panels keep their buttons, addressed by the end of their path.
    for (const char* path : {"levelwinPanel/OnNextButtonpress", "levelFailPanel/OnRetryButtonpress",
                             "levelRunFailPanel/OnRetryButtonpress", "womenButton/OnCharcterSlection_0"})
        EXPECT_NE(world.scene().FindByName(path), nullptr) << path;
}

// Widgets the code reaches by child index or through a parent.
TEST_F(LevelSceneWiring, ChildPlacesTheCodeReliesOn) {
    Boot(0);
    // The reaction bubble: child 0 the picture, child 1 the hidden "perfect" mark.
    ASSERT_EQ(ui->smile->childCount(), 2u);
    // Being wired is not enough for these objects: code that picks a child by its index gets the
    // wrong widget as soon as the children are reordered.
    EXPECT_NE(ui->smile->child(0)->GetComponent<engine::Image>(), nullptr);
    EXPECT_FALSE(ui->smile->child(1)->activeSelf());
    // Progress strip: six places with done mark, current mark and number text, and a controller.
    ASSERT_EQ(ui->levelProgress->childCount(), 6u);
    // The count is asserted before child 2 is read, so a place with too few children ends the test
    // instead of being indexed past its end.
    for (const auto& place : ui->levelProgress->children()) {
        ASSERT_GE(place->childCount(), 3u);
        EXPECT_NE(place->child(2)->GetComponent<engine::Text>(), nullptr);
        EXPECT_NE(place->GetComponent<engine::Animator>(), nullptr);
    }
    // Upgrades: the total's parent is the value display; the level-2 hint is child 2 of the
    // parent of the strength button's parent.
    engine::GameObject* strengthButton = world.Find("IncreaseStrength");
    ASSERT_NE(strengthButton, nullptr);
    EXPECT_EQ(ui->totalStrengthText->gameObject().parent(), strengthButton->Find("strengthValue"));
    // Two levels up from the button, then the third child. An extra wrapper around the button, or
    // a sibling inserted before the hint, changes what this walk finds.
    EXPECT_EQ(strengthButton->parent()->parent()->child(2)->name, "upgradeHint");
    ASSERT_GE(ui->healthObjOn.size(), 3u);
    // The position in the list matters as well as the entry: swapping two entries would still pass
    // the wiring check but fail here.
    EXPECT_EQ(ui->healthObjOn[2]->name, "healthHint");
    // The no-video popup is the controller's parent, shown by the interface; the side gauge is
    // the image's parent, hidden until the run starts.
    EXPECT_EQ(ui->menuNoAds->gameObject().parent()->name, "noAdsPopup");
    // The popup is opened through the interface's own method. The check after it uses
    // activeInHierarchy, which is true only if every parent is active, so it also proves that the
    // popup around the controller was shown.
    ui->NoAdsMenu();
    EXPECT_TRUE(ui->menuNoAds->gameObject().activeInHierarchy());
    // activeSelf reads the gauge's own flag, so a hidden parent further up cannot make this pass.
    EXPECT_FALSE(ui->sideBarImage->gameObject().parent()->activeSelf());
    // The character buttons hold the buttons named after the choice they make.
    EXPECT_NE(ui->menButton->Find("OnCharcterSlection_1"), nullptr);
    EXPECT_NE(ui->womenButton->Find("OnCharcterSlection_0"), nullptr);
}

// The body and the button shown belong to opposite characters, because the button offers the
// switch: value 0 shows the girl's body together with menButton.
struct CharacterCase {
    int genders;
    const char* shownBody;
    const char* hiddenBody;
    const char* shownButton;
    const char* hiddenButton;
};

// The parameter comes in through WithParamInterface because the wiring fixture already derives
// from testing::Test; TestWithParam would add a second Test base and make its members ambiguous.
class LevelSceneCharacter : public LevelSceneWiring, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(LevelSceneCharacter, ShowsTheStoredCharacterAndTheOtherOnesButton) {
    const CharacterCase& c = GetParam();
    Boot(c.genders);
    // The path limits the search to the runner. The opponent carries models of both characters
    // too, so a search of the whole scene by body name could return one of those.
    engine::GameObject* characters = world.scene().FindByName("walkingPlayer/Characters");
    ASSERT_NE(characters, nullptr);
    EXPECT_TRUE(characters->Find(c.shownBody)->activeSelf());
    EXPECT_FALSE(characters->Find(c.hiddenBody)->activeSelf());
    EXPECT_TRUE(world.Find(c.shownButton)->activeSelf());
    EXPECT_FALSE(world.Find(c.hiddenButton)->activeSelf());
    // The runner drives the shown body.
    auto* runner = world.FindComponent<Walking_Player>();
    ASSERT_NE(runner, nullptr);
    // Asserted first because the next line dereferences it.
    ASSERT_TRUE(runner->meshRenderer);
    // Compares addresses, not names: the renderer has to sit on the very body that is shown, as
    // one left on the hidden body would drive a model that is not visible.
    EXPECT_EQ(&runner->meshRenderer->gameObject(), characters->Find(c.shownBody));
}

// The two cases mirror each other. The first leaves the store empty and so covers the default as
// well; the second stores 1.
INSTANTIATE_TEST_SUITE_P(Genders, LevelSceneCharacter,
                         ::testing::Values(CharacterCase{0, girlModelName, boyModelName, "menButton", "womenButton"},
                                           CharacterCase{1, boyModelName, girlModelName, "womenButton", "menButton"}));

}  // namespace
