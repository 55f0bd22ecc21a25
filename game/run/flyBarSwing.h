#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// The power bar's own swing: moves its slider from 0 to 100 and back in game time while
// enabled. Disabling it leaves the bar where it is.
class flyBarSwing : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    float period = 0.4f;  // seconds of game time for one sweep there and back

    void Update() override;

    // The value `seconds` into the swing.
    static float ValueAt(float seconds, float period);

private:
    float elapsed = 0.0f;
};
