// The shipped level interface: the outcome panels' Next and Retry buttons, the settings button
// and popups, the rate-us panel and the progress strip, pressed with the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Presses and releases the pointer on the named button; false when none is shown.
bool Tap(TestWorld& world, const std::string& button) {
    // Only a button that is currently shown can be found, so a false result also serves the tests
    // as a visibility check.
    Button* found = EventSystem::Current().FindButton(button);
    if (!found) return false;
    // The position is taken before any frame runs, and the button isn't touched afterwards,
    // because the tap may load another scene and destroy it.
    const glm::vec2 centre = EventSystem::ButtonCentre(*found);
    world.Press(centre.x, centre.y);
    // Press and release fall in separate frames, so the interface sees the pointer go down and
    // then up.
    world.Step();
    world.Release();
    world.Step();
    return true;
}

// Both values go into the store before the boot, because the level reads them as it starts. The
// level number is one less than the scene, so scene 3 plays level 2. A failed ASSERT leaves only
// this helper, and the calling test goes on.
void OpenLevel(TestWorld& world, int index) {
    world.store().SetInt(PrefKeys::looplevels, index);
    world.store().SetInt(PrefKeys::levelnumber, index - 1);
    ASSERT_TRUE(world.Boot(index));
    world.Step(2);
}

}  // namespace

TEST(OutcomeScene, WinScreenNextOpensTheNextLevel) {
    TestWorld world;
    OpenLevel(world, 3);
    InGameUI::instance->win();
    // The win screen's hair meter fills for a second before it shows Next.
    world.StepSeconds(1.2f);
    ASSERT_TRUE(Tap(world, "levelwinPanel/OnNextButtonpress"));
    world.Step();
    EXPECT_EQ(world.engine().activeSceneIndex(), 4);
    EXPECT_EQ(world.store().GetInt(PrefKeys::levelnumber, 0), 3);
    // Scene 3 plays level 2, so the win pays 2 * 100 = 200 into an empty balance, and Next raises
    // the stored level number to 3.
    EXPECT_EQ(world.store().GetInt(PrefKeys::coins, 0), 200);
    EXPECT_EQ(world.sdk().Count(SdkCall::Interstitial, "LevelComplete"), 1);
}

TEST(OutcomeScene, FailScreenRetryReloadsAndNextMovesOn) {
    struct Case {
        const char* button;
        int opened;
    };
    for (const Case c : {Case{"levelFailPanel/OnRetryButtonpress", 3}, Case{"levelFailPanel/OnNextButtonpress", 4}}) {
        SCOPED_TRACE(c.button);
        TestWorld world;
        OpenLevel(world, 3);
        InGameUI::instance->lose();
        world.Step();
        // Retry opens scene 3 again, which the active index alone could not tell from no load at
        // all. Counting the loads shows that the tap caused exactly one.
        const std::size_t loadsBefore = world.sceneLoads().size();
        ASSERT_TRUE(Tap(world, c.button));
        world.Step();
        ASSERT_EQ(world.sceneLoads().size(), loadsBefore + 1);
        EXPECT_EQ(world.sceneLoads().back().index, c.opened);
        // The loss at level 2 pays half of 200, and neither button changes that sum.
        EXPECT_EQ(world.store().GetInt(PrefKeys::coins, 0), 100);
        InGameUI::isFail = false;
    }
}

TEST(OutcomeScene, SettingsButtonOpensThePopupOfThePrivacyOffer) {
    for (const bool offer : {true, false}) {
        SCOPED_TRACE(offer ? "privacy settings offered" : "not offered");
        TestWorld world;
        // Set before the level opens here, unlike in the test that calls the popup directly.
        world.sdk().SetOfferPrivacySettings(offer);
        OpenLevel(world, 7);
        ASSERT_TRUE(Tap(world, "OpenSettingsPopUp"));
        InGameUI& ui = *InGameUI::instance;
        EXPECT_EQ(ui.groupB->activeSelf(), offer);
        EXPECT_EQ(ui.groupA->activeSelf(), !offer);

        const std::string group = offer ? "groupB" : "groupA";
        // The privacy settings button exists only in the variant for players who are offered those
        // settings, so it must be missing from groupA.
        EXPECT_EQ(EventSystem::Current().FindButton(group + "/box/PrivacySettingsButtonClick") != nullptr, offer);
        world.sdk().ClearRecords();
        ASSERT_TRUE(Tap(world, group + "/box/TermsOfUseButtonClick"));
        ASSERT_TRUE(Tap(world, group + "/box/ShowRateUsPopUpAfterLevel"));
        EXPECT_EQ(world.sdk().Count(SdkCall::TermsOfUse), 1);
        EXPECT_EQ(world.sdk().Count(SdkCall::RateUsPopup), 1);
        // This button is only looked up and not pressed, since a press leads out of the game to
        // the studio's page.
        EXPECT_NE(EventSystem::Current().FindButton(group + "/box/PP"), nullptr);
        ASSERT_TRUE(Tap(world, group + "/box/Close"));
        // Both groups are checked, so closing one variant may not bring up the other.
        EXPECT_FALSE(ui.groupA->activeSelf() || ui.groupB->activeSelf());
    }
}

TEST(OutcomeScene, RateUsPanelAtLevelFourRatesAndCloses) {
    TestWorld world;
    OpenLevel(world, 5);
    InGameUI& ui = *InGameUI::instance;
    // Scene 5 makes level 4, and nothing is stored under rateus, so the panel is due at this
    // start.
    ASSERT_EQ(ui.levelPrefNo, 4);
    ASSERT_TRUE(ui.RateUsPanel->activeSelf());
    ASSERT_TRUE(Tap(world, "RateUsPanel/box/RateUsButtonClick"));
    EXPECT_EQ(world.sdk().Count(SdkCall::RateUsButton), 1);
    // The one tap both reaches the SDK and closes the panel; no separate close is needed.
    EXPECT_FALSE(ui.RateUsPanel->activeSelf());
}

TEST(OutcomeScene, StripShowsTheStoredPlaceAndStagePictures) {
    TestWorld world;
    world.store().SetInt(PrefKeys::ProgressNumber, 4);
    world.store().SetInt(PrefKeys::levelsequenceNumber, 7);
    world.store().SetInt(PrefKeys::progressImg, 2);
    OpenLevel(world, 10);
    InGameUI& ui = *InGameUI::instance;
    ASSERT_EQ(ui.levelProgress->childCount(), 6u);
    // Stored places count from 1 and children from 0, so place 4 is child 3. Its label is the
    // first number of the strip plus its offset, 7 + 3 = 10. The place after it must not be marked
    // as done yet.
    GameObject& current = *ui.levelProgress->child(3);
    EXPECT_TRUE(current.child(1)->activeSelf());
    EXPECT_EQ(current.child(2)->GetComponent<Text>()->text, "10");
    EXPECT_FALSE(ui.levelProgress->child(4)->child(0)->activeSelf());
    EXPECT_EQ(ui.stage1->sprite, ui.levelprogresSprites[2]);
    // The second picture is the one after the stored image, so image 2 shows sprites 2 and 3.
    EXPECT_EQ(ui.stage2->sprite, ui.levelprogresSprites[3]);
}
