/*
 * Checks that a live component reference can be read through an interface its class also
 * implements, and that an unset, unrelated or destroyed one gives null.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "game/shell/InstanceAs.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Greeting {
public:
    virtual int Hello() const = 0;

protected:
    // Protected and non-virtual, so no one can delete a component through this interface.
    ~Greeting() = default;
};

class Greeter : public Component, public Greeting {
public:
    int Hello() const override { return 7; }
};

class Silent : public Component {};

}  // namespace

TEST(InstanceAs, GivesALiveSingletonAsItsInterfaceAndNullOtherwise) {
    Ref<Greeter> greeter;
    Ref<Silent> silent;
    auto world = TestWorld::WithScene([&](Scene& scene) {
        greeter = scene.Create("Greeter")->AddComponent<Greeter>();
        silent = scene.Create("Silent")->AddComponent<Silent>();
    });
    EXPECT_EQ(InstanceAs<Greeting>(Ref<Greeter>{}), nullptr) << "unset";
    ASSERT_NE(InstanceAs<Greeting>(greeter), nullptr);
    EXPECT_EQ(InstanceAs<Greeting>(greeter)->Hello(), 7);
    EXPECT_EQ(InstanceAs<Greeting>(silent), nullptr) << "an object that is not one";

    // The Ref stays set here, so the last check covers a dead object, not an unset reference.
    Destroy(&greeter->gameObject());
    world->Step();
    EXPECT_EQ(InstanceAs<Greeting>(greeter), nullptr) << "destroyed";
}
