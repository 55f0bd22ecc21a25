// The shipped level's popups and hints as the player meets them: the pause card the window
// presses while the game stands still, the sound notice, the FREE badges that need a video,
// and the hints that follow the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "app/window/PauseCard.h"
#include "engine/core/SceneAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/shell/AudioManager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

// Boots whole scenes in a TestWorld, drives them with key events, presses and stepped frames, and
// reads the result back from the scene's objects. Seen asks for both an active object and a canvas
// that shows it, because a popup can be hidden while its object stays active. CentreOf and
// CaptionOf look things up by name at the moment of the call, so the popup has to be up before
// they are used. Changes need steps to reach the screen, except on the pause card, which answers
// at once.
bool Seen(const GameObject& o) { return o.activeInHierarchy() && engine::Canvas::Shows(o); }

// Gives (-1, -1) when no such button is found, so a missing button fails the test's expectations
// instead of crashing it.
glm::vec2 CentreOf(const char* button) {
    engine::Button* b = engine::EventSystem::Current().FindButton(button);
    return b ? engine::EventSystem::ButtonCentre(*b) : glm::vec2(-1.0f);
}

std::string CaptionOf(TestWorld& world, const char* object) {
    GameObject* o = world.Find(object);
    const engine::Text* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : "<none>";
}

// The boot is checked with EXPECT because GoogleTest's ASSERT macros return from the function,
// which a constructor does not allow.
struct Booted {
    Booted() {
        EXPECT_TRUE(world.Boot(2));
        world.Step(2);
    }
    TestWorld world;
};

}  // namespace

TEST(PauseCard, ItsButtonsAnswerWhileTheGameStandsStill) {
    struct Case {
        const char* press;  // a button of the card, or nothing (a press beside the card)
        bool goesOn;
        bool settingsOpen;
    };
    const Case cases[] = {{"ResumeButton", true, false}, {"PauseSettingsButton", true, true}, {nullptr, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press ? c.press : "beside the card");
        // A new world for each press, since a press that goes on closes the card and may open the
        // settings.
        Booted b;
        ASSERT_TRUE(PauseCard::Show(true));
        GameObject* card = b.world.Find("pauseCard");
        ASSERT_TRUE(card && card->activeSelf());
        // Taken after Show, when the card's buttons are up. The point (5, 5) lies beside the card.
        const glm::vec2 at = c.press ? CentreOf(c.press) : glm::vec2(5.0f, 5.0f);
        EXPECT_EQ(PauseCard::GoesOnAfterPress(at), c.goesOn);  // no step: the game stands still
        EXPECT_EQ(card->activeSelf(), !c.goesOn);
        const InGameUI& ui = *InGameUI::instance;
        EXPECT_EQ(ui.groupA->activeSelf() || ui.groupB->activeSelf(), c.settingsOpen);
    }
}

// Without a card there is nothing to press, so any press must go on or the game would stay paused
// for good.
TEST(PauseCard, ASceneWithoutOneGoesOnAtAnyPress) {
    auto world = TestWorld::WithScene([](engine::Scene& s) { s.Create("empty"); });
    EXPECT_FALSE(PauseCard::Show(true));
    EXPECT_TRUE(PauseCard::GoesOnAfterPress({10.0f, 10.0f}));
}

TEST(AudioToast, SaysWhatChangedForAMomentButNotOverTheSettings) {
    Booted b;
    GameObject* chip = b.world.Find("audioToast/chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_FALSE(Seen(*chip)) << "nothing changed yet";
    AudioManager::instance->ToggleAllAudio();
    b.world.Step(2);
    EXPECT_TRUE(Seen(*chip));
    EXPECT_EQ(CaptionOf(b.world, "audioToast/chip"), "Sound off, music off");
    b.world.StepSeconds(2.0f);
    EXPECT_FALSE(Seen(*chip)) << "gone after its moment";

    // With the settings open, the second toggle is again a change, but the chip must stay hidden.
    InGameUI::instance->groupA->SetActive(true);
    AudioManager::instance->ToggleAllAudio();
    b.world.Step(2);
    EXPECT_FALSE(Seen(*chip)) << "the settings' switches say it";
}

TEST(VideoBadge, TheUpgradesOfferFreeOnlyWhileAVideoIsReady) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "a video is ready" : "no video");
        TestWorld world;
        // Set before the boot, so the level starts with the answer in place.
        world.sdk().SetRewardedReady(ready);
        ASSERT_TRUE(world.Boot(2));
        world.StepSeconds(1.5f);
        GameObject* badge = world.Find("healthAdsObj/videoBadge");
        ASSERT_NE(badge, nullptr);
        // Holds in both rounds, so the difference in the next check comes from what the canvas
        // shows and not from the badge being switched off.
        ASSERT_TRUE(badge->activeInHierarchy()) << "a new player cannot afford the upgrade";
        EXPECT_EQ(Seen(*badge), ready);
    }
}

TEST(InputHints, FollowTheInputThePlayerUsedLast) {
    Booted b;
    EXPECT_EQ(CaptionOf(b.world, "StartGame"), "TAP TO PLAY");
    // Any key will do to make the keyboard the last input; the hint then names Enter, not the key
    // pressed.
    b.world.engine().input().QueueKey({engine::Key::Escape, true});
    b.world.Step(1);
    b.world.engine().input().QueueKey({engine::Key::Escape, false});
    b.world.Step(1);
    EXPECT_EQ(CaptionOf(b.world, "StartGame"), "PRESS ENTER");
    b.world.Press(270, 480);
    b.world.Step(1);
    b.world.Release();
    b.world.Step(1);
    EXPECT_EQ(CaptionOf(b.world, "StartGame"), "TAP TO PLAY") << "a tap takes it back";
}
