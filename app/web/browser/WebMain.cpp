// The game in a page: the page (web/page.js) has loaded the files, the saved progress and the
// progress lock; this runs the same frame loop as the desktop, one step per animation frame of
// the browser, until the run is over.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/ErrorLine.h"
#include "app/cli/Options.h"
#include "app/loop/FrameLoop.h"
#include "app/web/PageOptions.h"
#include "app/web/browser/PageBridge.h"
#include "app/window/WindowedFrontEnd.h"
#include "content/i18n/Languages.h"
#include "engine/i18n/Locale.h"
#include "engine/log/Log.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/store/SettingsStore.h"

namespace {

// Everything a run holds, alive from main's return to the last frame (the browser calls the steps).
struct PageRun {
    Options options;
    std::unique_ptr<WindowedFrontEnd> frontEnd;
    std::unique_ptr<FrameLoop> loop;
    bool levelEnded = false;
    bool levelStarted = false;
};

PageRun* run = nullptr;

void EndRun(int exitCode) {
    emscripten_cancel_main_loop();
    // The engine commits the store durably as it goes; then the files go to the browser's storage.
    // The window stays, showing the last frame.
    run->loop.reset();
    PageBridge::SaveProgress();
    PageBridge::GameEnded(exitCode);
}

void StepFrame() {
    const double started = emscripten_get_now();
    const bool goesOn = run->loop->Step();
    PageBridge::FrameDone(emscripten_get_now() - started);
    if (!goesOn) return EndRun(run->loop->Finish());
    // A level's outcome is committed to the store by the end of its frame: keep it at once.
    if (run->levelEnded) {
        run->levelEnded = false;
        PageBridge::SaveProgress();
    }
    // The level's start screen was laid out and drawn in this frame.
    if (run->levelStarted) {
        run->levelStarted = false;
        PageBridge::StartScreenShown();
    }
}

int Refuse(const std::string& message) {
    const int code = FailWithLine(message);
    PageBridge::GameEnded(code);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Refuse(parsed.error);
    if (parsed.options.help || parsed.options.version) {
        std::cout << (parsed.options.help ? std::string(UsageText()) : "bellybash " BELLYBASH_VERSION "\n");
        PageBridge::GameEnded(0);
        return 0;
    }
    if (std::string refused = RefusedInPage(parsed.options); !refused.empty()) return Refuse(refused);
    const std::string& asked = parsed.options.language;
    if (const std::string problem = asked.empty() ? "" : LanguageProblem(asked); !problem.empty())
        return Refuse("--lang: " + problem);
    // The browser's language (emscripten puts it in LANG) when it has a translation, English otherwise.
    std::string error;
    if (const std::string language = asked.empty() ? engine::SystemLanguage() : asked;
        !language.empty() && LanguageProblem(language).empty() && !UseLanguage(language, &error))
        engine::Log::Warning(error);

    run = new PageRun{parsed.options, nullptr, nullptr};
    Options& o = run->options;
    // The page has fitted the canvas to the screen; the window takes its size.
    const glm::ivec2 canvas = PageBridge::CanvasSize();
    o.windowSize = std::pair{canvas.x, canvas.y};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(PageBridge::kDataDir, &error);
    if (!store) return Refuse(error);
    // Screenshots (F12) stay in the page's memory, out of the saved progress.
    run->frontEnd = WindowedFrontEnd::Open(o, "/tmp", &error);
    if (!run->frontEnd) return Refuse(error);
    int exitCode = 0;
    // No analytics file: it would only grow in the browser's storage, rewritten whole at every save.
    run->loop = FrameLoop::Start(o, *run->frontEnd, InputPlayer({}), {}, std::move(store), &exitCode);
    if (!run->loop) {
        PageBridge::GameEnded(exitCode);
        return exitCode;
    }
    engine::PublisherSdk::Current()->AddEventSink([](const engine::SdkEvent& e) {
        if (e.name == "missionCompleted" || e.name == "missionFailed") run->levelEnded = true;
        if (e.name == "missionStarted") run->levelStarted = true;
    });
    // 0 frames a second: the browser's animation frames; main returns and the page lives on.
    emscripten_set_main_loop(StepFrame, 0, false);
    return 0;
}
