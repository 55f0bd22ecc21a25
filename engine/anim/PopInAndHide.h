#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A picture that pops in when shown and hides itself again after a while: reaction faces,
// cheers. Setting the replay trigger on the object's Animator while it shows starts it over.
// With `fadeSeconds` set, a text on the object fades out instead and the object stays shown (a
// shout whose object the game keeps on).
class PopInAndHide : public Component {
public:
    float showSeconds = 1.0f;  // game time from showing to hiding
    float popSeconds = 0.3f;   // the grow with a little overshoot
    float startScale = 0.3f;
    float fadeSeconds = 0.0f;
    std::string replayTrigger = "smile";

    void OnEnable() override;
    void Update() override;

private:
    void SetScale(float scale);
    void SetTextAlpha(float share);
    float shown_ = 0.0f;
    float textAlpha_ = -1.0f;  // the text's own alpha, taken when first shown
};

}  // namespace engine
