#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/ErrorLine.h"
#include "app/cli/GameApp.h"
#include "app/cli/Options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) return FailWithLine(parsed.error);
    try {
        return RunGame(parsed.options);
    } catch (const std::filesystem::filesystem_error& e) {
        // A file system fault nobody foresaw still ends in one line, not an abort.
        return FailWithLine(e.what());
    }
}
