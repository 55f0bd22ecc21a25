// The links between a level's pieces resolve in every shipped scene, and an object renamed out
// from under its link is reported at build, naming the link and the path.
#include <gtest/gtest.h>

#include <string>

#include "content/LevelScene.h"
#include "content/prefabs/arena/ArenaPrefab.h"
#include "content/prefabs/characters/FighterPrefab.h"
#include "content/prefabs/scene/LinkResolver.h"
#include "content/prefabs/screens/LevelInterfacePrefab.h"
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "game/fight/Player.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(LevelLinks, EveryShippedSceneResolvesEveryLink) {
    for (int index = SceneIndices::splash; index <= SceneIndices::lastLevel; ++index) {
        SCOPED_TRACE("scene " + std::to_string(index));
        TestWorld world;
        ASSERT_TRUE(world.Boot(index));
        EXPECT_EQ(world.log().Count("level link"), 0);
        if (index < SceneIndices::firstLevel) {
            EXPECT_TRUE(world.levelBuilds().empty()) << "the boot scenes link nothing";
            continue;
        }
        ASSERT_EQ(world.levelBuilds().size(), 1u);
        EXPECT_EQ(world.levelBuilds()[0].index, index);
        EXPECT_TRUE(world.levelBuilds()[0].missingLinks.empty()) << Joined(world.levelBuilds()[0].missingLinks);
    }
}

// The interface's link to the number above the fighter's timing bar, with the number renamed.
TEST(LevelLinks, ARenamedObjectIsReportedWithItsLinkAndPath) {
    LinkReport report;
    auto world = TestWorld::WithScene([&](engine::Scene& scene) {
        LevelDescription level;
        level.onlyFighting = true;
        const LevelLayout layout = LevelLayout::For(level);
        Player* fighter = BuildFighter(scene, layout, level, *BuildArena(scene, layout));
        fighter->gameObject().Find("barParent/barMeter/barCanvas")->name = "barNumber";
        InterfaceLinks links;
        links.fighter = &fighter->gameObject();
        LinkResolver resolve;
        BuildLevelInterface(scene, links, resolve);
        report = resolve.report();
    });
    EXPECT_FALSE(report.ok());
    ASSERT_EQ(report.missing.size(), 1u) << Joined(report.missing);
    EXPECT_EQ(report.missing[0], "barNumber: nothing at player/barParent/barMeter/barCanvas");
    EXPECT_EQ(world->log().Count("level link barNumber is missing: nothing at player/barParent/barMeter/barCanvas"), 1);
}

// The names the level's components look up while playing are checked at build too.
TEST(LevelLinks, ARenamedObjectTheGameFindsByNameIsReported) {
    LinkReport report;
    auto world = TestWorld::WithScene([&](engine::Scene& scene) {
        EXPECT_TRUE(BuildLevelScene(scene, LevelDescription{}).ok());
        scene.FindByName("New Audience")->name = "Audience";
        LinkResolver resolve;
        ResolveNamesFoundInPlay(scene, resolve);
        report = resolve.report();
    });
    ASSERT_EQ(report.missing.size(), 1u) << Joined(report.missing);
    EXPECT_EQ(report.missing[0], "New Audience: no object of that name in scene Test");
}

}  // namespace
