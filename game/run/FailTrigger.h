#pragma once
#include "engine/core/Component.h"

// A fail zone below an opening in the track: a runner falling into it ends the run and shows
// the run-fail screen. Acts once.
class FailTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    bool failed() const { return isFailed; }

private:
    bool isFailed = false;
};
