/*
 * Gives each character one shared model asset for the process, and the arm turns that go with a
 * fattening body.
 */
#include "content/models/CharacterModels.h"

#include <filesystem>

#include "content/data/ShippedFolder.h"

#ifndef BELLYBASH_INSTALLED_CHARACTERS_DIR
#define BELLYBASH_INSTALLED_CHARACTERS_DIR "../share/games/bellybash/characters"
#endif

namespace CharacterModels {

std::shared_ptr<engine::ModelAsset> File(CharacterKind kind) {
    // Initialised once, on the first call for either character. The folder comes first because
    // both paths are built from it.
    static const std::filesystem::path dir = ShippedFolder(BELLYBASH_INSTALLED_CHARACTERS_DIR, "characters");
    static const auto girl = std::make_shared<engine::ModelAsset>((dir / "girl.glb").string());
    static const auto boy = std::make_shared<engine::ModelAsset>((dir / "boy.glb").string());
    return kind == CharacterKind::Girl ? girl : boy;
}

std::vector<engine::SkinnedMesh::SizeTurn> ArmsOutForSize() {
    // The upper arms hang out and down; at the fattest the belly reaches where they hang.
    constexpr float kDegrees = 28.0f;
    const glm::vec3 forward{0.0f, 0.0f, 1.0f};
    // Both arms turn about the forward axis, so opposite signs mirror the movement: +28 degrees
    // right, -28 left.
    return {{"UpperArm.R", glm::angleAxis(glm::radians(kDegrees), forward)},
            {"UpperArm.L", glm::angleAxis(glm::radians(-kDegrees), forward)}};
}

}  // namespace CharacterModels
