#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/OpenAlAudioBackend.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// OpenAL Soft's "null" driver is a working device without a sound card, so these tests play for
// real on CI. The driver list is read once per process, before the first device opens.
std::unique_ptr<OpenAlAudioBackend> OpenDevice() {
    // The last argument replaces a value already set in the environment. It has to come before
    // TryCreate, which may open the process's first device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string why;
    // Either a backend comes back and the reason stays empty, or null comes back with a reason;
    // both outcomes are checked.
    std::unique_ptr<AudioBackend> backend = OpenAlAudioBackend::TryCreate(&why);
    if (!backend) {
        EXPECT_FALSE(why.empty()) << "a missing device comes with a reason";
        return nullptr;
    }
    EXPECT_TRUE(why.empty());
    // The factory returns the base type, but the tests need counters such as naturalEndCount from
    // the concrete class. Releasing and wrapping again keeps a single owner.
    return std::unique_ptr<OpenAlAudioBackend>(static_cast<OpenAlAudioBackend*>(backend.release()));
}

// Calls Update until `done` holds, for at most a few real seconds (the device plays in real time).
bool UpdateUntil(OpenAlAudioBackend& backend, const std::function<bool()>& done) {
    // The limit turns a clip that never ends into a false result instead of a hung test. A steady
    // clock is not disturbed by changes to the system time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < giveUp) {
        backend.Update(0.005f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Lets the device run for `seconds` of real time, updating as a frame loop would.
void UpdateFor(OpenAlAudioBackend& backend, float seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        backend.Update(0.005f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more Update after the last sleep, so the caller's checks see what happened during it.
    backend.Update(0.005f);
}

}  // namespace

TEST(OpenAlAudioBackendTest, AnUnknownDeviceIsRefusedWithItsName) {
    // Set here as well because this test does not use OpenDevice and may be the first in the
    // process to open a device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string why;
    EXPECT_EQ(OpenAlAudioBackend::TryCreateOn("No Such Speaker 42", &why), nullptr);
    EXPECT_NE(why.find("No Such Speaker 42"), std::string::npos) << why;
    EXPECT_EQ(OpenAlAudioBackend::TryCreateOn("No Such Speaker 42", nullptr), nullptr) << "no reason asked for";
}

class OpenAlDeviceTest : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running, so the tests may use backend without a
    // null check.
    void SetUp() override {
        backend = OpenDevice();
        if (!backend) GTEST_SKIP() << "no OpenAL device on this machine";
        // A tenth of a second keeps the waits for a natural end short.
        clip = AudioClipGenerator::Tone("beep", 440.0f, 0.1f);
    }

    // Held by pointer so a test can close and reopen the device or hand it over to an AudioSystem.
    std::unique_ptr<OpenAlAudioBackend> backend;
    // This reference keeps the clip alive for the whole test, and the buffer counts rely on that.
    std::shared_ptr<const AudioClip> clip;
};

TEST_F(OpenAlDeviceTest, PlaysAClipAndReportsItsNaturalEnd) {
    EXPECT_EQ(backend->name(), "openal");
    backend->CreateVoice(1, "Speaker");
    backend->SetGain(1, 0.5f);
    backend->Play(1, clip, 0.0f);
    EXPECT_TRUE(backend->IsSounding(1));
    // Stops here on failure, because the second half counts on from this first end.
    ASSERT_TRUE(UpdateUntil(*backend, [&] { return backend->naturalEndCount() == 1; })) << "the clip never ended";
    EXPECT_FALSE(backend->IsSounding(1));

    // Played again from the middle: the same buffer, a second natural end.
    backend->Play(1, clip, 0.05f);
    EXPECT_TRUE(backend->IsSounding(1));
    // The count adds up over the voice's plays, so the second end is awaited as 2.
    EXPECT_TRUE(UpdateUntil(*backend, [&] { return backend->naturalEndCount() == 2; }));
    EXPECT_EQ(backend->bufferCount(), 1u);
}

TEST_F(OpenAlDeviceTest, OneBufferPerClipWhileTheClipLives) {
    auto other = AudioClipGenerator::Tone("boop", 220.0f, 0.1f);
    for (AudioVoiceId v : {1u, 2u, 3u}) backend->CreateVoice(v, "Voice" + std::to_string(v));
    backend->Play(1, clip, 0.0f);
    backend->Play(2, clip, 0.0f);
    backend->Play(3, other, 0.0f);
    EXPECT_EQ(backend->voiceCount(), 3u);
    EXPECT_EQ(backend->bufferCount(), 2u) << "two voices on one clip share its buffer";

    backend->Stop(3);
    // Drops the last reference the test holds, after voice 3 has been stopped. The buffer count is
    // read only after the next Update.
    other.reset();
    backend->Update(0.0f);
    EXPECT_EQ(backend->bufferCount(), 1u) << "a clip nobody holds frees its buffer";

    // Buffers follow the clip and not the voices: with both of its voices gone, the clip's buffer
    // must remain.
    backend->DestroyVoice(1);
    backend->DestroyVoice(2);
    EXPECT_EQ(backend->voiceCount(), 1u);
    backend->Update(0.0f);
    EXPECT_EQ(backend->bufferCount(), 1u) << "the test still holds the clip";
}

TEST_F(OpenAlDeviceTest, HeldOrStoppedVoicesDoNotEndByThemselves) {
    struct Case {
        const char* what;
        std::function<void(OpenAlAudioBackend&)> hold;
        std::function<void(OpenAlAudioBackend&)> release;  // null: the voice stays silent
    };
    const Case cases[] = {
        {"paused", [](OpenAlAudioBackend& b) { b.Pause(1); }, [](OpenAlAudioBackend& b) { b.Resume(1); }},
        {"pitch 0", [](OpenAlAudioBackend& b) { b.SetPitch(1, 0.0f); },
         [](OpenAlAudioBackend& b) { b.SetPitch(1, 1.0f); }},
        {"output paused", [](OpenAlAudioBackend& b) { b.SetOutputPaused(true); },
         [](OpenAlAudioBackend& b) { b.SetOutputPaused(false); }},
        {"started while the output is paused",
         [](OpenAlAudioBackend& b) {
             b.SetOutputPaused(true);
             b.Play(1, nullptr, 0.0f);
             b.Play(1, AudioClipGenerator::Tone("beep", 440.0f, 0.1f), 0.0f);
         },
         [](OpenAlAudioBackend& b) { b.SetOutputPaused(false); }},
        {"stopped", [](OpenAlAudioBackend& b) { b.Stop(1); }, nullptr},
        {"stopped while paused",
         [](OpenAlAudioBackend& b) {
             b.Pause(1);
             b.Stop(1);
         },
         [](OpenAlAudioBackend& b) { b.Resume(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend = nullptr;  // one device at a time
        backend = OpenDevice();
        ASSERT_NE(backend, nullptr);
        backend->CreateVoice(1, "Speaker");
        backend->Play(1, clip, 0.0f);
        c.hold(*backend);
        EXPECT_FALSE(backend->IsSounding(1));
        UpdateFor(*backend, 2.0f * clip->length());
        EXPECT_EQ(backend->naturalEndCount(), 0u) << "nothing plays while held";
        if (!c.release) continue;
        c.release(*backend);
        const bool resumes = std::string(c.what) != "stopped while paused";
        EXPECT_EQ(backend->IsSounding(1), resumes);
        if (resumes) {
            EXPECT_TRUE(UpdateUntil(*backend, [&] { return backend->naturalEndCount() == 1; }));
        }
    }
}

// A paused output holds each voice at its place, and it goes on from there.
TEST_F(OpenAlDeviceTest, APausedOutputResumesWhereItStopped) {
    backend->CreateVoice(1, "Music");
    backend->Play(1, AudioClipGenerator::Tone("music", 220.0f, 3.0f), 0.0f);
    ASSERT_TRUE(UpdateUntil(*backend, [&] { return backend->DeviceOffset(1) > 0.2f; }));
    backend->SetOutputPaused(true);
    const float held = backend->DeviceOffset(1);
    UpdateFor(*backend, 1.0f);
    EXPECT_FLOAT_EQ(backend->DeviceOffset(1), held);
    EXPECT_FALSE(backend->IsSounding(1));

    backend->SetOutputPaused(false);
    EXPECT_TRUE(backend->IsSounding(1));
    ASSERT_TRUE(UpdateUntil(*backend, [&] { return backend->DeviceOffset(1) > held; }));
    EXPECT_LT(backend->DeviceOffset(1), held + 0.8f) << "from where it stopped, not where it would be by now";
}

TEST_F(OpenAlDeviceTest, LoopingKeepsSoundingAndSeekMovesTheEndCloser) {
    backend->CreateVoice(1, "Loop");
    backend->SetLoop(1, true);
    backend->Play(1, clip, 0.0f);
    // Three clip lengths take the loop past its end more than once, and wrapping round must not
    // count as a natural end.
    UpdateFor(*backend, 3.0f * clip->length());
    EXPECT_TRUE(backend->IsSounding(1));
    EXPECT_EQ(backend->naturalEndCount(), 0u);

    backend->SetLoop(1, false);
    // Leaves 0.01 s of the 0.1 s clip. Looping was switched off first, so reaching the end now
    // counts.
    backend->Seek(1, 0.09f);
    EXPECT_TRUE(UpdateUntil(*backend, [&] { return backend->naturalEndCount() == 1; }));
}

TEST_F(OpenAlDeviceTest, BadInputIsIgnoredWithoutHarm) {
    // Unknown voices, empty and missing clips, offsets past the end, non-finite settings.
    backend->Play(99, clip, 0.0f);
    // Voice 99 was never created, so these calls have nothing to act on and must simply return.
    backend->Pause(99);
    backend->Seek(99, 0.0f);
    backend->SetGain(99, 0.5f);
    backend->DestroyVoice(99);
    backend->CreateVoice(1, "Speaker");
    backend->Play(1, nullptr, 0.0f);
    EXPECT_FALSE(backend->IsSounding(1));
    // A clip object with no samples must behave like the null clip above and play nothing.
    backend->Play(1, std::make_shared<AudioClip>("empty", 22050, std::vector<float>{}), 0.0f);
    EXPECT_FALSE(backend->IsSounding(1));
    backend->Play(1, clip, 5.0f);
    EXPECT_FALSE(backend->IsSounding(1)) << "an offset past the end plays nothing";
    backend->Play(1, std::make_shared<AudioClip>("wild", 22050, std::vector<float>{NAN, 3.0f, -INFINITY}), 0.0f);
    EXPECT_TRUE(backend->IsSounding(1)) << "out-of-range samples are clamped, not refused";
    // Neither a NaN gain nor an infinite pitch may silence the voice.
    backend->SetGain(1, NAN);
    backend->SetPitch(1, INFINITY);
    EXPECT_TRUE(backend->IsSounding(1));

    // 2.0 comes out as 1.0, the top of the range, and NaN leaves that value alone. 0.0 is a valid
    // gain and is taken as given.
    backend->SetListenerGain(2.0f);
    EXPECT_FLOAT_EQ(backend->listenerGain(), 1.0f);
    backend->SetListenerGain(NAN);
    EXPECT_FLOAT_EQ(backend->listenerGain(), 1.0f);
    backend->SetListenerGain(0.0f);
    EXPECT_FLOAT_EQ(backend->listenerGain(), 0.0f);
}

TEST_F(OpenAlDeviceTest, TheAudioSystemMirrorsItsSourcesOntoTheDevice) {
    AudioSource* playing = nullptr;
    AudioSource* paused = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        playing = s.Create("Music")->AddComponent<AudioSource>();
        // Two seconds long, so the music should still be playing when the device is checked.
        playing->SetClip(AudioClipGenerator::Tone("music", 330.0f, 2.0f));
        paused = s.Create("Jingle")->AddComponent<AudioSource>();
        paused->SetClip(clip);
        s.Create("Main Camera")->AddComponent<AudioListener>();
    });
    // Both sources get their state before the device is attached, so SetBackend has to carry over
    // what is already playing or paused.
    playing->Play();
    paused->Play();
    paused->Pause();
    world->Step();

    // Taken before the move below, which empties backend and passes ownership to the audio system.
    // The pointer is good while the world keeps that backend.
    OpenAlAudioBackend* device = backend.get();
    AudioSystem& audio = world->engine().GetSystem<AudioSystem>();
    audio.SetBackend(std::move(backend));
    EXPECT_EQ(&audio.backend(), device);
    EXPECT_EQ(device->voiceCount(), 2u);
    EXPECT_TRUE(device->IsSounding(playing->voiceId())) << "a playing source keeps playing on the device";
    EXPECT_FALSE(device->IsSounding(paused->voiceId()));
    EXPECT_FLOAT_EQ(device->listenerGain(), 1.0f);

    // No Step lies between these calls and their checks: a source must pass its changes to the
    // device at once.
    paused->UnPause();
    EXPECT_TRUE(device->IsSounding(paused->voiceId()));
    playing->Stop();
    EXPECT_FALSE(device->IsSounding(playing->voiceId()));
    world->Step();
}

namespace {

struct StereoLevels {
    float left, right;  // RMS of each channel
};

StereoLevels Levels(const std::vector<float>& interleaved) {
    double left = 0.0, right = 0.0;
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        left += static_cast<double>(interleaved[i]) * interleaved[i];
        right += static_cast<double>(interleaved[i + 1]) * interleaved[i + 1];
    }
    const double frames = static_cast<double>(interleaved.size() / 2);
    return {static_cast<float>(std::sqrt(left / frames)), static_cast<float>(std::sqrt(right / frames))};
}

float Db(float ratio) { return 20.0f * std::log10(ratio); }

}  // namespace

// Heard through a device that mixes into memory: a mono clip panned to one side is louder in
// that side's channel, a centred one the same in both, and the level overall stays about the same.
TEST(OpenAlLoopbackTest, APannedVoiceIsLouderOnItsSideAndACentredOneIsEven) {
    constexpr int kRate = 44100;
    std::string why;
    std::unique_ptr<OpenAlAudioBackend> device = OpenAlAudioBackend::TryCreateLoopback(kRate, &why);
    if (!device) GTEST_SKIP() << why;
    auto clip = AudioClipGenerator::Tone("hum", 440.0f, 1.0f, kRate);
    struct Case {
        float pan;
        float leftOverRightDb;  // at least (or at most, when negative) this much louder on the left
    } const cases[] = {{-0.8f, 6.0f}, {0.0f, 0.0f}, {0.8f, -6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        device->CreateVoice(1, "pickup");
        device->SetPan(1, c.pan);
        device->Play(1, clip, 0.0f);
        device->RenderStereo(kRate / 20);  // past the start's ramp
        const StereoLevels heard = Levels(device->RenderStereo(kRate / 4));
        device->DestroyVoice(1);
        ASSERT_GT(heard.left + heard.right, 0.05f) << "the tone is heard";
        const float difference = Db(heard.left / heard.right);
        if (c.leftOverRightDb > 0.0f) {
            EXPECT_GT(difference, c.leftOverRightDb);
        } else if (c.leftOverRightDb < 0.0f) {
            EXPECT_LT(difference, c.leftOverRightDb);
        } else {
            EXPECT_NEAR(difference, 0.0f, 0.1f);
        }
    }
    EXPECT_TRUE(device->RenderStereo(0).empty());
}
