#pragma once

namespace engine {

// How AddForce and AddTorque treat their vector.
enum class ForceMode {
    Force,           // mass-scaled, spread over the next fixed step
    Acceleration,    // like Force but independent of mass
    Impulse,         // mass-scaled, applied at once
    VelocityChange,  // independent of mass, applied at once
};

}  // namespace engine
