#include "game/run/UIEffects.h"

// Filled by the run camera and jump feedback work.
void UIEffects::SmallJump() {}
void UIEffects::LongJump() {}
