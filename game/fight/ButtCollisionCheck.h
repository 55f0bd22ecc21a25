#pragma once
#include "engine/core/Component.h"

// Marks a scene object (a fighter's backside); it has no behaviour of its own.
class ButtCollisionCheck : public engine::Component {};
