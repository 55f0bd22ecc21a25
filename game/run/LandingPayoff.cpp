/*
 * Remembers that the flight's startshooting flag was seen set, so a flight still waiting to launch
 * is not mistaken for a finished one.
 */
#include "game/run/LandingPayoff.h"

#include "game/run/TrajectoryScript.h"

void LandingPayoff::Update() {
    const TrajectoryScript* watched = flight.get();
    if (done_ || !watched) return;
    if (watched->startshooting) {
        flying_ = true;
        return;
    }
    if (!flying_) return;
    done_ = true;
    if (burst) burst->Play();
}
