#pragma once
#include "engine/core/Component.h"

// Placed in a scene that should only lead back to the loading scene.
class LoadScene : public engine::Component {
public:
    void Awake() override;
};
