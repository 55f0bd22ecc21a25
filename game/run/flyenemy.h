#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class TrajectoryScript;

// The fly bonus level's enemy: hit by the runner's attack flight, knocked away along its own
// flight, and burst apart on landing, which wins the level.
class flyenemy : public engine::Component {
public:
    static constexpr float burstUpImpulse = 10.0f;
    static constexpr float burstSpinImpulse = 20.0f;
    static constexpr float winDelay = 2.0f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> rotateAnim;
    engine::Ref<TrajectoryScript> tS;
    std::vector<engine::Ref<engine::Rigidbody>> rbs;
    engine::Ref<engine::GameObject> hitEffect;

    void Start() override;

    void IsKinematic(bool Istrue);
    void Hit();
    void Dead();

private:
    void CallWin();
};
