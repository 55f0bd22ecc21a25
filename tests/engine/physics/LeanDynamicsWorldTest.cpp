#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/physics/LeanDynamicsWorld.h"

namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(float)) == 0;
}

// A kinematic body that slid from `from` to `to` since its last save.
btRigidBody& Slid(btRigidBody& body, const btVector3& from, const btVector3& to) {
    body.setInterpolationWorldTransform(btTransform(btMatrix3x3::getIdentity(), from));
    body.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), to));
    return body;
}

}  // namespace

// The shortcut for unturned kinematic bodies must give exactly what Bullet's own save gives, down
// to the sign of a zero, or seeded runs would drift apart: random slides, still axes, tiny and
// huge moves and odd step lengths.
TEST(LeanDynamicsWorld, UnturnedKinematicSaveMatchesBulletBitForBit) {
    btSphereShape sphere(0.5f);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &sphere);
    btRigidBody bullet(info), shortcut(info);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-400.0f, 400.0f), nudge(-1e-4f, 1e-4f);
    const float steps[] = {1.0f / 60.0f, 0.02f, 1.0f / 7.0f, 3.0f};
    for (int i = 0; i < 4000; ++i) {
        const btVector3 from(place(random), place(random), place(random));
        btVector3 to = from + btVector3(nudge(random), nudge(random), nudge(random)) * float(i % 7);
        if (i % 5 == 0) to.setX(from.x());  // an axis that does not move
        if (i % 11 == 0) to = btVector3(place(random), -from.y(), place(random));
        const float step = steps[i % 4];
        Slid(bullet, from, to).saveKinematicState(step);
        engine::LeanDynamicsWorld::SaveUnturnedKinematicState(Slid(shortcut, from, to), step);
        ASSERT_TRUE(SameBits(bullet.getLinearVelocity(), shortcut.getLinearVelocity())) << "case " << i;
        ASSERT_TRUE(SameBits(bullet.getAngularVelocity(), shortcut.getAngularVelocity())) << "case " << i;
        ASSERT_TRUE(SameBits(bullet.getInterpolationLinearVelocity(), shortcut.getInterpolationLinearVelocity()));
        ASSERT_TRUE(SameBits(bullet.getInterpolationAngularVelocity(), shortcut.getInterpolationAngularVelocity()));
        ASSERT_TRUE(SameBits(bullet.getInterpolationWorldTransform().getOrigin(), to));
        ASSERT_TRUE(SameBits(shortcut.getInterpolationWorldTransform().getOrigin(), to));
    }
}
