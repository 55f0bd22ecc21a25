#include "content/level/JumpReach.h"

#include <algorithm>
#include <cmath>

#include "content/level/RunnerPhysics.h"
#include "game/run/BigJumpRules.h"

namespace {

namespace R = BigJumpRules;

// Seconds from the impulse to the touchdown of a lift `v`, when a descent that adds `pull`
// to gravity begins `descentAfter` seconds after the impulse (never, when negative).
float AirborneSeconds(float v, float descentAfter, float pull) {
    const float g = RunnerPhysics::gravity;
    const float plain = 2.0f * v / g;
    if (descentAfter < 0.0f || plain <= descentAfter) return plain;
    const float height = v * descentAfter - 0.5f * g * descentAfter * descentAfter;
    const float rise = v - g * descentAfter;
    const float a = g + pull;
    return descentAfter + (rise + std::sqrt(rise * rise + 2.0f * a * height)) / a;
}

}  // namespace

JumpFlight BigJumpFlight(float display) {
    JumpFlight jump;
    jump.force = display * R::forcePerDisplay;
    jump.speed = R::followSpeed;
    float descentAt = -1.0f;  // after the touch
    if (jump.force < R::minForce) {
        jump.force = R::minForce;
        descentAt = R::shortJumpSeconds;
    }
    if (jump.force > R::maxForce) {
        jump.force = R::maxForce;
        jump.speed = R::longFollowSpeed;
        descentAt = R::longJumpSeconds;
    }
    const float pull = -R::descentPullPerFrame * RunnerPhysics::framesPerSecond;
    const float descentAfter = descentAt < 0.0f ? -1.0f : std::max(descentAt - R::liftDelay, 0.0f);
    jump.seconds = R::liftDelay + AirborneSeconds(jump.force / RunnerPhysics::mass, descentAfter, pull);
    jump.distance = jump.speed * jump.seconds;
    return jump;
}

JumpReach BigJumpReach() {
    // The distance grows with the display between the two forces and is flat outside them, so
    // the ends of those three stretches hold both extremes.
    const float low = R::minForce / R::forcePerDisplay;
    const float high = R::maxForce / R::forcePerDisplay;
    JumpReach reach{1e30f, 0.0f};
    for (float display : {0.0f, low, high, high + 1.0f}) {
        const float d = BigJumpFlight(display).distance;
        reach.shortest = std::min(reach.shortest, d);
        reach.longest = std::max(reach.longest, d);
    }
    return reach;
}
