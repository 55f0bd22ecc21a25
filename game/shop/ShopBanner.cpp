/*
 * Slides the pressed tab out and the others back over half a second, recording its sibling index
 * so OnEnable can repeat the slide.
 */
#include "game/shop/ShopBanner.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

void ShopBanner::OnEnable() {
    if (no == gameObject().siblingIndex()) ChangeButtons();
}

void ShopBanner::ChangeButtons() {
    constexpr float kSeconds = 0.5f;
    for (const auto& other : obj)
        if (other) engine::Tweens::AnchoredX(*other, kRestingX, kSeconds);
    if (mainObj) engine::Tweens::AnchoredX(*mainObj, kOutX, kSeconds);
    no = gameObject().siblingIndex();
}
