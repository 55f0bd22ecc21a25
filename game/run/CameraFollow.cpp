#include "game/run/CameraFollow.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"

void CameraFollow::Start() {
    if (!changeCam) {
        offset.y = yOffset;
        offset.z = zOffset;
    }
}

void CameraFollow::LateUpdate() {
    if (!player) return;
    engine::Transform& self = transform();
    const glm::vec3 c = self.position();
    const glm::vec3 p = player->transform.position();
    const float t = std::clamp(engine::Time::deltaTime() * damping, 0.0f, 1.0f);

    const float y = c.y + (p.y + offset.y - c.y) * t;
    const float z = c.z + (p.z + offset.z - c.z) * t;
    self.SetPosition({self.position().x, y * yDamping, z});

    if (DontfollowXaxis) return;
    const float x = std::clamp(c.x + (p.x + offset.x - c.x) * t, -sideBand, sideBand);
    // The newest tween's value is what shows, so the one started last frame has nothing left
    // to add; stopping it keeps a single tween alive instead of a second's worth.
    sideEase_.Kill();
    sideEase_ = engine::Tweens::PositionX(self, x, sideEaseSeconds);
}
