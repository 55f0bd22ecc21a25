/*
 * Tests BarMeterZone::Find, which turns an arrow position and a strength into a zone index, the
 * number shown, the blow dealt and the reaction. The tests list ZoneCase rows and pass them to
 * ExpectZone; index 0 means a miss. The first table samples inside the zones, the second probes
 * the neighbouring floats around each bound, and the last test feeds extreme inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/fight/BarMeterZone.h"

namespace {

using Smiley = BarMeterZone::Smiley;

// In rows with zone 0 the shown and blow values are placeholders, since ExpectZone returns before
// comparing them.
struct ZoneCase {
    float strength;
    float x;
    int zone;
    float shown;
    float blow;
};

// The very next float towards zero, so a bound is probed at the smallest possible distance;
// Outward does the same away from zero, on either side of the bar.
float Inward(float bound) { return std::nextafter(bound, 0.0f); }
float Outward(float bound) { return std::nextafter(bound, bound > 0.0f ? 1.0f : -1.0f); }

void ExpectZone(const ZoneCase& c) {
    SCOPED_TRACE("strength " + std::to_string(c.strength) + ", x " + std::to_string(c.x));
    const BarMeterZone zone = BarMeterZone::Find(c.x, c.strength);
    EXPECT_EQ(zone.index, c.zone);
    EXPECT_EQ(zone.inside(), c.zone != 0);
    if (!zone.inside()) return;
    EXPECT_FLOAT_EQ(zone.shown, c.shown);
    EXPECT_FLOAT_EQ(zone.blow, c.blow);
    EXPECT_EQ(zone.perfect, c.zone == 1);
    EXPECT_EQ(zone.smiley, c.zone == 5 ? Smiley::Sad : Smiley::Happy);
}

}  // namespace

// Zones 3 and 4 show and deal the same truncated share, 80 % and 70 %: 70 % of 35 is 24.5 and
// gives 24. At strength 40 the shares are whole, so both halves in zone 5 are 20.
TEST(BarMeterZone, NumberShownAndBlowDealtOnBothSidesOfTheBar) {
    const ZoneCase cases[] = {
        // Strength 35: the middle deals it all; zone 2 shows 90 % but deals 2 less; zone 5 shows
        // the truncated half and deals the rest.
        {35, 0.0f, 1, 35, 35},
        {35, 0.03f, 1, 35, 35},
        {35, -0.03f, 1, 35, 35},
        {35, 0.1f, 2, 31, 33},
        {35, -0.1f, 2, 31, 33},
        {35, 0.2f, 3, 28, 28},
        {35, -0.2f, 3, 28, 28},
        {35, 0.35f, 4, 24, 24},
        {35, -0.35f, 4, 24, 24},
        {35, 0.45f, 5, 17, 18},
        {35, -0.45f, 5, 17, 18},
        {35, 0.48f, 0, 0, 0},
        {35, -0.48f, 0, 0, 0},
        {35, 0.6f, 0, 0, 0},
        // Strength 40: 40, 38, 32, 28, 20.
        {40, 0.0f, 1, 40, 40},
        {40, 0.1f, 2, 36, 38},
        {40, -0.1f, 2, 36, 38},
        {40, 0.2f, 3, 32, 32},
        {40, -0.2f, 3, 32, 32},
        {40, 0.35f, 4, 28, 28},
        {40, -0.35f, 4, 28, 28},
        {40, 0.45f, 5, 20, 20},
        {40, -0.45f, 5, 20, 20},
        {40, -0.5f, 0, 0, 0},
    };
    for (const ZoneCase& c : cases) ExpectZone(c);
}

// A position exactly on a strict bound belongs to neither neighbour and counts as a miss. Between
// -0.2893 and -0.289 the ranges of zones 3 and 4 overlap, and zone 3 must win, so the order of the
// zone checks matters there.
TEST(BarMeterZone, BoundsAreStrictExceptTheFourthZonesNegativeStart) {
    const ZoneCase cases[] = {
        {35, 0.0602f, 0, 0, 0},
        {35, -0.0602f, 0, 0, 0},
        {35, Inward(0.0602f), 1, 35, 35},
        {35, Outward(0.0602f), 2, 31, 33},
        {35, Inward(-0.0602f), 1, 35, 35},
        {35, Outward(-0.0602f), 2, 31, 33},
        {35, 0.1781f, 0, 0, 0},
        {35, -0.1781f, 0, 0, 0},
        {35, 0.2893f, 0, 0, 0},
        {35, Inward(0.2893f), 3, 28, 28},
        {35, Outward(0.2893f), 4, 24, 24},
        // -0.2893 itself is not zone 3 but is zone 4, whose negative side starts at -0.289.
        {35, -0.2893f, 4, 24, 24},
        {35, Inward(-0.2893f), 3, 28, 28},
        {35, Outward(-0.2893f), 4, 24, 24},
        {35, 0.3916f, 0, 0, 0},
        {35, -0.3916f, 0, 0, 0},
        {35, 0.4769f, 0, 0, 0},
        {35, -0.4769f, 0, 0, 0},
        {35, Inward(0.4769f), 5, 17, 18},
        {35, Inward(-0.4769f), 5, 17, 18},
    };
    for (const ZoneCase& c : cases) ExpectZone(c);
}

TEST(BarMeterZone, OddInputsFallOutsideOrStayFinite) {
    EXPECT_FALSE(BarMeterZone::Find(std::nanf(""), 35.0f).inside());
    EXPECT_FALSE(BarMeterZone::Find(INFINITY, 35.0f).inside());
    // A huge strength must not overflow the percentage arithmetic.
    const BarMeterZone zone = BarMeterZone::Find(0.2f, 2.0e9f);
    // 80 % of 2.0e9 is 1.6e9. Multiplying by 80 first in a 32-bit int would pass its limit of
    // about 2.1e9, although the strength itself still fits.
    EXPECT_EQ(zone.index, 3);
    EXPECT_GT(zone.shown, 1.5e9f);
    EXPECT_TRUE(std::isfinite(zone.blow));
}
