/*
 * OnEnable and the timer in Update both go through Check, which restarts the interval and matches
 * the canvas to the SDK's answer.
 */
#include "engine/ui/VideoBadge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/PublisherSdk.h"

namespace engine {

void VideoBadge::Awake() {
    canvas_ = gameObject().GetComponent<Canvas>();
    if (!canvas_) canvas_ = gameObject().AddComponent<Canvas>();
}

void VideoBadge::OnEnable() { Check(); }

void VideoBadge::Update() {
    sinceCheck_ += Time::unscaledDeltaTime();
    if (sinceCheck_ >= recheckSeconds) Check();
}

void VideoBadge::Check() {
    sinceCheck_ = 0.0f;
    PublisherSdk* sdk = PublisherSdk::Current();
    const bool ready = sdk && sdk->IsRewardedVideoReady(location);
    // Without an SDK the badge counts as not ready; the canvas is touched only when the answer
    // changes.
    if (Canvas* canvas = canvas_.get(); canvas && canvas->enabled() != ready) canvas->SetEnabled(ready);
}

}  // namespace engine
