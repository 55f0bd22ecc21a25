#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RendererBase.h"
#include "engine/graphics/SkinnedMesh.h"
#include "tests/support/TestWorld.h"

// A hand-built level for the outfit components: a fighter with the girl's fighter applier, the
// girl runner model, the level manager holding the boy's two appliers, and both preview
// characters with their three components each. Every container holds six items.
namespace OutfitRig {

inline constexpr int items = 6;

// Dress materials named "<tier><index>", so tests can tell which one a model wears.
engine::RendererBase::MaterialList Tier(const std::string& tier);

// Builds the level; `bonusFight` marks the fighter's level as a bonus fight.
engine::SceneBuilder Level(bool bonusFight = false);

// The dress (slot 1) a body wears, by material name ("" when none).
std::string DressOf(const engine::SkinnedMesh* body);
// Index of the one active child of a container, -1 when none, -2 when several.
int ShownItem(const engine::GameObject* container);

}  // namespace OutfitRig
