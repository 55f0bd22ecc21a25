/*
 * Turns body values into shape weights and jiggle start points, without keeping any state.
 */
#include "game/run/RunnerBody.h"

#include <algorithm>

namespace RunnerBody {

float ShapeScale(float maximum, bool boy) { return boy && maximum >= boyBlendCap ? boyBlendCap : maximum; }

float ShapeWeight(float body, float storedHealth, float scale, bool boy) {
    // Body 150 with stored health 100 and scale 80 gives 120, which the boy's cap cuts to 100.
    const float weight = storedHealth > 0.0f ? body / storedHealth * scale : 0.0f;
    return boy ? std::min(weight, boyBlendCap) : weight;
}

float GrowJiggleStart(float next, float storedHealth) { return next - (storedHealth < bigBodyHealth ? 20.0f : 60.0f); }

float ShrinkJiggleStart(float next, float storedHealth) {
    return next + (storedHealth < bigBodyHealth ? 20.0f : 30.0f);
}

}  // namespace RunnerBody
