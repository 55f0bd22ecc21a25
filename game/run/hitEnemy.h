#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/track/SplineFollower.h"

// A character walking its own track across the run: flinches and pauses when bumped.
class hitEnemy : public engine::Component {
public:
    engine::Ref<engine::SplineFollower> sF;  // the character's own track follower
    engine::Ref<engine::Animator> anim;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Flinch();
};
