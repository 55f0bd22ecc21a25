/*
 * Rounds health to a whole number for display, raising small positive values to 1: 0.2 shows "1".
 */
#include "game/ui/HealthText.h"

#include <algorithm>

#include "engine/ui/NumberText.h"

std::string HealthText(float health) {
    if (!(health > 0.0f)) return "0";  // NaN too
    return engine::IntText(std::max(1, engine::RoundToInt(health)));
}
