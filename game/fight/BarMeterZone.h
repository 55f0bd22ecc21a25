#pragma once

// Where on the timing bar the arrow is, and what a stop there is worth. The bounds are strict, so
// a stop exactly on a bound falls outside every zone, except -0.2893: the negative side of the
// fourth zone starts at -0.289, so that one point belongs to it.
struct BarMeterZone {
    enum class Smiley { None, Happy, Sad };

    int index = 0;       // 1 (the middle) to 5 (the ends); 0 outside every zone
    float shown = 0.0f;  // the number above the bar while the arrow is here
    float blow = 0.0f;   // what a stop here deals
    Smiley smiley = Smiley::None;
    bool perfect = false;  // only the middle zone

    bool inside() const { return index != 0; }

    // The zone of arrow position `x` (the bar's local x, 0 in the middle) for strength `strength`.
    static BarMeterZone Find(float x, float strength);
};
