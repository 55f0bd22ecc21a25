#pragma once
#include "engine/core/Component.h"

// Outfit applier of the girl runner model. For now it only takes the character-switch effect
// call; the outfit work fills in the dress, hair, accessory and effect operations.
class walkPrefab : public engine::Component {
public:
    // Plays the character-switch effect `no` (filled by the outfit applier work).
    void CharEffect(int no);
    // Plays food particle effect `no` when `isFood`, else vegetable effect `no` (filled by the
    // outfit applier work).
    void CollectEffect(bool isFood, int no);
};
