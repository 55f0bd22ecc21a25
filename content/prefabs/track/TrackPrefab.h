#pragma once
#include "content/level/LevelDescription.h"
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/track/SplineTrack.h"

class LinkResolver;

struct TrackRig {
    engine::SplineTrack* track = nullptr;
    engine::GameObject* burgerParent = nullptr;
    engine::GameObject* cucumberParent = nullptr;
    engine::GameObject* finish = nullptr;  // normal levels only
};

// The run's set: the centre line "Track", the "Ground" pieces between the openings after jump
// pads, the finish line "Finish" (tag "Finish", normal levels), the pickup containers
// "BurgerParent" and "CucumberParent" (every level has them; the level manager looks them up
// by name) and the other placed items under "TrackItems". Levels without a run get the
// containers, a short centre line and a patch of ground under the runner, nothing else. The fly
// items are linked to one another through `resolve` once all are placed.
TrackRig BuildTrack(engine::Scene& scene, const LevelDescription& level, const LevelLayout& layout,
                    LinkResolver& resolve);
