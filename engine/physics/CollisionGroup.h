#pragma once

namespace engine {

// Broadphase groups. Static colliders never pair with each other; kinematic bodies and trigger
// proxies pair with everything, so a kinematic runner still reaches static trigger volumes.
struct CollisionGroup {
    static constexpr int Static = 1;
    static constexpr int Kinematic = 2;
    static constexpr int Dynamic = 4;
    static constexpr int All = Static | Kinematic | Dynamic;
    static constexpr int StaticMask = Kinematic | Dynamic;
};

}  // namespace engine
