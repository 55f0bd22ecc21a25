#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class ClipPlayer;

// Advances the enabled clip players once per frame, after routines and before LateUpdate, so
// Update reads the pose of the previous frame and LateUpdate that of this one.
class ClipPlayerSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::ClipPlayers;

    void Add(ClipPlayer& player);
    void Remove(const ClipPlayer& player);
    void AfterRoutines(float deltaTime) override;
    std::size_t count() const;

private:
    std::vector<Ref<ClipPlayer>> players_;
    bool anyRemoved_ = false;
};

}  // namespace engine
