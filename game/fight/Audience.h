#pragma once
#include "engine/core/Component.h"

// Picks the crowd: child 0 of its object holds the crowd variants, of which child 1 is the one
// laid out in the scene; at scene start that one is hidden and a random variant shown (which
// may be child 1 again).
class Audience : public engine::Component {
public:
    void Start() override;
};
