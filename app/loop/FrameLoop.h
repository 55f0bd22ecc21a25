#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/Options.h"
#include "app/loop/FrontEnd.h"
#include "app/recording/InputPlayer.h"

namespace engine {
class Engine;
class LocalSdk;
class SettingsStore;
}  // namespace engine
class AutoplayRun;
class Recorder;

// The one frame loop of the executable, whichever front end shows it, as a step the front end's
// own loop calls: Start sets up the SDK, starts the engine and boots the first scene; each Step
// feeds the input script and the built-in player, ticks the SDK, steps the engine and hands the
// frame to the front end. The run ends at --frames, when the player closes the window, or once
// --autoplay has played its --levels; Finish then prints the dumps asked for. The desktop calls
// Step in a plain loop (RunFrames); the browser calls it from its animation frames.
class FrameLoop {
public:
    // Null with *exitCode set when the run cannot start (the reason is printed).
    static std::unique_ptr<FrameLoop> Start(const Options& options, FrontEnd& frontEnd, InputPlayer input,
                                            const std::filesystem::path& dataDir,
                                            std::unique_ptr<engine::SettingsStore> store, int* exitCode);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs one frame; false once the run is over, this frame included (Finish says how it ended).
    bool Step();
    // After the last Step: closes the front end and the recording, prints the dumps; returns the
    // process exit code (the failure's when a frame failed, and then nothing more is done).
    int Finish();

    engine::Engine& game() { return *session_; }

private:
    FrameLoop(const Options& options, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store);
    bool Failed(const std::string& message);

    // Forgets the SDK once the engine is gone (members die in reverse order).
    struct ForgetSdk {
        ~ForgetSdk();
    };

    const Options& o_;
    FrontEnd& frontEnd_;
    InputPlayer input_;
    // The SDK outlives the engine: components unsubscribe from it while the last scene is torn down.
    std::unique_ptr<engine::LocalSdk> sdk_;
    ForgetSdk forgetSdk_;
    std::string startRows_;
    std::unique_ptr<engine::Engine> session_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<AutoplayRun> autoplay_;
    std::int64_t frames_ = -1;
    std::int64_t f_ = 0;
    std::int64_t stepped_ = 0;
    std::optional<int> failure_;
};

// Runs the whole loop at once: Start, Step until the run is over, Finish. Returns the process
// exit code.
int RunFrames(const Options& options, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store);

// Prints "bellybash: <message>" to stderr; returns the failure exit code.
int Fail(const std::string& message);
