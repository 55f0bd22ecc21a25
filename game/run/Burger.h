#pragma once
#include "game/run/TrackPickup.h"

// A burger on the track: fattens the runner once and shrinks away. Its first child holds one
// model per item kind; the show window switches the current one on and off.
class Burger : public TrackPickup {
public:
    // Item shared by every burger while the random choice holds; the next-level step clears
    // isRandom so the next level draws again.
    static inline int randomItemNo = 0;
    static inline bool isRandom = false;

    void Start() override;

private:
    void Take(Walking_Player* runner) override;
};
