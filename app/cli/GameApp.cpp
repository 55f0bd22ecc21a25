/*
 * Chooses from the options which job this start does and carries it out. Requests that only print
 * or check something return first, then conflicting options are refused, then replay and balance
 * runs branch off. What remains is a normal game: input script, data folder, lock and store are
 * prepared in that order, and RunFrames plays with a headless or a windowed front end.
 */
#include "app/cli/GameApp.h"

#include <iostream>
#include <string>

#include "app/balance/Balance.h"
#include "app/cli/DataDirectory.h"
#include "app/cli/InstanceLock.h"
#include "app/loop/FrameLoop.h"
#include "app/recording/InputPlayer.h"
#include "app/recording/Recorder.h"
#include "app/recording/Replay.h"
#include "app/window/WindowModule.h"
#include "content/i18n/Languages.h"
#include "content/level/CheckLevels.h"
#include "content/level/LevelPaths.h"
#include "engine/i18n/Locale.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

int RunGame(const Options& o) {
    std::string error;
    if (o.help) {
        std::cout << UsageText();
        return 0;
    }
    if (o.man) {
        std::cout << ManPage();
        return 0;
    }
    if (o.version) {
        std::cout << "bellybash " << BELLYBASH_VERSION << "\n";
        return 0;
    }
    if (o.checkLevels) {
        const std::filesystem::path dir =
            o.checkLevelsDir.empty() ? ShippedLevelsDir() : std::filesystem::path(o.checkLevelsDir);
        return CheckLevels(dir, std::cout, std::cerr);
    }
    // Only a language named in the options can refuse the start; an empty one means the system's
    // language is tried below.
    if (const std::string problem = o.language.empty() ? "" : LanguageProblem(o.language); !problem.empty())
        return Fail("--lang: " + problem);
    // Only a window shows texts: a headless run reads no catalogue and keeps its start quick.
    if (!o.headless) {
        // The system's language when it has a translation, English otherwise; a broken file says so.
        const std::string language = o.language.empty() ? engine::SystemLanguage() : o.language;
        // A system language without a translation is skipped silently, and a catalogue that fails
        // to load only gives a warning, so the game still starts.
        if (!language.empty() && LanguageProblem(language).empty() && !UseLanguage(language, &error))
            engine::Log::Warning(error);
    }
    if (o.headless && !o.screenshotFile.empty()) return Fail("--screenshot needs the window; run without --headless");
    if (o.levels && !o.autoplay && !o.balance)
        return Fail("--levels counts the built-in player's levels; add --autoplay");
    // Replay and balance runs return before the data folder is chosen, so this function takes no
    // lock and opens no store for them.
    if (!o.replayFile.empty()) return RunReplay(o);
    if ((o.runs || !o.balanceOut.empty()) && !o.balance) return Fail("--runs and --out belong to --balance");
    if (o.balance) return RunBalance(o);

    InputScript script;
    // Loaded before the lock and the store, so an unreadable script ends the start early. Without
    // an input file the script stays as constructed.
    if (!o.inputFile.empty() && !LoadInputScript(o.inputFile, &script, &error)) return Fail(error);
    InputPlayer input(std::move(script));

    std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDirectory(&error) : std::filesystem::path(o.dataDir);
    if (dataDir.empty()) return Fail(error);
    // Held until the game is gone, the store's last save included.
    std::unique_ptr<InstanceLock> instanceLock = InstanceLock::Acquire(dataDir, &error);
    if (!instanceLock) return Fail(error);
    // Opened only once the lock is held, so a start refused by the lock never gets as far as the
    // store.
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dataDir, &error);
    if (!store) return Fail(error);
    if (!o.recordFile.empty())
        if (const std::string problem = RecordingTargetProblem(o.recordFile, dataDir); !problem.empty())
            return Fail(problem);

    // With a frame count set, the dump is not done here and the start goes on to RunFrames, which
    // receives the same options.
    if (o.dumpStore && !o.frames) {
        std::cout << store->ToJson() << "\n";
        return 0;
    }
    // The front end stays a local here and is lent to RunFrames by reference, while the store is
    // handed over for good.
    if (o.headless) {
        HeadlessFrontEnd headless;
        return RunFrames(o, headless, std::move(input), dataDir, std::move(store));
    }
    std::unique_ptr<FrontEnd> window = OpenWindowedFrontEnd(o, dataDir, &error);
    if (!window) return Fail(error);
    return RunFrames(o, *window, std::move(input), dataDir, std::move(store));
}
