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

std::filesystem::path ShippedDataDir(const std::filesystem::path& installedFromBin, const std::string& folder) {
    // An installed game reads its installed files, even on the machine that built it; a build
    // tree's binary has none beside it and reads the source tree's.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto bin = ec ? std::filesystem::path() : exe.parent_path();
    const std::filesystem::path installed = bin / installedFromBin;
    if (!bin.empty() && IsDir(installed)) return installed.lexically_normal();
    const std::filesystem::path built = std::filesystem::path(BELLYBASH_CONTENT_DIR) / folder;
    if (!std::string(BELLYBASH_CONTENT_DIR).empty() && IsDir(built)) return built;
    if (!bin.empty() && IsDir(bin / "content" / folder)) return (bin / "content" / folder).lexically_normal();
    return built;  // missing: whoever reads it reports the files as absent
}

std::filesystem::path ShippedLevelsDir() { return ShippedDataDir(BELLYBASH_INSTALLED_LEVELS_DIR, "levels"); }

std::filesystem::path LevelFileName(int sceneIndex) {
    if (sceneIndex < SceneIndices::firstLevel || sceneIndex > SceneIndices::lastLevel) return {};
    const std::string digits = std::to_string(sceneIndex);
    return (digits.size() < 2 ? "0" + digits : digits) + ".json";
}

std::filesystem::path LevelFilePath(int sceneIndex) {
    const auto name = LevelFileName(sceneIndex);
    return name.empty() ? name : ShippedLevelsDir() / name;
}
