#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/ErrorLine.h"
#include "app/cli/GameApp.h"
#include "app/cli/Options.h"
#include "app/diagnostics/Diagnostics.h"
#include "app/diagnostics/ErrorBox.h"
#include "app/diagnostics/StateFolder.h"
#include "app/loop/QuitSignals.h"
#include "app/window/WindowModule.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) return FailWithLine(parsed.error);
    const Options& options = parsed.options;
    std::unique_ptr<Diagnostics> diagnostics;
    if (PlaysTheGame(options)) {
        diagnostics = Diagnostics::Start(DefaultStateDirectory());
        CatchQuitSignals();
    }
    int status = 0;
    try {
        status = RunGame(options);
    } catch (const std::filesystem::filesystem_error& e) {
        // A file system fault nobody foresaw still ends in one line, not an abort.
        status = FailWithLine(e.what());
    }
    // Started from the desktop's menu, nobody reads stderr: the same line in a box.
    if (status != 0 && !LastFatalLine().empty() &&
        WantsErrorBox(options, isatty(STDERR_FILENO) != 0, std::getenv(kErrorBoxVariable)))
        ShowErrorBox(LastFatalLine());
    return status;
}
