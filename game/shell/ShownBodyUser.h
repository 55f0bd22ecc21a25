#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SkinnedMesh.h"

// The controller that drives the shown character's body, as the character switch sees it: it
// takes the shown body's mesh and animation controller. The runner (Walking_Player, game/run)
// is the one; the switch stays beneath the run that uses it.
class ShownBodyUser {
public:
    virtual void UseShownBody(const engine::Ref<engine::SkinnedMesh>& mesh,
                              const engine::Ref<engine::Animator>& anim) = 0;

protected:
    ~ShownBodyUser() = default;
};
