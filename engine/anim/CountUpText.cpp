/*
 * Shows a number running from one value to another. OnEnable asks range for both ends and restarts
 * the clock. Each Update adds the frame time and shows ValueAt, which holds the start value
 * through the delay and then eases.
 */
#include "engine/anim/CountUpText.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"
#include "engine/ui/NumberText.h"

namespace engine {

void CountUpText::OnEnable() {
    const auto [from, to] = range ? range() : std::pair<int, int>{0, 0};
    from_ = from;
    to_ = to;
    elapsed_ = 0.0f;
    Show(from_);
}

void CountUpText::Update() {
    elapsed_ += Time::deltaTime();
    Show(ValueAt(elapsed_));
}

int CountUpText::ValueAt(float elapsed) const {
    if (elapsed <= delaySeconds) return from_;
    const float t = countSeconds > 0.0f ? std::min(1.0f, (elapsed - delaySeconds) / countSeconds) : 1.0f;
    // From 0 to 100, halfway through the count OutQuad gives 0.75, so 75 shows.
    const float value = static_cast<float>(from_) + static_cast<float>(to_ - from_) * EaseValue(Ease::OutQuad, t);
    return t >= 1.0f ? to_ : static_cast<int>(std::lround(value));
}

void CountUpText::Show(int value) {
    if (!text) return;
    std::string shown = IntText(value);
    if (text->text != shown) text->text = std::move(shown);
}

}  // namespace engine
