#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A picture that pops in when shown and hides itself again after a while: reaction faces,
// cheers. Setting the replay trigger on the object's Animator while it shows starts it over.
class PopInAndHide : public Component {
public:
    float showSeconds = 1.0f;  // game time from showing to hiding
    float popSeconds = 0.3f;   // the grow with a little overshoot
    float startScale = 0.3f;
    std::string replayTrigger = "smile";

    void OnEnable() override;
    void Update() override;

private:
    void SetScale(float scale);
    float shown_ = 0.0f;
};

}  // namespace engine
