/*
 * Drives both the pop and the hiding from one clock, shown_, which enabling or a consumed replay
 * trigger sets back to zero.
 */
#include "engine/anim/PopInAndHide.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void PopInAndHide::OnEnable() {
    shown_ = 0.0f;
    SetScale(startScale);
}

void PopInAndHide::Update() {
    // Checked before the time test below, so a trigger that arrives for the last frame restarts
    // the clock first.
    if (auto* anim = gameObject().GetComponent<Animator>(); anim && anim->ConsumeTrigger(replayTrigger)) shown_ = 0.0f;
    shown_ += Time::deltaTime();
    if (shown_ >= showSeconds) {
        gameObject().SetActive(false);
        return;
    }
    const float t = popSeconds > 0.0f ? std::min(1.0f, shown_ / popSeconds) : 1.0f;
    SetScale(startScale + (1.0f - startScale) * EaseValue(Ease::OutBack, t));
}

void PopInAndHide::SetScale(float scale) { gameObject().transform.SetLocalScale({scale, scale, 1.0f}); }

}  // namespace engine
