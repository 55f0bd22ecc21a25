#include "content/level/LevelPaths.h"

#include <string>

#include "game/shell/SceneIndices.h"

#ifndef BELLYBASH_CONTENT_DIR
#define BELLYBASH_CONTENT_DIR ""
#endif
// Where an installed game keeps its levels, from the installed executable's folder.
#ifndef BELLYBASH_INSTALLED_LEVELS_DIR
#define BELLYBASH_INSTALLED_LEVELS_DIR "../share/games/bellybash/levels"
#endif

namespace {
bool IsDir(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}
}  // namespace

std::filesystem::path ShippedLevelsDir() {
    // An installed game reads its installed levels, even on the machine that built it; a build
    // tree's binary has none beside it and reads the source tree's.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto bin = ec ? std::filesystem::path() : exe.parent_path();
    const std::filesystem::path installed = bin / BELLYBASH_INSTALLED_LEVELS_DIR;
    if (!bin.empty() && IsDir(installed)) return installed.lexically_normal();
    const std::filesystem::path built = std::filesystem::path(BELLYBASH_CONTENT_DIR) / "levels";
    if (!std::string(BELLYBASH_CONTENT_DIR).empty() && IsDir(built)) return built;
    if (!bin.empty() && IsDir(bin / "content" / "levels")) return (bin / "content" / "levels").lexically_normal();
    return built;  // missing: the check reports every file as absent
}

std::filesystem::path LevelFileName(int sceneIndex) {
    if (sceneIndex < SceneIndices::firstLevel || sceneIndex > SceneIndices::lastLevel) return {};
    const std::string digits = std::to_string(sceneIndex);
    return (digits.size() < 2 ? "0" + digits : digits) + ".json";
}

std::filesystem::path LevelFilePath(int sceneIndex) {
    const auto name = LevelFileName(sceneIndex);
    return name.empty() ? name : ShippedLevelsDir() / name;
}
