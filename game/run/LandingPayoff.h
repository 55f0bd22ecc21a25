#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/ParticleEffect.h"

class TrajectoryScript;

// The fly level's payoff where the knocked-back enemy lands: a burst of coins. It watches the
// knock-back flight and plays once, when that flight has started and then ended. It only
// shows: the flight, the win and the coins paid are the flight's and the interface's.
class LandingPayoff : public engine::Component {
public:
    engine::Ref<TrajectoryScript> flight;
    engine::Ref<engine::ParticleEffect> burst;  // the coins

    void Update() override;

private:
    bool flying_ = false;
    bool done_ = false;
};
