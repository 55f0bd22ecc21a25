#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "bellybash: " << parsed.error << "\n";
        return 2;
    }
    return RunGame(parsed.options);
}
