#include "content/prefabs/track/LevelLayout.h"

#include <algorithm>

#include "content/models/PropMeshes.h"

namespace {
constexpr float kRunnerStartZ = 1.0f;
// Without a run the runner still stands in the scene (it carries the character switch), out of
// sight behind every fight camera.
constexpr float kIdleRunnerZ = -12.0f;
constexpr float kArenaBeyondTrack = 8.0f;
constexpr float kFighterSpacing = 0.7f;  // half the distance between the two fighters
}  // namespace

LevelLayout LevelLayout::For(const LevelDescription& level) {
    LevelLayout layout;
    layout.hasRun = level.kind() == LevelKind::normal || level.kind() == LevelKind::fly;
    layout.runnerStart = {0.0f, 0.0f, layout.hasRun ? kRunnerStartZ : kIdleRunnerZ};
    layout.trackEnd = layout.hasRun ? std::max(level.trackLength, level.finishZ) : 0.0f;
    layout.arenaCentre = {0.0f, 0.0f, layout.trackEnd + kArenaBeyondTrack};
    layout.playerSpot = layout.arenaCentre + glm::vec3(kFighterSpacing, PropMeshes::arenaTop, 0.0f);
    layout.enemySpot = layout.arenaCentre + glm::vec3(-kFighterSpacing, PropMeshes::arenaTop, 0.0f);
    return layout;
}
