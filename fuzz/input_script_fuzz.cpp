// Any bytes as a pointer script: parsed commands or one error naming the line, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/recording/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!ParseInputScript(text, "fuzz.txt", &script, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const InputCommand& c : script.commands)
        if (c.frame < 1 || !std::isfinite(c.position.x) || !std::isfinite(c.position.y)) __builtin_trap();
    return 0;
}
