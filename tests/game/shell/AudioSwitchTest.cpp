/*
 * Drives the sound and music switches through the settings popup and checks that caption, manager
 * and stored value agree after each click. The helpers find buttons by name through the event
 * system, and a click is followed by one frame so that the captions can catch up. The last step
 * changes the audio behind the popup's back to show that the captions follow the manager.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/shell/AudioManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The level's settings popup opened, as the player opens it.
std::unique_ptr<TestWorld> LevelWithSettingsOpen() {
    auto w = std::make_unique<TestWorld>();
    w->Boot(2);
    w->Step(5);
    EventSystem& events = w->engine().GetSystem<EventSystem>();
    Button* open = events.FindButton("OpenSettingsPopUp");
    EXPECT_TRUE(open && events.ClickButton(*open));
    w->Step();
    return w;
}

// A button that is not found gives a readable placeholder, so the comparison fails with a clear
// text instead of a null access.
std::string Caption(TestWorld& w, const char* name) {
    Button* button = w.engine().GetSystem<EventSystem>().FindButton(name);
    if (!button) return "(not shown)";
    return button->gameObject().Find("Text")->GetComponent<Text>()->text;
}

// The hit test at the button's centre is a separate check, because the click goes straight to the
// button and would work even if something covered it. A missing button ends this helper but not
// the calling test.
void Click(TestWorld& w, const char* name) {
    EventSystem& events = w.engine().GetSystem<EventSystem>();
    Button* button = events.FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(events.ButtonAt(EventSystem::ButtonCentre(*button)), button) << name << " is on top, not covered";
    events.ClickButton(*button);
    w.Step();
}

}  // namespace

TEST(AudioSwitch, TheSettingsPopupSwitchesSoundAndMusicAndSaysTheirState) {
    auto w = LevelWithSettingsOpen();
    EXPECT_EQ(Caption(*w, "SoundSwitch"), "SOUND: ON");
    EXPECT_EQ(Caption(*w, "MusicSwitch"), "MUSIC: ON");

    Click(*w, "SoundSwitch");
    EXPECT_EQ(Caption(*w, "SoundSwitch"), "SOUND: OFF");
    EXPECT_FALSE(AudioManager::instance->soundOn());
    EXPECT_EQ(w->store().GetInt(AudioManager::kSoundKey, 1), 0);
    EXPECT_TRUE(AudioManager::instance->musicOn()) << "the other switch is untouched";

    Click(*w, "MusicSwitch");
    EXPECT_EQ(Caption(*w, "MusicSwitch"), "MUSIC: OFF");
    EXPECT_EQ(w->store().GetInt(AudioManager::kMusicKey, 1), 0);

    // Both switches are off at this point, so the toggle turns both on.
    AudioManager::instance->ToggleAllAudio();  // as the M key does
    w->Step();
    EXPECT_EQ(Caption(*w, "SoundSwitch"), "SOUND: ON") << "the caption follows a change made elsewhere";
    EXPECT_EQ(Caption(*w, "MusicSwitch"), "MUSIC: ON");
}
