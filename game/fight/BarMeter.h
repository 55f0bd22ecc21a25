#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The fight's timing bar. For now it registers itself and holds the strength; the timing bar
// work fills in the sweep, the stop and the blow.
class BarMeter : public engine::Component {
public:
    static inline engine::Ref<BarMeter> instance;

    engine::Ref<engine::Text> barMetertext;
    // The player's strength, a whole number.
    float barvalue = 0.0f;
    bool stop = false;

    void Awake() override;
};
