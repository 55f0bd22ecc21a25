#include "game/fight/BarMeter.h"

void BarMeter::Awake() {
    if (!instance) instance = this;
}
