#pragma once
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/Scene.h"
#include "engine/track/SplineTrack.h"

class Charactermanager;
class Walking_Player;

struct RunnerRig {
    Walking_Player* runner = nullptr;
    Charactermanager* characters = nullptr;
};

// The runner (tag "WalkingPlayer"): its controller, body, collider and track follower; child 0
// "Characters" carries the character switch and both bodies (the pole tilts this child); then
// the body-value slider, the flame and the two upgrade effects. Its three cameras ("starCamera",
// "walkingCamera", "extraCam") go under the root "RunCameras". Every level has a runner, since
// the character switch lives on it; levels without a run leave it standing with its cameras off.
RunnerRig BuildRunner(engine::Scene& scene, const LevelLayout& layout, engine::SplineTrack* track);

inline constexpr const char* runnerName = "walkingPlayer";
// Body value and health value at the start of a run (the two start equal; the upgrade screen's
// jiggle also comes back to this body value).
inline constexpr float runnerStartingHealth = 20.0f;
