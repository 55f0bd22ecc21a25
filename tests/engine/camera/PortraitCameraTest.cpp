/*
 * Checks where PortraitCamera::Frame puts a view of a subject and which subject ShownSubject picks
 * from a list. Both tests use the scene from Build: a turned figure made of two meshes, an
 * inactive object with a mesh, and an active object with no renderer. Frame's result tests false
 * when the subject has nothing to show, so it is checked before it is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/PortraitCamera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A figure 2 m tall standing at x = 3, turned to face +x: a trunk up to 1.6 m, a head above.
struct Figure {
    // Owns the scene. The raw pointers below are good only while it lives.
    std::unique_ptr<TestWorld> world;
    GameObject* body = nullptr;
    GameObject* hidden = nullptr;
    GameObject* empty = nullptr;
};

Figure Build() {
    Figure f;
    f.world = TestWorld::WithScene([&f](Scene& s) {
        f.body = s.Create("figure");
        f.body->transform.SetPosition({3.0f, 0.0f, 0.0f});
        // A quarter turn about y carries local +z, the forward axis, to world +x.
        f.body->transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
        GameObject* trunk = f.body->AddChild("trunk");
        // Centred at 0.8, the 1.6 m box spans 0 to 1.6. The head's sphere of radius 0.2 at 1.8
        // goes on from there to 2.0.
        trunk->transform.SetLocalPosition({0.0f, 0.8f, 0.0f});
        trunk->AddComponent<MeshRenderer>()->mesh = std::make_shared<const Mesh>(Primitives::Box({0.6f, 1.6f, 0.4f}));
        GameObject* head = f.body->AddChild("head");
        head->transform.SetLocalPosition({0.0f, 1.8f, 0.0f});
        head->AddComponent<MeshRenderer>()->mesh = std::make_shared<const Mesh>(Primitives::Sphere(0.2f));
        f.hidden = s.Create("hidden");
        f.hidden->AddComponent<MeshRenderer>()->mesh = std::make_shared<const Mesh>(Primitives::Box());
        f.hidden->SetActive(false);
        f.empty = s.Create("empty");
    });
    return f;
}

}  // namespace

TEST(PortraitCamera, LooksLevelAtTheTopOfTheSubjectFromTheSideItFaces) {
    Figure f = Build();
    const auto view = PortraitCamera::Frame(*f.body, 0.2f, 30.0f);
    ASSERT_TRUE(view);
    EXPECT_GT(view->position.x, 3.5f) << "in front of the figure, which faces +x";
    EXPECT_NEAR(view->position.z, 0.0f, 1e-4f);
    // A fifth of 2 m is 0.4, so the framed part runs from 1.6 to 2.0 and its middle is 1.8.
    EXPECT_NEAR(view->position.y, 1.8f, 0.05f) << "at the middle of the top fifth";
    const glm::vec3 forward = view->rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f) << "looking back at it, level";
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

TEST(PortraitCamera, TakesTheFirstShownSubjectAndNoneWithoutOne) {
    Figure f = Build();
    PortraitCamera camera;
    // The hidden one comes first, so a camera that simply took the head of the list would fail
    // here.
    camera.subjects = {f.hidden, f.body};
    EXPECT_EQ(camera.ShownSubject(), f.body);
    camera.subjects = {f.hidden};
    EXPECT_EQ(camera.ShownSubject(), nullptr);
    EXPECT_FALSE(PortraitCamera::Frame(*f.hidden, 0.2f, 30.0f)) << "an inactive subject shows nothing";
    EXPECT_FALSE(PortraitCamera::Frame(*f.empty, 0.2f, 30.0f)) << "nor one without renderers";
}
