/*
 * Tries candidate folders in order of preference and returns the first that exists, using a check
 * that answers false on an error instead of throwing.
 */
#include "content/data/ShippedFolder.h"

#include <string>

#ifndef BELLYBASH_CONTENT_DIR
#define BELLYBASH_CONTENT_DIR ""
#endif

namespace {
bool IsDir(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}
}  // namespace

std::filesystem::path ShippedFolder(const char* installedFromBin, const char* name) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read `bin` stays empty, and both candidates under it are skipped.
    const auto bin = ec ? std::filesystem::path() : exe.parent_path();
    const std::filesystem::path installed = bin / installedFromBin;
    // Normalising works on the text alone: /usr/bin/../share/games becomes /usr/share/games.
    if (!bin.empty() && IsDir(installed)) return installed.lexically_normal();
    const std::filesystem::path built = std::filesystem::path(BELLYBASH_CONTENT_DIR) / name;
    if (!std::string(BELLYBASH_CONTENT_DIR).empty() && IsDir(built)) return built;
    if (!bin.empty() && IsDir(bin / "content" / name)) return (bin / "content" / name).lexically_normal();
    return built;
}
