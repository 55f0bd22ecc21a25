#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

// The ragdoll both fighters share: its bodies are held as kinematic triggers while the fight runs
// and thrown, solid, with a push along the fighter's forward and up directions when it ends.
namespace FighterRagdoll {

using Bodies = std::vector<engine::Ref<engine::Rigidbody>>;

void Hold(const Bodies& bodies);
void Throw(const Bodies& bodies, const engine::Transform& fighter);

}  // namespace FighterRagdoll
