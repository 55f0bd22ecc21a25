// The windowed game's sound as it leaves the game, written to a WAV file by OpenAL Soft's wave
// driver, while a player pauses the game with P and goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/app/SpawnedGame.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kWindowSeconds = 0.25;

// The samples of a 16-bit WAV file the driver may still be writing (its sizes not yet final).
std::vector<std::int16_t> WavSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 12;
    while (at + 8 <= bytes.size() && bytes.compare(at, 4, "data") != 0) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        at += 8 + size + (size & 1);
    }
    if (at + 8 > bytes.size()) return {};
    std::vector<std::int16_t> samples((bytes.size() - at - 8) / 2);
    std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
    return samples;
}

// Loudness of each quarter second, in dB below full scale (-200 for digital silence).
std::vector<double> WindowLevels(const std::vector<std::int16_t>& samples) {
    const std::size_t window = static_cast<std::size_t>(kRate * kWindowSeconds) * kChannels;
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / static_cast<double>(window)) / 32768.0;
        levels.push_back(rms > 0.0 ? 20.0 * std::log10(rms) : -200.0);
    }
    return levels;
}

constexpr double kHeard = -50.0;
constexpr double kSilent = -80.0;

using SoundSoFar = std::function<bool(const std::vector<double>& levels)>;

// Waits until the file's sound so far meets `done`; false when it never does within a minute.
bool WaitForSound(const std::string& wav, const SoundSoFar& done) {
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (!done(WindowLevels(WavSamples(wav)))) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The file holds `seconds` more sound than it does now.
SoundSoFar Grown(const std::string& wav, double seconds) {
    const std::size_t want = WindowLevels(WavSamples(wav)).size() + static_cast<std::size_t>(seconds / kWindowSeconds);
    return [want](const std::vector<double>& levels) { return levels.size() >= want; };
}

// Sets an environment variable for the games this test starts, and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string old_;
};

}  // namespace

// The music is playing when the player presses P: the sound stops, stays silent while the game
// is paused, and comes back when P is pressed again.
TEST(PausedSound, PausingTheWindowedGameSilencesItUntilItGoesOn) {
    SKIP_OR_FAIL_WITHOUT_TOOL(VirtualDisplay::MissingTools(true));
    VirtualDisplay display(540, 960);
    ASSERT_TRUE(display.started()) << "the virtual X server did not start";
    const std::string dir = MakeTempFolder();
    const std::string wav = dir + "/out.wav";
    std::ofstream(dir + "/openal.conf") << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = " << kRate
                                        << "\nsample-type = int16\n[wave]\nfile = " << wav << "\n";
    ScopedEnv conf("ALSOFT_CONF", dir + "/openal.conf");
    ScopedEnv drivers("ALSOFT_DRIVERS", "wave");
    SpawnedGame game({"--window", "540x960", "--data-dir", dir + "/data"}, SpawnedGame::Output::Discard,
                     dir + "/err.txt");
    const std::string window = display.WaitForWindow("Belly Bash", 60);
    ASSERT_FALSE(window.empty()) << "the window never showed";
    if (!WaitForSound(wav, [](const auto& levels) { return levels.size() >= 2; }))
        GTEST_SKIP() << "OpenAL Soft's wave driver wrote no sound here";

    auto press = [&](const char* key) {
        EXPECT_EQ(display.Xdo({"windowfocus", window}).exitCode, 0);
        EXPECT_EQ(display.Xdo({"key", "--window", window, key}).exitCode, 0);
    };
    // The music starts a few seconds in; the game is then paused for three seconds of sound.
    ASSERT_TRUE(WaitForSound(wav, [](const auto& levels) { return !levels.empty() && levels.back() > kHeard; }))
        << "the music never started";
    press("p");
    // A loaded machine may take a while to deliver the key: the pause counts from its silence.
    ASSERT_TRUE(WaitForSound(wav, [](const auto& levels) { return !levels.empty() && levels.back() < kSilent; }))
        << "the sound never stopped after P";
    ASSERT_TRUE(WaitForSound(wav, Grown(wav, 3.0)));
    press("p");
    ASSERT_TRUE(WaitForSound(wav, Grown(wav, 3.0)));
    game.Stop(30s);

    // The file is written in real time but may lag the game under load, so the pause is looked
    // for in it, not at the moment of the key: a silence after the music started, most of the
    // pause long, and the music after it.
    const std::vector<double> levels = WindowLevels(WavSamples(wav));
    std::size_t musicStart = 0;
    while (musicStart < levels.size() && levels[musicStart] <= kHeard) ++musicStart;
    std::size_t longestSilence = 0, silenceEnd = 0;
    for (std::size_t i = musicStart, run = 0; i < levels.size(); ++i) {
        run = levels[i] < kSilent ? run + 1 : 0;
        if (run > longestSilence) {
            longestSilence = run;
            silenceEnd = i + 1;
        }
    }
    EXPECT_GE(static_cast<double>(longestSilence) * kWindowSeconds, 2.0) << "the sound went on while paused";
    bool heardAfter = false;
    for (std::size_t i = silenceEnd; i < levels.size(); ++i) heardAfter = heardAfter || levels[i] > kHeard;
    EXPECT_TRUE(heardAfter) << "the music comes back";
}
