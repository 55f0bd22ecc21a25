#include "content/models/CharacterModels.h"

#include <filesystem>
#include <string>

#ifndef BELLYBASH_CONTENT_DIR
#define BELLYBASH_CONTENT_DIR ""
#endif
#ifndef BELLYBASH_INSTALLED_CHARACTERS_DIR
#define BELLYBASH_INSTALLED_CHARACTERS_DIR "../share/games/bellybash/characters"
#endif

namespace {

bool IsDir(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}

// An installed game reads its installed models; a build tree's binary reads the source tree's.
std::filesystem::path CharactersDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto bin = ec ? std::filesystem::path() : exe.parent_path();
    const std::filesystem::path installed = bin / BELLYBASH_INSTALLED_CHARACTERS_DIR;
    if (!bin.empty() && IsDir(installed)) return installed.lexically_normal();
    return std::filesystem::path(BELLYBASH_CONTENT_DIR) / "characters";
}

}  // namespace

namespace CharacterModels {

std::shared_ptr<engine::ModelAsset> File(CharacterKind kind) {
    static const std::filesystem::path dir = CharactersDir();
    static const auto girl = std::make_shared<engine::ModelAsset>((dir / "girl.glb").string());
    static const auto boy = std::make_shared<engine::ModelAsset>((dir / "boy.glb").string());
    return kind == CharacterKind::Girl ? girl : boy;
}

}  // namespace CharacterModels
