#include "app/window/WindowedFrontEnd.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "app/cli/ErrorLine.h"
#include "app/loop/AdPresenter.h"
#include "app/loop/KeyboardShortcuts.h"
#include "app/window/OverlayTexts.h"
#include "app/window/PauseCard.h"
#include "app/window/WindowedIcon.h"
#include "content/i18n/Languages.h"
#include "content/prefabs/scene/SharedClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Catalogue.h"
#include "engine/platform/OpenAlAudioBackend.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/UiRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/StudioPage.h"

namespace {

constexpr float kMaxFrameSeconds = 0.1f;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);  // 60 frames a second
const glm::ivec2 kWindowSize{540, 960};

void DrawPausedNotice(engine::UiRenderer& ui, glm::ivec2 size, engine::InputKind lastInput) {
    const engine::Rect screen{{0.0f, 0.0f}, glm::vec2(size)};
    ui.FillRect(screen, {0.0f, 0.0f, 0.0f, 0.45f});
    ui.DrawText(engine::Translate(OverlayTexts::paused), screen, 64.0f, {1.0f, 1.0f, 1.0f, 1.0f},
                engine::TextAnchor::MiddleCenter);
    const engine::Rect hint{{0.0f, static_cast<float>(size.y) * 0.5f - 90.0f}, {static_cast<float>(size.x), 40.0f}};
    ui.DrawText(engine::Translate(engine::ForInputKind(lastInput, OverlayTexts::pausedHint, OverlayTexts::pausedHint,
                                                       OverlayTexts::pausedPadHint)),
                hint, 24.0f, {1.0f, 1.0f, 1.0f, 0.85f}, engine::TextAnchor::MiddleCenter);
}

bool HasPixels(glm::ivec2 size) { return size.x > 0 && size.y > 0; }

// Stays while saving fails: the player should know that progress made now may be lost.
void DrawUnsavedNotice(engine::UiRenderer& ui, glm::ivec2 size) {
    const engine::Rect band{{0.0f, static_cast<float>(size.y) - 32.0f}, {static_cast<float>(size.x), 32.0f}};
    ui.FillRect(band, {0.55f, 0.0f, 0.0f, 0.8f});
    ui.DrawText(engine::Translate(OverlayTexts::notSaving), band, 20.0f, {1.0f, 1.0f, 1.0f, 1.0f},
                engine::TextAnchor::MiddleCenter);
}

// Where earlier versions kept the window's place ("x y width height"); read when the settings
// file has none yet, and removed once the settings file holds it.
constexpr const char* kOldPlaceFile = "window-place.txt";

std::optional<engine::SavedWindowPlace> ReadOldPlace(const std::filesystem::path& file) {
    std::ifstream in(file);
    engine::SavedWindowPlace p;
    if (!(in >> p.x >> p.y >> p.width >> p.height)) return std::nullopt;
    if (p.width < 100 || p.height < 100 || p.width > 16384 || p.height > 16384) return std::nullopt;
    return p;
}

// A scripted run (its positions are pixels of the reference screen) plays with the defaults and
// keeps nothing; with --data-dir the settings live in that folder too, so a test never touches
// the player's own.
std::filesystem::path SettingsFileFor(const Options& o, const std::filesystem::path& dataDir) {
    if (!o.inputFile.empty()) return {};
    if (!o.dataDir.empty()) return engine::SettingsFileIn(dataDir);
    const std::filesystem::path folder = engine::DefaultConfigFolder();
    return folder.empty() ? folder : engine::SettingsFileIn(folder);
}

}  // namespace

std::unique_ptr<WindowedFrontEnd> WindowedFrontEnd::Open(const Options& o, const std::filesystem::path& dataDir,
                                                         std::string* error) {
    if (!o.screenshotFile.empty() && !o.frames) {
        *error = "--screenshot needs --frames N (the frame to save)";
        return nullptr;
    }
    // A given size, or a scripted run (its positions are pixels of the reference screen), opens at
    // that size; a player's window fits the display and comes back where it was left.
    const bool scripted = !o.inputFile.empty();
    const glm::ivec2 fixed = o.windowSize ? glm::ivec2(o.windowSize->first, o.windowSize->second) : kWindowSize;
    const std::filesystem::path settingsFile = SettingsFileFor(o, dataDir);
    std::string problem;
    engine::PlayerSettings settings =
        settingsFile.empty() ? engine::PlayerSettings{} : engine::ReadSettingsFile(settingsFile, &problem);
    if (!problem.empty()) std::cerr << "bellybash: " << problem << "\n";
    // The language the settings keep, unless --lang names one.
    if (o.language.empty() && !settings.language.empty()) {
        std::string why = LanguageProblem(settings.language);
        if (why.empty()) UseLanguage(settings.language, &why);  // a broken catalogue leaves English
        if (!why.empty()) std::cerr << "bellybash: " << settingsFile.string() << ": " << why << "\n";
    }
    if (!settingsFile.empty() && !settings.window) settings.window = ReadOldPlace(dataDir / kOldPlaceFile);
    std::optional<engine::WindowPlace> remembered;
    if (settings.window && !scripted && !o.windowSize)
        remembered = engine::WindowPlace{{settings.window->x, settings.window->y},
                                         {settings.window->width, settings.window->height}};
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(
        "Belly Bash", remembered ? &*remembered : nullptr, scripted || o.windowSize ? &fixed : nullptr, error);
    if (!window) {
        *error = "cannot open the game window: " + *error + "; to play without one run `bellybash --headless ...`";
        return nullptr;
    }
    SetWindowIcon(*window);
    // A given size is what the run asked for; otherwise the window comes back fullscreen if it was.
    if (settings.fullscreen && !o.windowSize) window->SetFullscreen(true);
    std::unique_ptr<WindowedFrontEnd> frontEnd(
        new WindowedFrontEnd(o, dataDir, std::move(window), settingsFile, std::move(settings)));
    if (!frontEnd->renderer_.valid()) {
        *error = "the OpenGL renderer did not start (see the log above)";
        return nullptr;
    }
    frontEnd->renderer_.CountPixels(WindowedFrameStats::Wanted());
    return frontEnd;
}

WindowedFrontEnd::WindowedFrontEnd(const Options& o, std::filesystem::path dataDir,
                                   std::unique_ptr<engine::SdlWindow> window, std::filesystem::path settingsFile,
                                   engine::PlayerSettings settings)
    : options_(o),
      dataDir_(std::move(dataDir)),
      settingsFile_(std::move(settingsFile)),
      saved_(std::move(settings)),
      window_(std::move(window)),
      interactive_(!o.frames),
      lastFrame_(Clock::now()) {
    // The studio page button opens its page through SDL (web pages and the game's own only).
    StudioPage::SetOpener(&browser_);
}

WindowedFrontEnd::~WindowedFrontEnd() { StudioPage::SetOpener(nullptr); }

void WindowedFrontEnd::SyncScreen(engine::Engine& game) {
    // A minimised window has no pixels; the layout keeps the last real size meanwhile.
    const glm::ivec2 size = window_->drawableSize();
    if (!HasPixels(size)) return;
    game.screen().width = size.x;
    game.screen().height = size.y;
}

void WindowedFrontEnd::EngineStarted(engine::Engine& game) {
    // Before the first scene: the audio manager reads the volumes as it wakes.
    game.playerSettings() = saved_;
    shownFullscreen_ = window_->fullscreen();
    game.playerSettings().fullscreen = shownFullscreen_;
    SyncScreen(game);
    // Sound is a bonus: without a device the game plays silently on the null backend.
    std::string why;
    if (std::unique_ptr<engine::AudioBackend> device = engine::OpenAlAudioBackend::TryCreate(&why)) {
        game.GetSystem<engine::AudioSystem>().SetBackend(std::move(device));
#ifndef __EMSCRIPTEN__
        // The browser build has no threads; there the loops are drawn as they first play.
        musicDrawing_ = std::jthread(DrawMusicAhead);
#endif
    } else
        std::cerr << "bellybash: no sound (" << why << "); playing silently\n";
}

void WindowedFrontEnd::Booted(engine::Engine& game, engine::LocalSdk& sdk) { InstallAdPresenter(game, sdk); }

FramePlan WindowedFrontEnd::BeginFrame(engine::Engine& game) {
    frameStart_ = Clock::now();
    stats_.FrameStarted();
    const engine::WindowActions actions = window_->Poll(game.input(), paused_);
    FramePlan plan;
    plan.quit = actions.quit;
    // Escape closes the popup on top (the shortcuts do, from the queued key) and pauses otherwise.
    const bool popupOpen = KeyboardShortcuts::PopupClose(game) != nullptr;
    if (actions.togglePause || (actions.escape && (paused_ || !popupOpen)))
        paused_ = !paused_;
    else if (actions.pressedAt && paused_)
        paused_ = !PauseCard::GoesOnAfterPress(*actions.pressedAt);
    if (actions.focusLost && interactive_) paused_ = true;
    // The level's card stands for the pause; a scene without one gets the plain notice.
    if (paused_ != pauseShown_) {
        cardShown_ = PauseCard::Show(paused_) && paused_;
        pauseShown_ = paused_;
    }
    // The sound stands still with the game and goes on from there.
    game.GetSystem<engine::AudioSystem>().SetPaused(paused_);
    SyncFullscreen(game.playerSettings());
    if (actions.moved && !window_->fullscreen()) placeChanged_ = true;
    screenshotWanted_ = actions.screenshot;
    plan.step = !paused_;
    plan.seconds = std::min(kMaxFrameSeconds, std::chrono::duration<float>(frameStart_ - lastFrame_).count());
    lastFrame_ = frameStart_;
    SyncScreen(game);
    return plan;
}

void WindowedFrontEnd::SyncFullscreen(engine::PlayerSettings& settings) {
    if (settings.fullscreen != shownFullscreen_) window_->SetFullscreen(settings.fullscreen);
    settings.fullscreen = shownFullscreen_ = window_->fullscreen();
}

void WindowedFrontEnd::SaveSettings(const engine::PlayerSettings& settings) {
    if (settingsFile_.empty() || settings == saved_) return;
    saved_ = settings;
    std::string error;
    if (!engine::WriteSettingsFile(settingsFile_, saved_, &error)) {
        std::cerr << "bellybash: " << error << "\n";
        settingsFile_.clear();  // said once; the rest of the run keeps them in memory
        return;
    }
    std::error_code ignored;
    if (saved_.window) std::filesystem::remove(dataDir_ / kOldPlaceFile, ignored);
}

bool WindowedFrontEnd::EndFrame(engine::Engine& game, const FrameCount& count, std::string* error) {
    // A volume step or the fullscreen switch is kept at once; the window's place when it closes.
    engine::PlayerSettings now = game.playerSettings();
    now.window = saved_.window;
    SaveSettings(now);
    const glm::ivec2 size = window_->drawableSize();
    presented_ = HasPixels(size);
    if (!presented_) return true;
    renderer_.Draw(game, size, [&](engine::UiRenderer& ui) {
        if (paused_ && !cardShown_) DrawPausedNotice(ui, size, game.input().lastKind());
        if (game.store().savingFails()) DrawUnsavedNotice(ui, size);
    });
    stats_.Counted(renderer_.lastCounts());
    if (screenshotWanted_) SaveRequestedScreenshot(count.stepped);
    if (!options_.screenshotFile.empty() && count.last &&
        !engine::SaveScreenshot(options_.screenshotFile, size.x, size.y, error))
        return false;
    window_->Present();
    stats_.FrameShown();
    return true;
}

void WindowedFrontEnd::SaveRequestedScreenshot(std::int64_t stepped) {
    const glm::ivec2 size = window_->drawableSize();
    const std::string path = (dataDir_ / ("screenshot-" + std::to_string(stepped) + ".png")).string();
    std::string error;
    if (engine::SaveScreenshot(path, size.x, size.y, &error))
        std::cerr << "bellybash: saved " << path << "\n";
    else
        FailWithLine(error);
}

void WindowedFrontEnd::AwaitNextFrame() {
    // Vsync on a 60 Hz screen already waited; without it (Xvfb, a faster screen), or with nothing
    // shown, wait here.
    if (!presented_ || Clock::now() - frameStart_ < kFramePeriod * 9 / 10)
        std::this_thread::sleep_until(frameStart_ + kFramePeriod);
}

void WindowedFrontEnd::Finished() {
    if (placeChanged_ && options_.inputFile.empty() && !options_.windowSize) {
        const engine::WindowPlace p = window_->place();
        engine::PlayerSettings withPlace = saved_;
        withPlace.window = engine::SavedWindowPlace{p.position.x, p.position.y, p.size.x, p.size.y};
        SaveSettings(withPlace);
    }
    if (WindowedFrameStats::Wanted()) std::cerr << stats_.Summary() << "\n";
}
