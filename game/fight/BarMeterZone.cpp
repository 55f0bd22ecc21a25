/*
 * Turns an arrow position into the number shown and the blow dealt, testing the zones from the
 * middle outwards and returning the first match. Percentages are cut to whole points, and a
 * position in no zone gives a default result with index 0.
 */
#include "game/fight/BarMeterZone.h"

#include <cstdint>

#include "engine/ui/NumberText.h"

namespace {

bool Between(float x, float low, float high) { return low < x && x < high; }

// A strength's whole-number percentage, in wide arithmetic so a huge strength cannot overflow.
float Percent(float strength, int percent) {
    const std::int64_t whole = engine::TruncateToInt(strength);
    return static_cast<float>(whole * percent / 100);
}

BarMeterZone Zone(int index, float shown, float blow, BarMeterZone::Smiley smiley) {
    BarMeterZone zone;
    zone.index = index;
    zone.shown = shown;
    zone.blow = blow;
    zone.smiley = smiley;
    zone.perfect = index == 1;
    return zone;
}

}  // namespace

BarMeterZone BarMeterZone::Find(float x, float strength) {
    const float b = strength;
    if (Between(x, -0.0602f, 0.0602f)) return Zone(1, b, b, Smiley::Happy);
    // Shown and dealt differ here: strength 50 shows 45 but deals 48.
    if (Between(x, 0.0602f, 0.1781f) || Between(x, -0.1781f, -0.0602f))
        return Zone(2, Percent(b, 90), b - 2.0f, Smiley::Happy);
    if (Between(x, 0.1781f, 0.2893f) || Between(x, -0.2893f, -0.1781f))
        return Zone(3, Percent(b, 80), Percent(b, 80), Smiley::Happy);
    if (Between(x, 0.2893f, 0.3916f) || Between(x, -0.3916f, -0.289f))
        return Zone(4, Percent(b, 70), Percent(b, 70), Smiley::Happy);
    // The shown half is rounded down and the blow takes the rest: strength 25 shows 12 and deals
    // 13.
    if (Between(x, 0.3916f, 0.4769f) || Between(x, -0.4769f, -0.3916f)) {
        const float half = static_cast<float>(engine::TruncateToInt(b * 0.5f));
        return Zone(5, half, b - half, Smiley::Sad);
    }
    return {};
}
