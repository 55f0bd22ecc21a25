/*
 * Plays the game in a window from one function that owns everything for the run. It opens the
 * window and the renderer, then sets up the SDK, the engine, the sound and the first scene, and
 * only then enters the frame loop. A full pass polls input, steps the game unless paused,
 * reapplies the mute, draws and presents. The locals are destroyed in reverse order, so the order
 * of their declarations is also the shutdown order.
 */
#include "app/WindowedApp.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/AdPresenter.h"
#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "engine/sdk/DesktopUrlOpener.h"
#include "game/ui/StudioPage.h"
#include "app/SceneDump.h"
#include "app/WindowedFrameStats.h"
#include "engine/core/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/OpenAlAudioBackend.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/UiRenderer.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/sdk/SdkEventPrinter.h"
#include "engine/store/SettingsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// A longer gap is cut to this, so a 2 s stall moves the game on by 0.1 s and not by one huge step.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);  // 60 frames a second
const glm::ivec2 kWindowSize{540, 960};

// Prints the one error line and gives exit code 2, so a caller can return its result directly.
int Fail(const std::string& message) {
    std::cerr << "bellybash: " << message << "\n";
    return 2;
}

// M mutes through the listener gain; the audio system sets that gain only when the listeners
// change, so a muted frame puts it back to 0 after the step.
void ApplyMute(engine::Engine& game, bool muted, bool changed) {
    auto* audio = game.FindSystem<engine::AudioSystem>();
    if (!audio) return;
    if (muted)
        audio->backend().SetListenerGain(0.0f);
    else if (changed)
        audio->backend().SetListenerGain(audio->listenerGain());
}

void DrawPausedNotice(engine::UiRenderer& ui, glm::ivec2 size) {
    const engine::Rect screen{{0.0f, 0.0f}, glm::vec2(size)};
    ui.FillRect(screen, {0.0f, 0.0f, 0.0f, 0.45f});
    ui.DrawText("Paused", screen, 64.0f, {1.0f, 1.0f, 1.0f, 1.0f}, engine::TextAnchor::MiddleCenter);
    const engine::Rect hint{{0.0f, static_cast<float>(size.y) * 0.5f - 90.0f}, {static_cast<float>(size.x), 40.0f}};
    ui.DrawText("P or Escape to go on", hint, 24.0f, {1.0f, 1.0f, 1.0f, 0.85f}, engine::TextAnchor::MiddleCenter);
}

// The number is the count of game steps, so two shots taken in one pause get the same name.
std::string ScreenshotName(const std::filesystem::path& dataDir, std::int64_t frame) {
    return (dataDir / ("screenshot-" + std::to_string(frame) + ".png")).string();
}

}  // namespace

int RunWindowed(const Options& o, InputPlayer input, const std::filesystem::path& dataDir,
                std::unique_ptr<engine::SettingsStore> store) {
    if (!o.screenshotFile.empty() && !o.frames) return Fail("--screenshot needs --frames N (the frame to save)");
    // Made first, so the time to the first frame covers opening the window and booting too.
    WindowedFrameStats stats;

    std::string error;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open("Belly Bash", kWindowSize, &error);
    if (!window)
        return Fail("cannot open the game window: " + error + "; to play without one run `bellybash --headless ...`");
    engine::FrameRenderer renderer;
    if (!renderer.valid()) return Fail("the OpenGL renderer did not start (see the log above)");

    // The SDK outlives the engine: components unsubscribe from it while the last scene is torn down.
    engine::LocalSdk sdk(SdkSettingsFor(o), dataDir);
    engine::PublisherSdk::SetCurrent(&sdk);
    if (o.printEvents) sdk.AddEventSink(engine::SdkEventPrinter(std::cout));
    // The studio page button opens the desktop's browser (http(s) only, no shell).
    engine::DesktopUrlOpener browser;
    StudioPage::SetOpener(&browser);
    // Clears the opener on every later return path. It is declared after the browser and before
    // the engine, so the engine goes first, then the pointer is cleared, then the browser is
    // destroyed.
    struct ForgetOpener {
        ~ForgetOpener() { StudioPage::SetOpener(nullptr); }
    } forgetOpener;

    std::unique_ptr<engine::Engine> session = MakeGameEngine(o, std::move(store));
    engine::Engine& game = *session;
    // A minimised window has no pixels; the layout keeps the last real size meanwhile.
    auto syncScreen = [&] {
        if (window->drawableSize().x <= 0 || window->drawableSize().y <= 0) return;
        game.screen().width = window->drawableSize().x;
        game.screen().height = window->drawableSize().y;
    };
    // Set before the first scene boots, so its layout starts from the window's real size.
    syncScreen();
    // Sound is a bonus: without a device the game plays silently on the null backend.
    std::string why;
    if (std::unique_ptr<engine::AudioBackend> device = engine::OpenAlAudioBackend::TryCreate(&why))
        game.GetSystem<engine::AudioSystem>().SetBackend(std::move(device));
    else
        std::cerr << "bellybash: no sound (" << why << "); playing silently\n";
    if (!BootFirstScene(game, o, &error)) return Fail(error);
    InstallAdPresenter(game, sdk);

    AutoplayRun autoplay(o);

    // A scripted run (--frames) never pauses by itself: nobody is there to bring it back.
    const bool interactive = !o.frames;
    // -1 stands for no limit in the loop condition and can never equal f + 1.
    const std::int64_t frames = o.frames.value_or(-1);
    bool paused = false;
    bool muted = false;
    std::int64_t stepped = 0;
    Clock::time_point last = Clock::now();
    // f counts passes of the loop, paused and minimised ones included, while stepped counts only
    // the frames in which the game advanced.
    for (std::int64_t f = 0; frames < 0 || f < frames; ++f) {
        const Clock::time_point frameStart = Clock::now();
        stats.FrameStarted();
        const engine::WindowActions actions = window->Poll(game.input(), paused);
        if (actions.quit) break;
        if (autoplay.Done()) break;
        if (actions.togglePause) paused = !paused;
        // Focus loss is applied after the key, so it wins when both come in one frame.
        if (actions.focusLost && interactive) paused = true;
        if (actions.toggleMute) muted = !muted;

        const float dt = std::min(kMaxFrameSeconds, std::chrono::duration<float>(frameStart - last).count());
        // Moved on in paused frames too; otherwise the first step after a pause would get the
        // whole pause, cut to 0.1 s.
        last = frameStart;
        syncScreen();
        if (!paused) {
            // Scripted input goes by game steps, counted from 1, so a pause does not shift it.
            if (!input.Apply(game, stepped + 1, &error)) return Fail(error);
            autoplay.BeforeFrame(game);
            sdk.Tick(dt);
            game.Step(dt);
            ++stepped;
        }
        // Runs after the step, which may have set the gain again, and in paused frames too, so M
        // works during a pause.
        ApplyMute(game, muted, actions.toggleMute);

        const glm::ivec2 size = window->drawableSize();
        if (size.x <= 0 || size.y <= 0) {
            std::this_thread::sleep_until(frameStart + kFramePeriod);
            continue;
        }
        renderer.Draw(game, size, [&](engine::UiRenderer& ui) {
            if (paused) DrawPausedNotice(ui, size);
        });
        if (actions.screenshot) {
            const std::string path = ScreenshotName(dataDir, stepped);
            if (engine::SaveScreenshot(path, size.x, size.y, &error))
                std::cerr << "bellybash: saved " << path << "\n";
            else
                std::cerr << "bellybash: " << error << "\n";
        }
        // With --frames 60 the shot is taken at f = 59. A failure here ends the run with exit code
        // 2, while a failed F12 shot is only reported.
        if (!o.screenshotFile.empty() && f + 1 == frames && !engine::SaveScreenshot(o.screenshotFile, size.x, size.y, &error))
            return Fail(error);
        window->Present();
        stats.FrameShown();
        // Vsync on a 60 Hz screen already waited; without it (Xvfb, a faster screen) wait here.
        if (Clock::now() - frameStart < kFramePeriod * 9 / 10) std::this_thread::sleep_until(frameStart + kFramePeriod);
    }

    if (o.dumpScene) std::cout << DumpSceneJson(game) << "\n";
    if (o.dumpStore) {
        game.store().CommitFrame();
        std::cout << game.store().ToJson() << "\n";
    }
    if (WindowedFrameStats::Wanted()) std::cerr << stats.Summary() << "\n";
    return 0;
}
