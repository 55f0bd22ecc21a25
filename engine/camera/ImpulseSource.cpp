/*
 * Checks a shake request and hands it to the camera system as an impulse, which from then on runs
 * independently of this component's settings.
 */
#include "engine/camera/ImpulseSource.h"

#include <cmath>

#include "engine/camera/CameraImpulse.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void ImpulseSource::GenerateImpulse() { GenerateImpulse(defaultVelocity); }

void ImpulseSource::GenerateImpulse(const glm::vec3& velocity) {
    // Offsets are summed, so a single NaN would spoil the position every brain writes. A NaN or
    // infinite duration would also never count as finished, leaving the impulse in the list.
    const bool finite = std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z) &&
                        std::isfinite(amplitude) && std::isfinite(frequency) && std::isfinite(duration);
    if (!finite || duration <= 0.0f) {
        Log::Error("ImpulseSource on '" + gameObject().name +
                   "': the impulse needs finite numbers and a positive duration; no shake");
        return;
    }
    CameraSystem* system = CameraSystem::Current();
    if (!system) return;
    // age keeps its default of 0; the camera system advances it.
    CameraImpulse impulse;
    impulse.velocity = velocity;
    impulse.amplitude = amplitude;
    impulse.duration = duration;
    impulse.frequency = frequency;
    system->AddImpulse(impulse);
}

}  // namespace engine
