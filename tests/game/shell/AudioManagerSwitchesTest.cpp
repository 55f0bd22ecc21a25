/*
 * Runs a one-scene world with a listener and a prefab-built AudioManager, then drives it by
 * stepping time, raising the pause-music event, replacing the inPlay hook and flipping the sound
 * and music switches. Results are read from the music source, from the group volumes and listener
 * gain of AudioSystem, and from the stored settings. The world can be given its own settings
 * store, which lets the restart test boot a second world on what the first one saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/prefabs/scene/AudioManagerPrefab.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/shell/AudioManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void LevelWithManager(Scene& scene) {
    scene.Create("Main Camera")->AddComponent<AudioListener>();
    BuildAudioManager(*scene.Create("AudioManager"));
}

// The one Step after Boot runs the scene start, so tests get a manager whose music is already
// playing.
std::unique_ptr<TestWorld> World(std::unique_ptr<SettingsStore> store = nullptr) {
    BuildList list;
    list.Add(0, "Level", LevelWithManager);
    auto w = std::make_unique<TestWorld>(std::move(list), std::move(store));
    w->Boot(0);
    w->Step();
    return w;
}

float Volume(TestWorld& w, AudioGroup group) { return w.engine().GetSystem<AudioSystem>().groupVolume(group); }

// A folder for one test's save, removed afterwards.
struct SaveFolder {
    fs::path path;
    SaveFolder() {
        // mkdtemp overwrites the XXXXXX in place, so the pattern has to be a mutable string and
        // not a literal.
        std::string pattern = (fs::path(::testing::TempDir()) / "switches-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~SaveFolder() { fs::remove_all(path); }
    // Can be called again on the same folder once the earlier store is gone. A failed open is
    // reported with its error text, and the null store is still returned.
    std::unique_ptr<SettingsStore> Open() const {
        std::string error;
        auto store = SettingsStore::Open(path, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
};

}  // namespace

TEST(AudioManagerMusic, TheFirstManagerLoopsTheMusicOnItsOwnChild) {
    auto w = World();
    AudioSource* music = AudioManager::instance->musicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject().name, "Music");
    EXPECT_EQ(music->clip()->name(), "menumusic") << "no run or fight under way: the calm loop";
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->group(), AudioGroup::Music);
    EXPECT_FLOAT_EQ(music->volume(), AudioManager::instance->menuMusicVolume);
    for (const Sound& s : AudioManager::instance->sounds) EXPECT_EQ(s.source->group(), AudioGroup::Effects) << s.name;
    EXPECT_FALSE(music->clip()->drawn()) << "headless, the music is never drawn";
}

TEST(AudioManagerMusic, PausesWithThePauseMusicEventAndPicksUpWhereItWas) {
    auto w = World();
    AudioSource& music = *AudioManager::instance->musicSource();
    // Moves the loop off its start, so that a rewind to zero during the pause could not pass for a
    // held position.
    w->StepSeconds(1.0f);
    w->sdk().RaisePauseMusic(true);
    EXPECT_TRUE(music.isPaused());
    EXPECT_FLOAT_EQ(w->engine().GetSystem<AudioSystem>().listenerGain(), 0.0f) << "the effects fall silent too";
    const float at = music.time();
    w->StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(music.time(), at);
    w->sdk().RaisePauseMusic(false);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(w->engine().GetSystem<AudioSystem>().listenerGain(), 1.0f);
}

// The run's driving loop takes over from the menus' calm one when play starts and hands back
// when it ends: the playing loop fades out, the other starts from its beginning and fades in.
TEST(AudioManagerMusic, FadesBetweenTheMenuLoopAndThePlayLoopAsPlayStartsAndEnds) {
    auto w = World();
    AudioManager& m = *AudioManager::instance;
    AudioSource& music = *m.musicSource();
    bool playing = false;
    // The hook reads the local by reference, so assigning to playing is all it takes to start or
    // end play in the steps that follow.
    m.inPlay = [&playing] { return playing; };
    w->StepSeconds(2.0f);
    ASSERT_EQ(music.clip()->name(), "menumusic");
    EXPECT_FLOAT_EQ(music.volume(), m.menuMusicVolume);

    playing = true;
    // Half a fade in, the old clip must still be loaded and clearly quieter. The 0.8 bound leaves
    // the exact shape of the curve open.
    w->StepSeconds(AudioManager::kMusicFadeSeconds / 2.0f);
    EXPECT_EQ(music.clip()->name(), "menumusic") << "fading out first";
    EXPECT_LT(music.volume(), m.menuMusicVolume * 0.8f);
    // One and a half fades have now passed: the first went on fading out, so the new loop is about
    // half a fade old and its time must be below one full fade.
    w->StepSeconds(AudioManager::kMusicFadeSeconds);
    EXPECT_EQ(music.clip()->name(), "music");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_LT(music.time(), AudioManager::kMusicFadeSeconds) << "from its beginning";
    // Brings the total to three fade lengths, more than the two that fading out and fading in
    // take.
    w->StepSeconds(AudioManager::kMusicFadeSeconds * 1.5f);
    EXPECT_FLOAT_EQ(music.volume(), m.musicVolume);

    playing = false;
    // Play ends while the music is held, so the three seconds that follow must not advance the
    // change of loops. It only runs once the hold is released.
    w->sdk().RaisePauseMusic(true);
    w->StepSeconds(3.0f);
    EXPECT_EQ(music.clip()->name(), "music") << "a held loop waits for the ad to end";
    w->sdk().RaisePauseMusic(false);
    w->StepSeconds(AudioManager::kMusicFadeSeconds * 3.0f);
    EXPECT_EQ(music.clip()->name(), "menumusic");
    EXPECT_FLOAT_EQ(music.volume(), m.menuMusicVolume);
    EXPECT_FALSE(music.clip()->drawn()) << "headless, neither loop is drawn";
}

TEST(AudioManagerSwitches, EachSwitchSilencesItsOwnGroupAndIsStored) {
    auto w = World();
    AudioManager& m = *AudioManager::instance;
    EXPECT_TRUE(m.soundOn());
    EXPECT_TRUE(m.musicOn());
    // The fallback of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(w->store().GetInt(AudioManager::kSoundKey, -1), -1) << "nothing stored until changed";

    struct Case {
        bool sound, music;
    };
    // Starting from both on, each case flips exactly one switch, so a switch that also moved the
    // other group's volume would show up.
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.sound) + std::to_string(c.music));
        m.SetSoundOn(c.sound);
        m.SetMusicOn(c.music);
        EXPECT_FLOAT_EQ(Volume(*w, AudioGroup::Effects), c.sound ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(Volume(*w, AudioGroup::Music), c.music ? 1.0f : 0.0f);
        // The fallback of 1 matches the default of on, so the check holds whether or not setting
        // an unchanged value writes the key. An off switch has to be stored as 0.
        EXPECT_EQ(w->store().GetInt(AudioManager::kSoundKey, 1), c.sound ? 1 : 0);
        EXPECT_EQ(w->store().GetInt(AudioManager::kMusicKey, 1), c.music ? 1 : 0);
    }
    m.SetMusicOn(false);
    // Looks past the group volume to the gain of the voice on the device, which shows that the
    // switch reaches the output while the source keeps playing.
    const NullAudioBackend& device = *w->engine().GetSystem<AudioSystem>().nullBackend();
    EXPECT_FLOAT_EQ(device.voice(m.musicSource()->voiceId())->gain, 0.0f);
    EXPECT_TRUE(m.musicSource()->isPlaying()) << "switched off, the loop runs on silently";
}

TEST(AudioManagerSwitches, TheMuteKeyTurnsEverythingOffWhileAnythingIsOn) {
    auto w = World();
    AudioManager& m = *AudioManager::instance;
    m.ToggleAllAudio();
    EXPECT_FALSE(m.soundOn());
    EXPECT_FALSE(m.musicOn());
    m.ToggleAllAudio();
    EXPECT_TRUE(m.soundOn());
    EXPECT_TRUE(m.musicOn());
    // Leaves the switches unequal. Flipping each one separately would turn the music back on here;
    // the toggle must instead turn both off, and it turns both on only when both were off.
    m.SetMusicOn(false);
    m.ToggleAllAudio();
    EXPECT_FALSE(m.soundOn()) << "music off and sound on: mute everything";
    EXPECT_FALSE(m.musicOn());
}

TEST(AudioManagerSwitches, SurviveARestart) {
    // Declared before the worlds so that it is destroyed last, after the store inside the folder
    // has been released.
    SaveFolder save;
    {
        // The inner scope ends the first world and its store before the folder is opened again, so
        // the second world can only know the switch from what was saved.
        auto w = World(save.Open());
        AudioManager::instance->SetSoundOn(false);
        w->Step();  // the store commits at the end of the frame
    }
    auto w = World(save.Open());
    EXPECT_FALSE(AudioManager::instance->soundOn());
    EXPECT_TRUE(AudioManager::instance->musicOn());
    EXPECT_FLOAT_EQ(Volume(*w, AudioGroup::Effects), 0.0f);
    EXPECT_FLOAT_EQ(Volume(*w, AudioGroup::Music), 1.0f);
}
