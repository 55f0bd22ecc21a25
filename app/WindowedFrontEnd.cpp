/*
 * Connects the frame loop to a window, its renderer, sound and the desktop browser. Open creates
 * the window and checks the renderer; after that BeginFrame polls input and decides whether and
 * how far the game steps, and EndFrame applies mute, draws, saves screenshots, presents and waits.
 * The pause, mute and screenshot state set in BeginFrame is what EndFrame acts on, so the two must
 * run in pairs.
 */
#include "app/WindowedFrontEnd.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "app/AdPresenter.h"
#include "app/ErrorLine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/OpenAlAudioBackend.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/UiRenderer.h"
#include "game/ui/StudioPage.h"

namespace {

// After a three second stall the game advances only 0.1 s. The first frame needs this too, since
// its time is measured from the constructor and includes booting.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);  // 60 frames a second
const glm::ivec2 kWindowSize{540, 960};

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

bool HasPixels(glm::ivec2 size) { return size.x > 0 && size.y > 0; }

}  // namespace

// Returns null with the error set on failure. The option check comes first, so a bad command line
// never opens a window.
std::unique_ptr<WindowedFrontEnd> WindowedFrontEnd::Open(const Options& o, const std::filesystem::path& dataDir,
                                                         std::string* error) {
    if (!o.screenshotFile.empty() && !o.frames) {
        *error = "--screenshot needs --frames N (the frame to save)";
        return nullptr;
    }
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open("Belly Bash", kWindowSize, error);
    if (!window) {
        *error = "cannot open the game window: " + *error + "; to play without one run `bellybash --headless ...`";
        return nullptr;
    }
    std::unique_ptr<WindowedFrontEnd> frontEnd(new WindowedFrontEnd(o, dataDir, std::move(window)));
    if (!frontEnd->renderer_.valid()) {
        *error = "the OpenGL renderer did not start (see the log above)";
        return nullptr;
    }
    return frontEnd;
}

WindowedFrontEnd::WindowedFrontEnd(const Options& o, std::filesystem::path dataDir,
                                   std::unique_ptr<engine::SdlWindow> window)
    : options_(o), dataDir_(std::move(dataDir)), window_(std::move(window)), interactive_(!o.frames),
      lastFrame_(Clock::now()) {
    // The studio page button opens the desktop's browser (http(s) only, no shell).
    StudioPage::SetOpener(&browser_);
}

// The body runs before the members are destroyed, so the page is told to forget browser_ while it
// still exists.
WindowedFrontEnd::~WindowedFrontEnd() { StudioPage::SetOpener(nullptr); }

void WindowedFrontEnd::SyncScreen(engine::Engine& game) {
    // A minimised window has no pixels; the layout keeps the last real size meanwhile.
    const glm::ivec2 size = window_->drawableSize();
    if (!HasPixels(size)) return;
    game.screen().width = size.x;
    game.screen().height = size.y;
}

void WindowedFrontEnd::EngineStarted(engine::Engine& game) {
    // Done before the first scene boots, so its layout starts from the real drawable size.
    SyncScreen(game);
    // Sound is a bonus: without a device the game plays silently on the null backend.
    std::string why;
    if (std::unique_ptr<engine::AudioBackend> device = engine::OpenAlAudioBackend::TryCreate(&why))
        game.GetSystem<engine::AudioSystem>().SetBackend(std::move(device));
    else
        std::cerr << "bellybash: no sound (" << why << "); playing silently\n";
}

void WindowedFrontEnd::Booted(engine::Engine& game, engine::LocalSdk& sdk) { InstallAdPresenter(game, sdk); }

FramePlan WindowedFrontEnd::BeginFrame(engine::Engine& game) {
    frameStart_ = Clock::now();
    stats_.FrameStarted();
    const engine::WindowActions actions = window_->Poll(game.input(), paused_);
    FramePlan plan;
    plan.quit = actions.quit;
    if (actions.togglePause) paused_ = !paused_;
    // Checked after the toggle, so losing focus wins over a resume in the same poll. Runs with
    // --frames are not interactive and keep stepping in the background.
    if (actions.focusLost && interactive_) paused_ = true;
    if (actions.toggleMute) muted_ = !muted_;
    muteChanged_ = actions.toggleMute;
    screenshotWanted_ = actions.screenshot;
    plan.step = !paused_;
    plan.seconds = std::min(kMaxFrameSeconds, std::chrono::duration<float>(frameStart_ - lastFrame_).count());
    // Moves on during paused frames as well, so the first step after a pause covers one frame and
    // not the whole pause.
    lastFrame_ = frameStart_;
    SyncScreen(game);
    return plan;
}

bool WindowedFrontEnd::EndFrame(engine::Engine& game, const FrameCount& count, std::string* error) {
    ApplyMute(game, muted_, muteChanged_);
    const glm::ivec2 size = window_->drawableSize();
    if (!HasPixels(size)) {
        // Nothing is presented for a window without pixels, so no vsync would slow the loop; this
        // sleep keeps it from spinning.
        std::this_thread::sleep_until(frameStart_ + kFramePeriod);
        return true;
    }
    renderer_.Draw(game, size, [&](engine::UiRenderer& ui) {
        if (paused_) DrawPausedNotice(ui, size);
    });
    // Both kinds of screenshot come before Present, because the back buffer's contents are
    // undefined after a swap. A failed key-press screenshot only prints a line, while a failed
    // --screenshot ends the run.
    if (screenshotWanted_) SaveRequestedScreenshot(count.stepped);
    if (!options_.screenshotFile.empty() && count.last &&
        !engine::SaveScreenshot(options_.screenshotFile, size.x, size.y, error))
        return false;
    window_->Present();
    stats_.FrameShown();
    WaitForNextFrame();
    return true;
}

void WindowedFrontEnd::SaveRequestedScreenshot(std::int64_t stepped) {
    const glm::ivec2 size = window_->drawableSize();
    // Named by steps, not passes, so shots taken during one pause share a path.
    const std::string path = (dataDir_ / ("screenshot-" + std::to_string(stepped) + ".png")).string();
    std::string error;
    if (engine::SaveScreenshot(path, size.x, size.y, &error))
        std::cerr << "bellybash: saved " << path << "\n";
    else
        FailWithLine(error);
}

// The threshold is 15000 microseconds: a frame 4 ms old sleeps until 16.667 ms after its start,
// while one already 15.5 ms old goes straight on.
void WindowedFrontEnd::WaitForNextFrame() {
    // Vsync on a 60 Hz screen already waited; without it (Xvfb, a faster screen) wait here.
    if (Clock::now() - frameStart_ < kFramePeriod * 9 / 10) std::this_thread::sleep_until(frameStart_ + kFramePeriod);
}

void WindowedFrontEnd::Finished() {
    // Goes to stderr, which keeps the dumps on stdout readable by other programs.
    if (WindowedFrameStats::Wanted()) std::cerr << stats_.Summary() << "\n";
}
