// Any bytes as a level file: the loader and validator give a level or one error line, and never
// crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/level/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LevelLoadResult result = ParseLevelText(text, "fuzz.json");
    if (result.ok() == !result.error.empty()) __builtin_trap();  // exactly one of level and error
    if (!result.ok() && result.error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
