#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/cli/Options.h"
#include "app/loop/FrontEnd.h"
#include "app/window/WindowedFrameStats.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/SdlUrlOpener.h"
#include "engine/platform/SdlWindow.h"
#include "engine/store/PlayerSettings.h"

// The windowed game: an SDL2 window drawn with OpenGL, the mouse or a finger as the pointer,
// P, Escape or a controller's Start to pause (Escape first closes a popup) on the level's pause
// card, M to mute (the level says so), F11 or Alt+Enter for fullscreen, F12 for a screenshot;
// the keyboard and game controllers play beside the mouse. Frames take their measured time (at
// most 0.1 s) and are paced to 60 a second.
class WindowedFrontEnd : public FrontEnd {
public:
    // Opens the window and the renderer; null with *error (saying how to run headless) without a display.
    static std::unique_ptr<WindowedFrontEnd> Open(const Options& options, const std::filesystem::path& dataDir,
                                                  std::string* error);
    ~WindowedFrontEnd() override;

    engine::LocalSdkSettings SdkSettings() const override { return {}; }
    std::unique_ptr<engine::UrlOpener> MakeUrlOpener() override { return std::make_unique<engine::SdlUrlOpener>(); }
    void EngineStarted(engine::Engine& game) override;
    void Booted(engine::Engine& game, engine::LocalSdk& sdk) override;
    FramePlan BeginFrame(engine::Engine& game) override;
    bool EndFrame(engine::Engine& game, const FrameCount& count, std::string* error) override;
    void AwaitNextFrame() override;
    void Finished() override;

private:
    using Clock = std::chrono::steady_clock;
    WindowedFrontEnd(const Options& options, std::filesystem::path dataDir, std::unique_ptr<engine::SdlWindow> window,
                     std::filesystem::path settingsFile, engine::PlayerSettings settings);
    void SyncScreen(engine::Engine& game);
    // The card's fullscreen switch moves the window; F11 and Alt+Enter move the switch.
    void SyncFullscreen(engine::PlayerSettings& settings);
    void SaveSettings(const engine::PlayerSettings& settings);
    void SaveRequestedScreenshot(std::int64_t stepped);

    const Options& options_;
    std::filesystem::path dataDir_;
    // settings.ini (empty: kept in memory only, as in a scripted run) and what it holds now.
    std::filesystem::path settingsFile_;
    engine::PlayerSettings saved_;
    bool shownFullscreen_ = false;
    std::unique_ptr<engine::SdlWindow> window_;
    // Draws the music loops while the splash shows; joined (if still drawing) as the window closes.
    std::jthread musicDrawing_;
    engine::FrameRenderer renderer_;
    engine::SdlUrlOpener browser_;
    WindowedFrameStats stats_;
    // A scripted run (--frames) never pauses by itself: nobody is there to bring it back.
    bool interactive_;
    bool paused_ = false;
    bool placeChanged_ = false;
    bool pauseShown_ = false;  // the pause as last shown
    bool cardShown_ = false;   // the level's pause card shows it
    bool screenshotWanted_ = false;
    bool presented_ = false;  // this frame reached the screen (a minimised window draws nothing)
    Clock::time_point frameStart_;
    Clock::time_point lastFrame_;
};
