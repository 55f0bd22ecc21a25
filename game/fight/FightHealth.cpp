/*
 * Works out remaining health and fat weights from the arguments alone and keeps no state between
 * calls. The weights come from a shape maximum and a bar value, and the boy's are cut at
 * boyWeightCap.
 */
#include "game/fight/FightHealth.h"

#include <algorithm>
#include <cstdint>

namespace FightHealth {

float AfterBlow(float current, float damage) { return damage < current ? current - damage : 0.0f; }

float ShapeMaximum(int storedHealth, int storedExtra, bool boy) {
    // In 64 bits: stored extremes must not overflow the difference.
    const auto maximum = static_cast<float>(std::int64_t{storedHealth} - storedExtra);
    return boy ? maximum - boyShapeOffset : maximum;
}

float EnemyShapeWeight(float shapeMaximum, float bar, int enemyHealth, bool boy) {
    const float weight = shapeMaximum * bar / static_cast<float>(enemyHealth);
    return boy ? std::min(weight, boyWeightCap) : weight;
}

float FighterShapeWeight(const FighterShape& shape) {
    const float full = shape.shapeMaximum;
    if (shape.bonusFight) return shape.boy ? std::min(full - boyShapeOffset, boyWeightCap) : full;
    const bool aboveFull = shape.runDisplay > full;
    // With full 100, runDisplay 200 and bar 120 this gives 60; a zero runDisplay gives 0 instead
    // of a division by zero.
    const float scaled = shape.runDisplay != 0.0f ? full * shape.bar / shape.runDisplay : 0.0f;
    if (!shape.boy) return aboveFull ? scaled : shape.bar;
    if (aboveFull) return std::min(scaled, boyWeightCap);
    // A bar of 65 gives 30, a lower one 0, and from 105 up the cap of 70 holds.
    return shape.bar >= boyFatThreshold ? std::min(shape.bar - boyShapeOffset, boyWeightCap) : 0.0f;
}

}  // namespace FightHealth
