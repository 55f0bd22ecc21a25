#pragma once
#include "game/outfit/BoyOutfitApplier.h"

// Outfit applier of the boy runner model.
class Boy_walking_Player : public BoyOutfitApplier {};
