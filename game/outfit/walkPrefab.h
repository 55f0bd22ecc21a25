#pragma once
#include "engine/core/Component.h"

// Outfit applier of the girl runner model. It takes the character-switch and pickup effect calls;
// the model has no dress, hair or accessory pieces and no effects to play yet.
class walkPrefab : public engine::Component {
public:
    // The character-switch effect `no`.
    void CharEffect(int no);
    // Food particle effect `no` when `isFood`, else vegetable effect `no`.
    void CollectEffect(bool isFood, int no);
};
