#pragma once
// Shared by the engine's own source files; not for game code.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::internal {

// Waits compare against accumulated time; this slack keeps float drift from costing a frame.
inline constexpr double kTimeEpsilon = 1e-6;

inline Component* ResolveComponent(Handle h) { return static_cast<Component*>(HandleTable::Resolve(h)); }

}  // namespace engine::internal
