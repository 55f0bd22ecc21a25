#include "game/fight/BarMeter.h"

void BarMeter::Awake() {
    if (!instance) instance = this;
}

void BarMeter::OnEnable() {}
void BarMeter::Start() {}
void BarMeter::Update() {}
void BarMeter::stopBar() {}
void BarMeter::ArrowPosition(float /*x*/) {}
void BarMeter::awesomeText(float /*i*/) {}
void BarMeter::smile(const engine::Sprite& /*sprite*/, bool /*perfect*/) {}
engine::Routine BarMeter::EnemyHealth(float /*i*/) { co_return; }
