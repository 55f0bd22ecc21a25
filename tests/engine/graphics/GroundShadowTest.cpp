/*
 * Steps a world with a single shadow object shared by two possible casters and checks where the
 * shadow lies and how dark it is. Each Step updates the shadow from the casters' current
 * transforms and active flags, so every change below is followed by a Step before it is checked.
 * The first active caster in the list gives x and z, while y stays near groundY.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/GroundShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(GroundShadow, LiesUnderTheShownCasterAndFadesAsItRises) {
    GameObject *girl = nullptr, *boy = nullptr;
    GroundShadow* shadow = nullptr;
    MeshRenderer* renderer = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        girl = s.Create("girl");
        boy = s.Create("boy");
        girl->transform.SetPosition({1.0f, 0.4f, 5.0f});
        boy->transform.SetPosition({-2.0f, 0.4f, 7.0f});
        GameObject* o = s.Create("shadow");
        renderer = o->AddComponent<MeshRenderer>();
        renderer->mesh = std::make_shared<const Mesh>(Primitives::Plane(1.0f, 1.0f));
        renderer->SetSharedMaterial(std::make_shared<Material>("Shadow"));
        shadow = o->AddComponent<GroundShadow>();
        // Order matters: girl is listed first, so boy counts only once she is inactive.
        shadow->casters = {girl, boy};
        shadow->groundY = 0.4f;
        shadow->alpha = 0.5f;
        // Alpha falls linearly over this height: 1 up out of 2 leaves 0.5 * (1 - 1/2) = 0.25.
        shadow->fadeHeight = 2.0f;
    });
    world->Step();
    const glm::vec3 at = shadow->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 5.0f);
    EXPECT_NEAR(at.y, 0.4f, 0.05f);
    EXPECT_FLOAT_EQ(renderer->material()->color.a, 0.5f);

    girl->transform.SetPosition({1.0f, 1.4f, 5.0f});  // a metre up: half as dark
    world->Step();
    EXPECT_FLOAT_EQ(renderer->material()->color.a, 0.25f);

    girl->SetActive(false);  // the other model takes over
    world->Step();
    EXPECT_FLOAT_EQ(shadow->transform().position().x, -2.0f);
    boy->SetActive(false);
    world->Step();
    EXPECT_FALSE(renderer->enabled()) << "nothing shown, no shadow";
}
