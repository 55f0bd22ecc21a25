#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The shop's preview root "shopData": child 0 the girl's side, child 1 the boy's. Each side has
// child 0 "showPlayersUI", always active, with that character's three outfit components (they
// must run at every level start), and child 1 "stage", shown while the shop is open: the
// preview model on a small platform before a backdrop. The root hangs under the main camera,
// so the stage sits in the top part of whatever view the level shows, above the shop's panels.
engine::GameObject* BuildShopPreview(engine::Scene& scene);

namespace ShopPreview {
// Where the stage stands in the camera's frame, and the model's scale on it.
inline constexpr float stageDistance = 3.0f;
inline constexpr float stageFloor = 0.33f;  // above the view's axis: the bottom of the top 38%
inline constexpr float modelScale = 0.38f;
}  // namespace ShopPreview
