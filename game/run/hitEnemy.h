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

    // Physics, when a collider bumps the character (order and rules: engine::Component). On the
    // runner: the flinch starts at once (its trigger and the stop run inside this call, up to the
    // routine's first wait) and the character walks on 0.3 s later. Every bump counts.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Flinch();
};
