#pragma once
#include "game/run/TrackPickup.h"

// A cucumber on the track: thins the runner once and shrinks away. A wall of cucumbers (isWall)
// thins four times as much and stays where it is. Its isTutorial has the opposite sense to the
// burger's: the hint plays while it is clear.
class Cucumber : public TrackPickup {
public:
    // Shared by every cucumber while the random choice holds; cleared by the next-level step.
    static inline int ThinrandomItemNo = 0;
    static inline bool isThinRandom = false;

    bool isWall = false;

    void Start() override;

private:
    void Take(Walking_Player* runner) override;
};
