#pragma once
#include "engine/core/Component.h"

// A fail zone below an opening in the track: a runner falling into it ends the run and shows
// the run-fail screen. Acts once.
class FailTrigger : public engine::Component {
public:
    // Physics, when a collider enters the zone (order and rules: engine::Component). Acts on the
    // first runner only: stops its follower, freezes the view, swaps the play screen for the
    // run-fail screen and sets LevelInterface::isFail; anything else entering is ignored. The
    // runner stays active and falls on out of the frozen view.
    void OnTriggerEnter(engine::Collider& other) override;

    bool failed() const { return isFailed; }

private:
    bool isFailed = false;
};
