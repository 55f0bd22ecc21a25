#include "game/ui/ObjectShake.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace {

// Pulse: out and back, two plays of the tween.
constexpr int kPulseLoops = 2;
// Rotation jitter is a fifth of the position jitter.
constexpr float kRotationJitter = 0.2f;
// Where a finished shake leaves the button turned.
constexpr glm::vec3 kRestEuler{0.0f, 0.0f, -90.0f};

// A uniformly random point inside the unit sphere (rejection sampling keeps it uniform).
glm::vec3 InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void ObjectShake::ButtonAnimation(bool isUpgrading) {
    if (isUpgrading)
        UpgradeScale();
    else
        Shake();
}

void ObjectShake::UpgradeScale() {
    if (waitTillCompleteAnim) return;
    waitTillCompleteAnim = true;
    engine::Ref<ObjectShake> self(this);
    engine::Tweens::Scale(transform(), glm::vec3(increamentScale), scaleTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (ObjectShake* shake = self.get()) shake->waitTillCompleteAnim = false;
        });
}

void ObjectShake::Shake() {
    if (isDone) return;
    originPosition = transform().position();
    originRotation = transform().rotation();
    temp_shake_intensity = shake_intensity;
    isDone = true;
}

void ObjectShake::Update() {
    if (!isDone) return;
    if (temp_shake_intensity > 0.0f) {
        const float intensity = temp_shake_intensity;
        transform().SetPosition(originPosition + InsideUnitSphere() * intensity);
        const float spread = intensity * kRotationJitter;
        // Each component x, y, z, w moves on its own (drawn in that order); the transform
        // normalises the result.
        glm::quat jittered = originRotation;
        jittered.x += engine::Random::Range(-spread, spread);
        jittered.y += engine::Random::Range(-spread, spread);
        jittered.z += engine::Random::Range(-spread, spread);
        jittered.w += engine::Random::Range(-spread, spread);
        transform().SetRotation(jittered);
        temp_shake_intensity -= shake_decay;
    } else {
        isDone = false;
        transform().SetEulerAngles(kRestEuler);
    }
}
