/*
 * Steps a physics world holding one kinematic trigger box and several static trigger spheres, then
 * reads the callbacks a TriggerLog on the box recorded. MakeWindow builds the scene; the tests
 * then change transforms directly and step again, so an answer wrongly kept from earlier steps
 * shows up as a missing event. The last test uses a scene of its own and checks which trigger
 * callbacks a component reports as defined.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using physics_test::TriggerLog;
using Events = std::vector<std::string>;

namespace {

// A long kinematic volume that never moves, as a show window along the track is, with static
// trigger items inside and outside it. Pairs whose sides stay put keep their answer between
// steps; these tests make sure an answer is asked again whenever either side moves or changes.
struct Window {
    // Sits on the window object, so its events name the other side of each pair.
    TriggerLog* windowLog = nullptr;
    GameObject* inside = nullptr;
    GameObject* outside = nullptr;
    GameObject* far = nullptr;
    GameObject* holder = nullptr;  // parent of `nested`
    GameObject* nested = nullptr;
};

// Adds no Rigidbody, which is what makes the sphere a static collider.
GameObject* Item(Scene& s, const char* name, glm::vec3 at, GameObject* parent = nullptr) {
    GameObject* item = s.Create(name, parent);
    item->transform.SetPosition(at);
    auto* sphere = item->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
    return item;
}

// Fills w while the scene is built; its pointers are for use while the returned world lives. The
// box is centred at z 50 and 100 long, so it spans z 0 to 100 and 3 units to each side. Inside (z
// 20) and Nested (z 30) start within it, Outside (z 130) and Far (z 140) beyond its end.
std::unique_ptr<TestWorld> MakeWindow(Window& w) {
    return TestWorld::WithScene([&](Scene& s) {
        GameObject* window = s.Create("Window");
        window->transform.SetPosition({0.0f, 0.0f, 50.0f});
        auto* box = window->AddComponent<BoxCollider>();
        box->SetSize({6.0f, 6.0f, 100.0f});
        box->SetIsTrigger(true);
        window->AddComponent<Rigidbody>()->SetIsKinematic(true);
        w.windowLog = window->AddComponent<TriggerLog>();
        w.inside = Item(s, "Inside", {0.0f, 0.0f, 20.0f});
        w.outside = Item(s, "Outside", {0.0f, 0.0f, 130.0f});
        w.far = Item(s, "Far", {0.0f, 0.0f, 140.0f});
        w.holder = s.Create("Holder");
        w.nested = Item(s, "Nested", {0.0f, 0.0f, 30.0f}, w.holder);
    });
}

}  // namespace

TEST(TriggerVolume, StillPairsKeepTheirStaysAndMovesAreSeen) {
    Window w;
    auto world = MakeWindow(w);
    world->Step(5);
    EXPECT_EQ(w.windowLog->events, (Events{"Enter:Inside", "Enter:Nested"}));
    const int staysBefore = w.windowLog->stays;
    physics_test::StepPhysics(5);
    // Two pairs rest in the box, so five physics steps add 2 x 5 = 10 stays to the count taken
    // before.
    EXPECT_EQ(w.windowLog->stays, staysBefore + 10) << "a stay for each still pair each step";

    w.outside->transform.SetPosition({0.0f, 0.0f, 90.0f});
    world->Step(2);
    EXPECT_EQ(w.windowLog->events.back(), "Enter:Outside") << "a static collider moved by code into the volume";

    // The box begins at z 0, so a sphere of radius 0.5 at z -20 is well clear of it.
    w.inside->transform.SetPosition({0.0f, 0.0f, -20.0f});
    world->Step(2);
    EXPECT_EQ(w.windowLog->events.back(), "Exit:Inside");

    // Only the parent's transform is touched. Nested is carried to x 10, past the box's side at x
    // 3.
    w.holder->transform.SetPosition({10.0f, 0.0f, 0.0f});
    world->Step(2);
    EXPECT_EQ(w.windowLog->events.back(), "Exit:Nested") << "a parent moved, its child collider with it";

    // The radius grows to 0.5 x 90 = 45, so the sphere centred at z 140 reaches down to z 95,
    // inside the box's end at z 100.
    w.far->transform.SetLocalScale(glm::vec3(90.0f));
    world->Step(2);
    EXPECT_EQ(w.windowLog->events.back(), "Enter:Far") << "a collider grown by its scale reaches in";
    EXPECT_EQ(w.windowLog->faults, 0);
}

TEST(TriggerVolume, AMovedVolumeIsAskedAgain) {
    Window w;
    auto world = MakeWindow(w);
    world->Step(3);
    ASSERT_EQ(w.windowLog->events, (Events{"Enter:Inside", "Enter:Nested"}));
    // The box now spans z 100 to 200, which leaves both inner items behind and takes in both outer
    // ones.
    world->Find("Window")->transform.SetPosition({0.0f, 0.0f, 150.0f});
    world->Step(3);
    // Skips the two enters that the ASSERT above has confirmed, leaving what the move caused. The
    // order among those events is not checked.
    const Events after(w.windowLog->events.begin() + 2, w.windowLog->events.end());
    EXPECT_THAT(after, ::testing::UnorderedElementsAre("Exit:Inside", "Exit:Nested", "Enter:Outside", "Enter:Far"));
}

TEST(TriggerVolume, ComponentsSayWhichTriggerCallbacksTheyDefine) {
    struct EnterOnly : Component {
        void OnTriggerEnter(Collider&) override {}
    };
    struct StayAndExit : Component {
        void OnTriggerStay(Collider&) override {}
        void OnTriggerExit(Collider&) override {}
    };
    // Overrides nothing itself; the OnTriggerEnter inherited from EnterOnly must still count as
    // defined.
    struct FromABase : EnterOnly {};
    EnterOnly* enterOnly = nullptr;
    StayAndExit* stayAndExit = nullptr;
    FromABase* fromABase = nullptr;
    TriggerLog* all = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        GameObject* o = s.Create("O");
        enterOnly = o->AddComponent<EnterOnly>();
        stayAndExit = o->AddComponent<StayAndExit>();
        fromABase = o->AddComponent<FromABase>();
        all = o->AddComponent<TriggerLog>();
    });
    // Puts the flags in the order enter, stay, exit, so one comparison covers all three.
    auto handlers = [](const Component& c) {
        const auto& h = c.triggerHandlers();
        return std::vector<bool>{h.enter, h.stay, h.exit};
    };
    EXPECT_EQ(handlers(*enterOnly), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(handlers(*stayAndExit), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(handlers(*fromABase), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(handlers(*all), (std::vector<bool>{true, true, true}));
}
