// The 29 shipped level files: each loads, and together they follow the level plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "content/level/CheckLevels.h"
#include "content/level/JumpReach.h"
#include "content/level/LevelGeometry.h"
#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "content/level/LevelRules.h"
#include "content/level/RunnerPhysics.h"
#include "content/level/TrackItemTypes.h"
#include "game/shell/SceneIndices.h"

namespace {
// The plan is written out here, independent of the files, so that a file with the wrong kind is
// noticed. Bonus scenes come at every sixth index from 6 to 30, fly scenes at 9, 16 and 23, and
// fights at 14, 21 and 28. Scene 10, for example, falls through to normal.
LevelKind PlannedKind(int scene) {
    switch (scene) {
        case 6:
        case 12:
        case 18:
        case 24:
        case 30:
            return LevelKind::bonus;
        case 9:
        case 16:
        case 23:
            return LevelKind::fly;
        case 14:
        case 21:
        case 28:
            return LevelKind::fightOnly;
        default:
            return LevelKind::normal;
    }
}

// Counts the items whose type is in the given list. Several types give their sum: 8 cucumbers and
// 3 cucumber walls count as 11.
int Count(const LevelDescription& level, std::initializer_list<TrackItemType> types) {
    return static_cast<int>(std::count_if(level.items.begin(), level.items.end(), [&](const TrackItem& item) {
        return std::find(types.begin(), types.end(), item.type) != types.end();
    }));
}

// Holds the parsed levels for the whole suite. A scene lands in exactly one of the two maps, by
// whether its file loaded.
class ShippedLevels : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test, so the files are not parsed again
    // for each one. A file that fails does not stop the loop; its message is kept for the load
    // test to report.
    static void SetUpTestSuite() {
        for (int scene = SceneIndices::firstLevel; scene <= SceneIndices::lastLevel; ++scene) {
            auto result = LoadLevelFile(LevelFilePath(scene));
            if (result.ok())
                levels_[scene] = *result.level;
            else
                errors_[scene] = result.error;
        }
    }
    // Ordered by scene, which the search for an obstacle's first appearance relies on.
    static inline std::map<int, LevelDescription> levels_;
    static inline std::map<int, std::string> errors_;
};
}  // namespace

TEST_F(ShippedLevels, EveryFileLoadsAndHasThePlannedKind) {
    for (int scene = SceneIndices::firstLevel; scene <= SceneIndices::lastLevel; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        // This must come before the lookup below: operator[] would quietly insert a default level
        // for a scene that failed to load, and its kind would be compared instead.
        ASSERT_EQ(errors_.count(scene), 0u) << errors_[scene];
        EXPECT_EQ(levels_[scene].kind(), PlannedKind(scene));
    }
}

TEST_F(ShippedLevels, RunLevelsHaveTheirShareOfPickupsGatesAndTrack) {
    for (const auto& [scene, level] : levels_) {
        if (level.kind() != LevelKind::normal && level.kind() != LevelKind::fly) continue;
        SCOPED_TRACE("scene " + std::to_string(scene));
        EXPECT_GE(Count(level, {TrackItemType::burger}), 15);
        EXPECT_LE(Count(level, {TrackItemType::burger}), 30);
        // Loose cucumbers and cucumber walls share one budget, so the bounds apply to their sum.
        const int thinning = Count(level, {TrackItemType::cucumber, TrackItemType::cucumberWall});
        EXPECT_GE(thinning, 10);
        EXPECT_LE(thinning, 20);
        EXPECT_GE(Count(level, {TrackItemType::gate}), 2);
        EXPECT_GE(level.trackLength, 150.0f);
        EXPECT_LE(level.trackLength, 250.0f);
    }
}

TEST_F(ShippedLevels, FightLevelsHaveNoTrack) {
    for (const auto& [scene, level] : levels_) {
        if (level.kind() != LevelKind::fightOnly && level.kind() != LevelKind::bonus) continue;
        SCOPED_TRACE("scene " + std::to_string(scene));
        EXPECT_TRUE(level.items.empty());
        EXPECT_EQ(level.trackLength, 0.0f);
    }
}

// Each obstacle is introduced at its planned scene and not before.
TEST_F(ShippedLevels, ObstaclesFirstAppearWhereThePlanIntroducesThem) {
    // One row per item type with the scene that introduces it. Types may share a scene, as block
    // and breakableWall do at 4.
    const std::pair<TrackItemType, int> firstScenes[] = {
        {TrackItemType::gate, 2},       {TrackItemType::block, 4},      {TrackItemType::breakableWall, 4},
        {TrackItemType::jumpPad, 5},    {TrackItemType::treadmill, 7},  {TrackItemType::bouncePad, 8},
        {TrackItemType::launchZone, 9}, {TrackItemType::actionBox, 10}, {TrackItemType::fan, 11},
        {TrackItemType::glassWall, 13}, {TrackItemType::spinner, 15},   {TrackItemType::walker, 15},
    };
    for (const auto& [type, planned] : firstScenes) {
        // Zero stands for "in no level". The planned scenes start at 2, so a type that is missing
        // everywhere fails the comparison.
        int first = 0;
        for (const auto& [scene, level] : levels_)
            if (Count(level, {type}) > 0) {
                first = scene;
                // The map runs in ascending scene order, so the first hit is the earliest scene.
                break;
            }
        EXPECT_EQ(first, planned) << "item type " << static_cast<int>(type);
    }
}

// Every jump pad, at every health: the jump clears the pad's opening and comes down before the
// next thing on the track that the runner has to meet (or the finish), so no jump skips it.
TEST_F(ShippedLevels, EveryJumpLandsBetweenItsOpeningAndTheNextObstacle) {
    const JumpReach reach = BigJumpReach();
    int pads = 0;
    for (const auto& [scene, level] : levels_) {
        for (const GroundOpening& opening : GroundOpenings(level)) {
            ++pads;
            const TrackItem& pad = level.items[opening.padIndex];
            // The landing limit starts at the finish line in a normal level and at the end of the
            // track in other kinds; the loop below can only pull it closer.
            float next = level.kind() == LevelKind::normal ? level.finishZ : level.trackLength;
            std::string nextName = "the end of the run";
            for (const TrackItem& item : level.items) {
                // Pickups, show windows and fail zones do not limit a landing, so the jump may
                // pass over them.
                const bool footItem = item.type != TrackItemType::burger && item.type != TrackItemType::cucumber &&
                                      item.type != TrackItemType::showWindow && item.type != TrackItemType::failZone;
                // Keeps the nearest foot item that begins beyond the pad, whatever the order of
                // the list. With a pad ending at 80 and a limit of 200, items at 120, 90 and 150
                // bring the limit to 120, then 90, and leave it there.
                if (!footItem || &item == &pad || item.nearEdgeZ() <= pad.farEdgeZ() || item.nearEdgeZ() >= next)
                    continue;
                next = item.nearEdgeZ();
                nextName = std::string(LabelOf(item.type));
            }
            SCOPED_TRACE("scene " + std::to_string(scene) + ", jump pad at z " + std::to_string(pad.position.z) +
                         ", next: " + nextName + " at z " + std::to_string(next));
            const float touch = pad.nearEdgeZ();
            // The shortest jump is measured from one runner radius before the pad's near edge, the
            // less favourable start. With a touch at 50, a radius of 0.5 and a reach of 12, it
            // lands at 61.5, so opening plus margin may end there at the latest. The longest jump
            // is measured from the edge itself against the limit ahead.
            EXPECT_GE(touch - RunnerPhysics::radius + reach.shortest, opening.endZ + LevelRules::jumpLandingMargin);
            EXPECT_LE(touch + reach.longest, next - LevelRules::jumpLandingMargin);
        }
    }
    // Without a single pad the loops above would check nothing and still pass.
    EXPECT_GT(pads, 0);
}

TEST_F(ShippedLevels, CheckLevelsPassesTheShippedFolder) {
    std::ostringstream out, err;
    EXPECT_EQ(CheckLevels(ShippedLevelsDir(), out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // Scenes 2 to 30 make 29 files. The summary is compared as well as the exit code, so a folder
    // with files missing cannot pass.
    EXPECT_NE(out.str().find("29 level files checked, 29 passed, 0 failed"), std::string::npos) << out.str();
}

// Indices just outside 2 to 30, and a negative one, must give an empty path or name and not a file
// name that does not exist.
TEST(LevelPaths, NameLevelFilesByTwoDigitSceneIndex) {
    EXPECT_EQ(LevelFilePath(5).filename(), "05.json");
    EXPECT_EQ(LevelFilePath(30).filename(), "30.json");
    EXPECT_EQ(LevelFilePath(5).parent_path(), ShippedLevelsDir());
    EXPECT_TRUE(LevelFilePath(1).empty());
    EXPECT_TRUE(LevelFilePath(31).empty());
    EXPECT_TRUE(LevelFileName(-4).empty());
}
