// The windowed game's sound as it leaves the game, written to a WAV file by OpenAL Soft's wave
// driver, while a player pauses the game with P and goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "tests/app/SpawnedGame.h"
#include "tests/app/VirtualDisplay.h"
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

double SecondsOf(const std::vector<std::int16_t>& samples) {
    return static_cast<double>(samples.size()) / (kRate * kChannels);
}

// Waits until the file holds `seconds` of sound; false when it never does.
bool WaitForSound(const std::string& wav, double seconds) {
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (SecondsOf(WavSamples(wav)) < seconds) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

constexpr double kHeard = -50.0, kSilent = -80.0;

std::vector<double> WindowLevels(const std::vector<std::int16_t>& samples);

// The start of the first second of silence after `from`, waiting up to a minute for it: the
// music has quiet moments of its own, a pause is silent for longer.
std::optional<double> WaitForSilence(const std::string& wav, double from) {
    constexpr std::size_t kWindowsInASecond = 4;
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until) {
        const std::vector<double> levels = WindowLevels(WavSamples(wav));
        std::size_t run = 0;
        for (std::size_t i = static_cast<std::size_t>(from / kWindowSeconds); i < levels.size(); ++i) {
            run = levels[i] < kSilent ? run + 1 : 0;
            if (run == kWindowsInASecond) return static_cast<double>(i + 1 - run) * kWindowSeconds;
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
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

// The music is playing when the player presses P: the sound stops at once, stays silent while
// the game is paused, and comes back when P is pressed again.
TEST(PausedSound, PausingTheWindowedGameSilencesItUntilItGoesOn) {
    if (const std::string missing = VirtualDisplay::MissingTools(true); !missing.empty()) GTEST_SKIP() << missing;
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
    if (!WaitForSound(wav, 0.5)) GTEST_SKIP() << "OpenAL Soft's wave driver wrote no sound here";

    // The music starts about four seconds in; pause well into it, for two seconds of silence.
    auto press = [&](const char* key) {
        EXPECT_EQ(display.Xdo({"windowfocus", window}).exitCode, 0);
        EXPECT_EQ(display.Xdo({"key", "--window", window, key}).exitCode, 0);
    };
    ASSERT_TRUE(WaitForSound(wav, 6.0));
    press("p");
    const double pressedAt = SecondsOf(WavSamples(wav));
    // A loaded machine may take a while to deliver the key: wait for the silence itself.
    const std::optional<double> silentFrom = WaitForSilence(wav, pressedAt);
    ASSERT_TRUE(silentFrom) << "the sound never stopped after P";
    ASSERT_TRUE(WaitForSound(wav, *silentFrom + 3.0));
    // Taken before the key goes out, which the game may take before xdotool returns.
    const double resumedAt = SecondsOf(WavSamples(wav));
    press("p");
    ASSERT_TRUE(WaitForSound(wav, resumedAt + 6.0));
    game.Stop(30s);

    const std::vector<double> levels = WindowLevels(WavSamples(wav));
    auto level = [&](double seconds) { return levels.at(static_cast<std::size_t>(seconds / kWindowSeconds)); };
    EXPECT_GT(level(pressedAt - 1.0), kHeard) << "the music plays before the pause";
    double loudestWhilePaused = -200.0;
    for (double t = *silentFrom; t < resumedAt - kWindowSeconds; t += kWindowSeconds)
        loudestWhilePaused = std::max(loudestWhilePaused, level(t));
    EXPECT_LT(loudestWhilePaused, kSilent) << "sound while paused";
    double loudestAfter = -200.0;
    for (double t = resumedAt; t + kWindowSeconds < resumedAt + 6.0; t += kWindowSeconds)
        loudestAfter = std::max(loudestAfter, level(t));
    EXPECT_GT(loudestAfter, kHeard) << "the music comes back";
}
