#pragma once
#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMesh.h"

// What each kind of figure plays, read from the animator on its body as the game drives it:
// the animator's states and parameters pick the clip and the face's mood, so the game's code
// and timings stay as they are.
namespace CharacterPoses {

// The runner: standing, running while "walking", the jump and its descent, hops, the pole, the
// knock-back and the fly level's flight.
engine::PoseRequest Runner(const engine::GameObject& body);
// A fighter or an opponent: the stance, a blow of the strength dealt, being hit, the knock-out
// (its animator switched off as the fight's end throws it), the win dance and the defeat.
engine::PoseRequest Fighter(const engine::GameObject& body);
// The shop preview and the gift figures: standing, smiling.
engine::PoseRequest Preview(const engine::GameObject& body);

}  // namespace CharacterPoses
