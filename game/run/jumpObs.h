#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Light.h"

class Walking_Player;

// A jump pad: launches the runner in a big jump, or bounces it as one pad of a chain that runs
// in quick time from its first pad and hands finger control back after its last. Fires once.
class jumpObs : public engine::Component {
public:
    enum class action { BigJump = 0, Bounce = 1 };

    action Type = action::BigJump;
    bool isStart = false;  // first pad of a bounce chain
    bool isEnd = false;    // last pad of a bounce chain
    float jumpForce = 7.0f;

    void Start() override;
    // Physics, when a collider enters the pad (order and rules: engine::Component). The first
    // runner (tagged "WalkingPlayer", its object or a parent carrying the Walking_Player) is
    // launched or bounced; the pad then never fires again. The big jump itself runs in the
    // runner's routine.
    void OnTriggerEnter(engine::Collider& other) override;

    // Brings the dimmed directional light back to full over 0.5 s.
    void ReverseLight();

    bool fired() const { return isJumped; }

private:
    void BigJump(Walking_Player& runner);
    void Bounce(Walking_Player& runner);
    void DimLight();

    engine::Ref<engine::Animator> anim;  // the pad's own controller
    bool isJumped = false;
    engine::Ref<engine::Light> dir;
};
