#pragma once
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class Walking_Player;

// A trigger box on the track that starts one runner manoeuvre: a small jump, grabbing a pole or
// letting go of it. Acts once.
class action : public engine::Component {
public:
    enum class Method { smalljump = 0, pole = 1, ExitPole = 2 };

    Method mode = Method::smalljump;
    engine::Ref<Walking_Player> player;  // the runner; the interface's when the scene leaves it unset
    float upForce = 5.0f;
    float delay = 1.0f;
    engine::Ref<engine::VirtualCamera> cV;  // its lens follows fovSlider once the action ran
    bool changeFOV = false;
    engine::Ref<engine::Slider> fovSlider;  // an animatable number
    float maxSpeed = 15.0f;
    engine::Ref<engine::Animator> jumpAnim;

    void Start() override;
    // Finds the runner's extra camera whose lens a widening box animates.
    void LinkLens();
    void Update() override;
    // Physics, when a collider enters the box (order and rules: engine::Component). The first
    // runner starts the manoeuvre (DoAction); later entries and other colliders do nothing. The
    // small jump's animation follows 0.2 s later by a delayed call, not from here.
    void OnTriggerEnter(engine::Collider& other) override;

    void DoAction();
    // Enables jumpAnim (called 0.2 s after a small jump starts).
    void ActiveAnim();

    bool done() const { return isDone; }

private:
    void Pole(Walking_Player& runner);

    bool isDone = false;
    bool startAction = false;
};
