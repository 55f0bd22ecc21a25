/*
 * Drives audio sources through a small test world and checks them from two sides: the state a
 * source reports about itself, and what the null backend recorded for it. The fixture builds a
 * scene with one speaker and one listener; a test calls the source, steps the world to let time
 * pass, then reads the backend's log, voices and gains. Calls such as Play or SetEnabled show
 * their effect at once, while playback position and destroyed objects are checked after a step.
 * Tests that need another scene, such as one without a listener, build their own world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// What the null backend logged for one source, as "event clip" strings, in order.
std::vector<std::string> Events(const NullAudioBackend& backend, const std::string& objectName) {
    // Filtering by object name keeps entries such as the listener's gain changes out of the
    // comparison.
    std::vector<std::string> out;
    for (const auto& e : backend.log())
        if (e.objectName == objectName) out.push_back(std::string(AudioEventName(e.event)) + " " + e.clipName);
    return out;
}

}  // namespace

// The raw pointers are borrowed and good only while world lives. A pointer goes stale earlier if a
// test destroys its object, and backend does once SetBackend has replaced it.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made before the world, because the scene callback below reads it. At 60 frames per
        // second 0.2 s is 12 frames, short enough to play to the end in a test.
        clip = AudioClipGenerator::Tone("beep", 440.0f, 0.2f);
        world = TestWorld::WithScene([this](Scene& s) {
            source = s.Create("Speaker")->AddComponent<AudioSource>();
            source->SetClip(clip);
            listener = s.Create("Main Camera")->AddComponent<AudioListener>();
        });
        audio = &world->engine().GetSystem<AudioSystem>();
        backend = audio->nullBackend();
        // A fatal failure in SetUp skips the test body, so the tests can use backend without
        // checking it.
        ASSERT_NE(backend, nullptr) << "the null backend is the default";
    }
    // Steps frame by frame until the source stops; the number of frames it took (or -1).
    int FramesUntilStopped(int limit) {
        // The check follows the step, so a source that stops during the first step gives 1, not 0.
        for (int i = 1; i <= limit; ++i) {
            world->Step();
            if (!source->isPlaying()) return i;
        }
        // Negative, so that a source which never stopped fails the callers' lower bounds.
        return -1;
    }

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<TestWorld> world;
    AudioSource* source = nullptr;
    AudioListener* listener = nullptr;
    AudioSystem* audio = nullptr;
    NullAudioBackend* backend = nullptr;
};

// Each row is judged from the state the earlier rows left behind, so moving or inserting one
// changes what the later rows must expect.
TEST_F(AudioTest, PlayPauseUnPauseStopStatesAndTheLog) {
    enum Op { Play, Pause, UnPause, Stop, Step };
    struct Case {
        Op op;
        bool playing;
        bool paused;
        const char* logged;  // the event this step adds to the log, or nullptr
    };
    // Only real changes are logged. Play, Step, Pause, Pause gives "play beep" and "pause beep":
    // the step and the second Pause add nothing.
    const Case steps[] = {
        {Pause, false, false, nullptr},  // pausing a silent source leaves it silent
        {UnPause, false, false, nullptr},      {Play, true, false, "play beep"},
        {Step, true, false, nullptr},          {Pause, false, true, "pause beep"},
        {Pause, false, true, nullptr},         {Step, false, true, nullptr},
        {UnPause, true, false, "resume beep"}, {Pause, false, true, "pause beep"},
        {Play, true, false, "resume beep"},  // Play on a paused source resumes it
        {Play, true, false, "play beep"},    // ... and on a playing one restarts it
        {Stop, false, false, "stop beep"},     {Stop, false, false, nullptr},
        {Play, true, false, "play beep"},  // a later play starts it again
    };
    // Grows along with the table and is compared with the speaker's whole log, so an extra,
    // missing or repeated event fails at the step that caused it.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Case& c = steps[i];
        switch (c.op) {
            case Play:
                source->Play();
                break;
            case Pause:
                source->Pause();
                break;
            case UnPause:
                source->UnPause();
                break;
            case Stop:
                source->Stop();
                break;
            case Step:
                // Three frames are 0.05 s, so the 0.2 s clip cannot reach its end here and add an
                // event of its own.
                world->Step(3);
                break;
        }
        if (c.logged) expected.push_back(c.logged);
        EXPECT_EQ(source->isPlaying(), c.playing) << "step " << i;
        EXPECT_EQ(source->isPaused(), c.paused) << "step " << i;
        EXPECT_EQ(Events(*backend, "Speaker"), expected) << "step " << i;
        // For the backend a paused voice does not count as playing either, so the same column
        // serves both.
        EXPECT_EQ(backend->IsPlaying("beep"), c.playing) << "step " << i;
    }
}

// The position moves by 1/60 s a frame: 6 frames give 0.1 s, 6 paused frames add nothing, and one
// more after resuming gives 7/60 s.
TEST_F(AudioTest, PauseKeepsThePositionStopAndRestartRewind) {
    source->Play();
    world->Step(6);
    const float at = source->time();
    EXPECT_NEAR(at, 6.0f / 60.0f, 1e-4f);
    source->Pause();
    world->Step(6);
    // Compared exactly, since a paused position must not be touched at all.
    EXPECT_EQ(source->time(), at) << "a paused source does not advance";
    source->UnPause();
    world->Step(1);
    EXPECT_NEAR(source->time(), 7.0f / 60.0f, 1e-4f);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "Play on a playing source restarts it";
    // Moves the position off zero first, so that the zero after Stop shows a rewind.
    world->Step(2);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
}

// The frames needed are the clip's length times 60 divided by the pitch: 0.2 s takes 12 frames at
// pitch 1 and 6 at pitch 2. The upper bound allows one frame more for rounding near the end.
TEST_F(AudioTest, NonLoopingClipStopsAtItsEnd) {
    struct Case {
        const char* name;
        float pitch;
        float timeScale;
        int minFrames, maxFrames;  // 0.2 s clip at 60 frames per second
    };
    const Case cases[] = {
        {"normal", 1.0f, 1.0f, 12, 13},
        {"double pitch", 2.0f, 1.0f, 6, 7},
        {"slow motion does not slow audio", 1.0f, 0.2f, 12, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        source->SetPitch(c.pitch);
        // The cases share one source and backend; without this the End count and the last log
        // entry could come from an earlier case.
        backend->ClearLog();
        source->Play();
        // Read before any stepping. If it is 10 and the source stops on the 12th step, the end
        // must be logged with frame 22.
        const std::int64_t startFrame = Time::frameCount();
        const int frames = FramesUntilStopped(60);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        // Reaching the end rewinds the source, just as Stop does.
        EXPECT_EQ(source->time(), 0.0f);
        EXPECT_FALSE(backend->IsPlaying("beep"));
        // Fatal on failure, and it guarantees the log is not empty before back() is read.
        ASSERT_EQ(backend->Count(AudioEvent::End, "beep"), 1);
        EXPECT_EQ(backend->log().back().frame, startFrame + frames) << "the end is logged in the frame it happens";
        EXPECT_EQ(backend->Count(AudioEvent::Stop), 0) << "an end is not a stop";
    }
    // The scale is set by a static call, not on this world, so the last case's 0.2 is put back
    // here.
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
    source->SetLoop(true);
    source->Play();
    world->Step(45);  // 0.75 s of a 0.2 s clip
    EXPECT_TRUE(source->isPlaying());
    // 0.75 s is three full rounds of 0.2 s and 0.15 s of the fourth. A wrap is not an end, so no
    // End event is logged.
    EXPECT_NEAR(source->time(), 0.15f, 1e-3f);
    EXPECT_EQ(backend->Count(AudioEvent::End), 0);
    ASSERT_NE(backend->voice(source->voiceId()), nullptr);
    EXPECT_TRUE(backend->voice(source->voiceId())->loop);
    source->SetLoop(false);
    // From 0.15 s about 3 frames are left, well inside the limit of 20; a result above 0 rules out
    // the -1 for never stopping.
    EXPECT_GT(FramesUntilStopped(20), 0) << "the clip ends once looping is off";
}

TEST_F(AudioTest, PlayingSetCarriesGainPitchAndNames) {
    source->SetVolume(0.75f);
    source->SetPitch(1.05f);
    source->Play();
    const auto playing = backend->playing();
    // Must hold before element 0 is read below.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].objectName, "Speaker");
    EXPECT_EQ(playing[0].clipName, "beep");
    EXPECT_FLOAT_EQ(playing[0].gain, 0.75f);
    EXPECT_FLOAT_EQ(playing[0].pitch, 1.05f);
    EXPECT_EQ(audio->playingCount(), 1u);
}

// Volume is held to 0..1 and pitch to 0..3; a NaN or infinite value leaves the old one in place.
TEST_F(AudioTest, VolumeAndPitchAreClampedAndNonNumbersIgnored) {
    struct Case {
        float volumeIn, volumeOut, pitchIn, pitchOut;
    };
    const Case cases[] = {{0.5f, 0.5f, 0.9f, 0.9f}, {2.0f, 1.0f, 5.0f, 3.0f}, {-1.0f, 0.0f, -2.0f, 0.0f}};
    for (const Case& c : cases) {
        source->SetVolume(c.volumeIn);
        source->SetPitch(c.pitchIn);
        EXPECT_EQ(source->volume(), c.volumeOut);
        EXPECT_EQ(source->pitch(), c.pitchOut);
        // The source was never played, yet it has a voice, and a volume change reaches that voice
        // without a step.
        EXPECT_EQ(backend->voice(source->voiceId())->gain, c.volumeOut);
    }
    // Differs from the 0 left by the table, so the check below can tell a kept value from a reset
    // one.
    source->SetVolume(0.3f);
    source->SetVolume(std::nanf(""));
    source->SetPitch(std::numeric_limits<float>::infinity());
    EXPECT_EQ(source->volume(), 0.3f);
    // The 0 comes from the last table row, where -2 was clamped; a new last row would change this
    // expectation.
    EXPECT_EQ(source->pitch(), 0.0f);
    // Two bad values were passed, one to each setter, yet only one line is logged.
    EXPECT_EQ(world->log().Count("AudioSource on 'Speaker'"), 1) << "one warning per source";
}

// The listener's gain is kept apart from the voices: it drops to 0 when nobody listens, while the
// sources play on.
TEST_F(AudioTest, ListenerDecidesTheOutputGain) {
    EXPECT_EQ(backend->listenerGain(), 1.0f);
    source->Play();
    listener->SetEnabled(false);
    EXPECT_EQ(backend->listenerGain(), 0.0f);
    EXPECT_EQ(audio->listenerGain(), 0.0f);
    world->Step(2);
    EXPECT_TRUE(source->isPlaying()) << "sources keep running while unheard";
    listener->SetEnabled(true);
    EXPECT_EQ(backend->listenerGain(), 1.0f);
    listener->gameObject().SetActive(false);
    EXPECT_EQ(backend->listenerGain(), 0.0f) << "an inactive listener hears nothing either";
    listener->gameObject().SetActive(true);
    EXPECT_EQ(backend->listenerGain(), 1.0f);
    // The step after this lets the destruction take effect; listener must not be used from here
    // on.
    Destroy(&listener->gameObject());
    world->Step();
    EXPECT_EQ(backend->listenerGain(), 0.0f);
    // The logged values run 1, 0, 1, 0, 1, 0: disabled, enabled, deactivated, activated,
    // destroyed. Frames without a change log nothing.
    EXPECT_EQ(backend->Count(AudioEvent::ListenerGain), 6) << "1 at start, then five changes";
}

TEST(AudioListener, NoListenerMeansSilence) {
    AudioSource* source = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        source = s.Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(AudioClipGenerator::Tone("beep", 440.0f, 1.0f));
    });
    // WithScene has already run the callback when it returns, so source is set here.
    source->Play();
    auto* backend = world->engine().GetSystem<AudioSystem>().nullBackend();
    EXPECT_EQ(backend->listenerGain(), 0.0f);
    EXPECT_TRUE(backend->IsPlaying("beep"));
}

// Deactivating counts as a stop, not a pause: the log gets a stop event and nothing resumes later.
TEST_F(AudioTest, DeactivatingTheObjectStopsTheSource) {
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(backend->IsPlaying("beep"));
    EXPECT_EQ(Events(*backend, "Speaker"), (std::vector<std::string>{"play beep", "stop beep"}));

    // Called twice to show that the refusal is logged only once.
    source->Play();
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "an inactive source cannot play";
    EXPECT_EQ(world->log().Count("cannot play while disabled or inactive"), 1);

    // playOnAwake is left at its default here; with it on, activation does start the source, as
    // the next test shows.
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying()) << "activation alone does not play";
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, DisablingTheComponentStopsItAndPlayOnAwakeRestartsIt) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Set while the component is disabled, so it is the enabling that reads it.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "an enabled play-on-awake source starts (the bar's sweep sound)";
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // One from the explicit Play, one from enabling the component, one from activating the object.
    EXPECT_EQ(backend->Count(AudioEvent::Play, "beep"), 3);
}

// The flag and clip are set after AddComponent returns, so the automatic start has to come later
// than the component's creation. It has happened by the time WithScene returns.
TEST(AudioSource, PlayOnAwakeStartsWithTheSceneBuild) {
    AudioSource* ambient = nullptr;
    auto other = TestWorld::WithScene([&](Scene& s) {
        ambient = s.Create("Crowd")->AddComponent<AudioSource>();
        ambient->SetClip(AudioClipGenerator::Tone("crowd", 200.0f, 1.0f));
        ambient->playOnAwake = true;
        ambient->SetLoop(true);
        auto* silent = s.Create("Silent")->AddComponent<AudioSource>();
        silent->SetClip(AudioClipGenerator::Tone("silent", 200.0f, 1.0f));
    });
    EXPECT_TRUE(ambient->isPlaying());
    auto* b = other->engine().GetSystem<AudioSystem>().nullBackend();
    EXPECT_EQ(b->playing().size(), 1u);
    // Every source has a voice, playing or not, which is why this is 2 while only one plays.
    EXPECT_EQ(b->voiceCount(), 2u);
}

TEST_F(AudioTest, SourcesWithoutAClipOrWithANewClip) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(world->log().Contains("has no clip"));

    source->SetClip(clip);
    source->Play();
    // The differing clip name lets the backend show which clip its voice holds.
    source->SetClip(AudioClipGenerator::Tone("other", 300.0f, 0.5f));
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
    source->Play();
    EXPECT_TRUE(backend->IsPlaying("other"));
}

TEST_F(AudioTest, DestroyingTheSourceRemovesItsVoice) {
    source->Play();
    // Taken before the destruction; the fixture has one source, so both counts go from 1 to 0.
    const std::size_t voices = backend->voiceCount();
    Destroy(&source->gameObject());
    world->Step();
    EXPECT_EQ(backend->voiceCount(), voices - 1);
    EXPECT_EQ(audio->sourceCount(), voices - 1);
    // Destroying a playing source logs a stop. The log is searched by name, since source is no
    // longer valid.
    EXPECT_EQ(Events(*backend, "Speaker"), (std::vector<std::string>{"play beep", "stop beep"}));
    world->Step(30);  // nothing left to advance for it
}

TEST_F(AudioTest, SetTimeMovesThePlayPosition) {
    source->Play();
    source->SetTime(0.15f);
    EXPECT_FLOAT_EQ(source->time(), 0.15f);
    // 0.05 s of the clip is left, which is 3 frames, or 4 with rounding.
    EXPECT_LE(FramesUntilStopped(10), 4);
    // The source has stopped by now, so this also shows that the position can be set while silent:
    // 99 becomes 0.2.
    source->SetTime(99.0f);
    EXPECT_FLOAT_EQ(source->time(), clip->length()) << "clamped into the clip";
}

// One source plays and the other is paused when the backend is swapped, so the new one must be
// told both states along with loop and gain.
TEST_F(AudioTest, ANewBackendLearnsEveryVoice) {
    auto* other = world->scene().Create("Music")->AddComponent<AudioSource>();
    other->SetClip(AudioClipGenerator::Tone("music", 220.0f, 2.0f));
    other->SetLoop(true);
    other->SetVolume(0.4f);
    source->Play();
    other->Play();
    other->Pause();

    LogCapture log;
    // A null backend is refused with a warning and the current one stays in use.
    audio->SetBackend(nullptr);
    EXPECT_TRUE(log.Contains("SetBackend was given no backend"));
    EXPECT_EQ(audio->nullBackend(), backend);

    audio->SetBackend(std::make_unique<NullAudioBackend>());
    NullAudioBackend* fresh = audio->nullBackend();
    // Only the address of the old backend is compared. The new one was made before the old could
    // be released, so the two cannot share an address.
    ASSERT_NE(fresh, backend);
    EXPECT_EQ(fresh->voiceCount(), 2u);
    EXPECT_EQ(fresh->listenerGain(), 1.0f);
    // The paused music has a voice but is not among the playing ones.
    ASSERT_EQ(fresh->playing().size(), 1u);
    EXPECT_EQ(fresh->playing()[0].clipName, "beep");
    const auto* music = fresh->voice(other->voiceId());
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->paused);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->gain, 0.4f);
}

// The game's pause holds the whole output: every source keeps its state and place, nothing
// advances, and a new backend learns the pause before any voice.
TEST_F(AudioTest, APausedGameHoldsTheOutputAndGoesOnFromThere) {
    source->Play();
    world->Step(6);
    const float at = source->time();
    audio->SetPaused(true);
    EXPECT_TRUE(backend->outputPaused());
    // Five times the clip's length: had the clock run, the source would have ended.
    audio->Advance(1.0f);
    EXPECT_EQ(source->time(), at) << "the clock stands still while paused";
    EXPECT_TRUE(source->isPlaying()) << "the source itself is not paused";

    audio->SetBackend(std::make_unique<NullAudioBackend>());
    NullAudioBackend* fresh = audio->nullBackend();
    ASSERT_FALSE(fresh->log().empty());
    EXPECT_EQ(fresh->log().front().event, AudioEvent::OutputPause) << "held before the voices arrive";
    EXPECT_TRUE(fresh->outputPaused());

    audio->SetPaused(false);
    EXPECT_FALSE(fresh->outputPaused());
    // From about 0.1 s this leads to 0.15 s, still short of the clip's end at 0.2 s.
    audio->Advance(0.05f);
    EXPECT_NEAR(source->time(), at + 0.05f, 1e-4f);
    // The new backend saw one when it was installed during the pause and one when the pause was
    // lifted.
    EXPECT_EQ(fresh->Count(AudioEvent::OutputPause), 2);
}

TEST(AudioSource, KeepsPlayingAcrossASceneChangeWhenItsObjectSurvives) {
    BuildList list;
    AudioSource* manager = nullptr;
    AudioSource* level = nullptr;
    list.Add(0, "First", [&](Scene& s) {
        GameObject* o = s.Create("AudioManager");
        manager = o->AddComponent<AudioSource>();
        manager->SetClip(AudioClipGenerator::Tone("threadmill", 100.0f, 1.0f));
        manager->SetLoop(true);
        level = s.Create("LevelSound")->AddComponent<AudioSource>();
        level->SetClip(AudioClipGenerator::Tone("end", 100.0f, 1.0f));
    });
    list.Add(1, "Second", [](Scene& s) { s.Create("Empty"); });
    TestWorld world(std::move(list));
    ASSERT_TRUE(world.Boot(0));
    // Has to come before LoadScene, or the manager would go with the first scene.
    DontDestroyOnLoad(&manager->gameObject());
    manager->Play();
    level->Play();
    world.engine().LoadScene(1);
    // Two frames are far less than the 1 s clips, so "end" falls silent through the scene change,
    // not by running out.
    world.Step(2);
    auto* backend = world.engine().GetSystem<AudioSystem>().nullBackend();
    // The level pointer is stale now, so that source is checked through its clip name.
    EXPECT_TRUE(manager->isPlaying());
    EXPECT_TRUE(backend->IsPlaying("threadmill"));
    EXPECT_FALSE(backend->IsPlaying("end")) << "the level's own sources went with it";
    EXPECT_EQ(backend->voiceCount(), 1u);
}
