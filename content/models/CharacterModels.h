#pragma once
#include <memory>
#include <vector>

#include "content/models/CharacterMeshes.h"
#include "engine/graphics/ModelAsset.h"
#include "engine/graphics/SkinnedMesh.h"

// The characters' model files (content/characters, made by tools/characters): a skinned body
// with its face, blend shapes and clips per character. Each file is read the first time a body
// of it is drawn, so headless runs never read them.
namespace CharacterModels {

// One per character for the whole process.
std::shared_ptr<engine::ModelAsset> File(CharacterKind kind);

// The mesh drawn near the camera and the lighter one drawn where a body stands small.
inline constexpr const char* nearMesh = "Body";
inline constexpr const char* farMesh = "BodyLod1";
// The lightest, for the crowd and the small portraits.
inline constexpr const char* crowdMesh = "BodyLod2";

// The arms turn out as the body fattens (the model's fat shape swells them in place).
std::vector<engine::SkinnedMesh::SizeTurn> ArmsOutForSize();

// Joints that worn pieces follow.
inline constexpr const char* headJoint = "Head";
inline constexpr const char* rightFootJoint = "Foot.R";
inline constexpr const char* leftFootJoint = "Foot.L";

}  // namespace CharacterModels
