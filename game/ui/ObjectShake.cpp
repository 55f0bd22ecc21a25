#include "game/ui/ObjectShake.h"

void ObjectShake::ButtonAnimation(bool isUpgrading) {
    if (isUpgrading)
        UpgradeScale();
    else
        Shake();
}

// Filled by the upgrade work.
void ObjectShake::UpgradeScale() {}
void ObjectShake::Shake() {}
