#pragma once
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The shop's preview root "shopData": child 0 the girl's side, child 1 the boy's. Each side has
// child 0 "showPlayersUI", always active, with that character's three outfit components (they
// must run at every level start), and child 1 "stage", shown while the shop is open: the
// preview model on a small platform before a backdrop. The root hangs under the main camera,
// so the stage sits in the top part of whatever view the level shows, above the shop's panels.
engine::GameObject* BuildShopPreview(engine::Scene& scene);

// A stage's furniture under `stage`, in the model's units (feet at 0): a platform at the feet
// and a wide striped backdrop in the character's colours, centred `backdropCentre` up.
void AddStageProps(engine::GameObject& stage, CharacterKind kind, float backdropCentre, float backdropHeight);

// Soft light rays and a glow behind a prize on its stage, `size` across, centred `centre` up and
// just before the backdrop.
void AddPrizeRays(engine::GameObject& stage, float centre, float size);

// Marks every renderer under `root` to be drawn over the level (see RendererBase::drawOnTop).
void DrawOnTop(engine::GameObject& root);

namespace ShopPreview {
// Where the stage stands in the camera's frame, and the model's scale on it. The whole stage is
// shrunk and brought close to the lens, so that no level object stands between them.
inline constexpr float stageDistance = 3.0f;
inline constexpr float stageFloor = 0.27f;  // above the view's axis: just over the shop's panels
inline constexpr float modelScale = 0.56f;
inline constexpr float stageShrink = 0.35f;  // distance, floor and size all scale by it
// Tipped back a little so the platform shows its top to a lens level with it.
inline constexpr float stageTiltDegrees = -10.0f;
// Wide enough to fill a landscape window behind the model.
inline constexpr float backdropWidth = 10.0f;
}  // namespace ShopPreview
