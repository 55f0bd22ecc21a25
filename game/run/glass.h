#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// A glass wall: shatters when the runner walks into it, with a short slow-motion moment.
class glass : public engine::Component {
public:
    // Its direct children are the panes: child 0 the intact model, child 2 the shattered one.
    engine::Ref<engine::GameObject> glassObj;
    engine::Ref<engine::AudioSource> glassbreak;

    // Physics, when a collider enters the wall (order and rules: engine::Component). On the
    // runner: shatters the panes, plays the sound and starts the slow-motion sequence, which
    // slows time 0.5 s later. Every pass counts.
    void OnTriggerEnter(engine::Collider& other) override;

    // Swaps every pane's intact model for its shattered one.
    void BreakGlass();

private:
    engine::Routine SlowMotion();
};
