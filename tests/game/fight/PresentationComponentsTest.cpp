/*
 * Tests the portrait camera, the wrestler's random look and the crowd picker one at a time, on
 * small objects made by hand. Settings are filled in while the scene is built, because the
 * components read them in their start code during the first frame. Random choices are tested by
 * repeating a scene over fixed seeds: each run must obey the rules, and all runs together must
 * reach every entry. The draws are therefore the same each time the tests run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/fight/Audience.h"
#include "game/fight/GirlHeaderCamera.h"
#include "game/fight/SumoFighter_AI.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

using MaterialList = std::vector<std::shared_ptr<Material>>;

// Makes count separate materials, named from prefix0 upwards.
MaterialList Materials(const std::string& prefix, int count) {
    MaterialList list;
    for (int i = 0; i < count; ++i) {
        list.push_back(std::make_shared<Material>(prefix + std::to_string(i)));
    }
    return list;
}

int IndexOf(const MaterialList& list, const std::shared_ptr<Material>& material) {
    // Compares the pointers, not the names, so only the very same material matches. A result of -1
    // means the material did not come from the list.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == material) return static_cast<int>(i);
    return -1;
}

// Warnings and errors count; ordinary messages do not.
int Complaints(const LogCapture& log) {
    int count = 0;
    for (const LogEntry& entry : log.entries())
        if (entry.level == LogLevel::Warning || entry.level == LogLevel::Error) ++count;
    return count;
}

// The indices come out in ascending order, so the result can be compared directly with a written
// list.
std::vector<int> ActiveChildren(const GameObject& parent) {
    std::vector<int> active;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->activeSelf()) active.push_back(static_cast<int>(i));
    return active;
}

// Hands the parent back, so a container can be created and filled in one expression.
GameObject* AddChildren(Scene& s, GameObject* parent, int count, bool active) {
    for (int i = 0; i < count; ++i) s.Create("child (" + std::to_string(i) + ")", parent)->SetActive(active);
    return parent;
}

// One wrestler with 3 skins, 4 dresses and 4 hair styles. The lists differ in length, so a draw
// that used the wrong list's size would leave entries unseen or run past the end.
struct SumoScene {
    std::unique_ptr<TestWorld> world;
    SumoFighter_AI* sumo = nullptr;
    SkinnedMesh* body = nullptr;
    GameObject* hair = nullptr;
    MaterialList skins = Materials("skin", 3);
    MaterialList dresses = Materials("dress", 4);
    MaterialList original = Materials("original", 2);

    explicit SumoScene(std::uint64_t seed, int slots = 2) {
        // Cuts the look down to the wanted number of slots: with 1, only the first original
        // material is left and there is no place for a dress.
        original.resize(static_cast<std::size_t>(slots));
        world = TestWorld::WithScene([&](Scene& s) {
            // Seeded before the component exists, so the draws in its start code repeat for the
            // same seed.
            Random::InitState(seed);
            GameObject* object = s.Create("sumo");
            body = object->AddComponent<SkinnedMesh>();
            body->SetMaterials(original);
            hair = AddChildren(s, s.Create("hair", object), 4, false);
            hair->child(2)->SetActive(true);  // the style the model was made with
            sumo = object->AddComponent<SumoFighter_AI>();
            // The lists may be filled after the component is added, because its start code waits
            // for the step below.
            sumo->skin = body;
            sumo->skins = skins;
            sumo->dress = dresses;
            sumo->hairParent = hair;
        });
        world->Step();
    }
};

}  // namespace

TEST(PresentationHeaderCamera, ShownForOneSecondEachTimeItsObjectIsShown) {
    GirlHeaderCamera* portrait = nullptr;
    GameObject* camera = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        GameObject* object = s.Create("girl");
        camera = s.Create("headerCamera", object);
        // Off at first, so finding it on below proves that the portrait turned it on.
        camera->SetActive(false);
        portrait = object->AddComponent<GirlHeaderCamera>();
        portrait->headerCamera = camera;
    });
    // The first round tests the showing that comes with the scene, the second the one caused by
    // switching the object off and on at the end of the round.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        EXPECT_TRUE(camera->activeSelf());
        // 0.95 s and then 0.1 s more lie on either side of the one second.
        world->StepSeconds(0.95f);
        EXPECT_TRUE(camera->activeSelf());
        world->StepSeconds(0.1f);
        EXPECT_FALSE(camera->activeSelf());
        portrait->gameObject().SetActive(false);
        portrait->gameObject().SetActive(true);
    }
}

TEST(PresentationHeaderCamera, WithoutACameraNothingHappens) {
    auto world = TestWorld::WithScene([](Scene& s) { s.Create("girl")->AddComponent<GirlHeaderCamera>(); });
    // Covers both moments at which a missing camera could matter, the showing and the hiding one
    // second later.
    world->StepSeconds(1.5f);
    EXPECT_EQ(Complaints(world->log()), 0);
}

TEST(PresentationSumoFighter, StartsWithTwoEmptySlots) {
    // Made outside any scene, so the two slots must exist from construction, before any start code
    // runs.
    const SumoFighter_AI fresh;
    ASSERT_EQ(fresh.mats.size(), 2u);
    EXPECT_EQ(fresh.mats[0], nullptr);
    EXPECT_EQ(fresh.mats[1], nullptr);
}

TEST(PresentationSumoFighter, WearsARandomSkinAndAnyDressAndShowsOneMoreHairStyle) {
    std::set<int> skinsSeen;
    std::set<int> dressesSeen;
    std::set<int> hairsSeen;
    // Enough seeds for each entry to turn up: with 4 equally likely dresses, the chance of one
    // staying unseen over 80 draws is about 1 in 10 billion.
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SumoScene scene(seed);
        const MaterialList& worn = scene.body->materials();
        ASSERT_EQ(worn.size(), 2u);
        const int skin = IndexOf(scene.skins, worn[0]);
        const int dress = IndexOf(scene.dresses, worn[1]);
        EXPECT_GE(skin, 0);
        EXPECT_GE(dress, 0);
        skinsSeen.insert(skin);
        dressesSeen.insert(dress);
        // The component's own list must match what the mesh wears after the start.
        EXPECT_EQ(scene.sumo->mats, worn);

        // The style it was made with stays; the drawn one is shown too.
        const std::vector<int> shown = ActiveChildren(*scene.hair);
        EXPECT_TRUE(scene.hair->child(2)->activeSelf());
        ASSERT_GE(shown.size(), 1u);
        // One style when the draw hits child 2, which is already shown, and two when it hits
        // another.
        ASSERT_LE(shown.size(), 2u);
        for (int h : shown) hairsSeen.insert(h);
    }
    EXPECT_EQ(skinsSeen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(dressesSeen, (std::set<int>{0, 1, 2, 3})) << "dress entry 0 may be drawn";
    // Index 2 is there from the start in each run; 0, 1 and 3 can only come from the draw.
    EXPECT_EQ(hairsSeen, (std::set<int>{0, 1, 2, 3}));
}

TEST(PresentationSumoFighter, ModelWithoutADressSlotKeepsItsLookAndSaysWhy) {
    // One slot has room for a skin but not for a dress. The skin must then stay unchanged too,
    // with one complaint in the log.
    SumoScene scene(7, 1);
    ASSERT_EQ(scene.body->materials().size(), 1u);
    EXPECT_EQ(scene.body->materials()[0], scene.original[0]);
    EXPECT_EQ(Complaints(scene.world->log()), 1);
    EXPECT_TRUE(scene.world->log().Contains("dress material slot"));
}

TEST(PresentationSumoFighter, EmptyListsLeaveTheirSlotsAlone) {
    std::unique_ptr<TestWorld> world;
    SkinnedMesh* body = nullptr;
    const MaterialList original = Materials("original", 2);
    world = TestWorld::WithScene([&](Scene& s) {
        GameObject* object = s.Create("sumo");
        body = object->AddComponent<SkinnedMesh>();
        body->SetMaterials(original);
        // Only the mesh is set. The skin list, the dress list and the hair parent stay empty, and
        // the start must leave both slots as they were.
        object->AddComponent<SumoFighter_AI>()->skin = body;
    });
    world->Step();
    EXPECT_EQ(body->materials(), original);
}

TEST(PresentationAudience, HidesTheLaidOutCrowdThenShowsARandomOne) {
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameObject* crowds = nullptr;
        auto world = TestWorld::WithScene([&](Scene& s) {
            Random::InitState(seed);
            GameObject* audience = s.Create("New Audience");
            crowds = AddChildren(s, s.Create("crowds", audience), 4, false);
            // One variant is laid out as shown, so the picker has something to hide before it
            // draws.
            crowds->child(1)->SetActive(true);
            audience->AddComponent<Audience>();
        });
        world->Step();
        const std::vector<int> shown = ActiveChildren(*crowds);
        // Exactly one: if the laid-out variant were not hidden, a draw of any other would leave
        // two.
        ASSERT_EQ(shown.size(), 1u);
        picked.insert(shown.front());
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2, 3})) << "child 1 may be drawn again";
}

TEST(PresentationAudience, SmallOrMissingCrowdsAreHandled) {
    struct Case {
        const char* name;
        int variants;  // -1: no child 0 at all
        std::vector<int> shown;
    };
    // -1 leaves the audience without a container, while 0 gives it an empty one. The single
    // variant starts hidden, so it must be switched on by the draw.
    const Case cases[] = {{"no crowd container", -1, {}}, {"empty container", 0, {}}, {"one variant", 1, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* crowds = nullptr;
        auto world = TestWorld::WithScene([&](Scene& s) {
            GameObject* audience = s.Create("New Audience");
            if (c.variants >= 0) crowds = AddChildren(s, s.Create("crowds", audience), c.variants, false);
            audience->AddComponent<Audience>();
        });
        world->Step();
        // Without a container there are no children to compare; that row checks only that nothing
        // is complained about.
        if (crowds) {
            EXPECT_EQ(ActiveChildren(*crowds), c.shown);
        }
        EXPECT_EQ(Complaints(world->log()), 0);
    }
}
