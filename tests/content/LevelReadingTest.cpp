// What the loader reads into the description: defaults, tuning values, derived sizes.
#include <gtest/gtest.h>

#include "content/level/LevelGeometry.h"
#include "content/level/LevelLoader.h"

namespace {
// Parses the text under a fixed file name. A parse failure is recorded with the loader's own
// message, and the caller then gets a default-built description instead of dereferencing an empty
// result. The tests that index into the items therefore assert the item count first.
LevelDescription Load(const std::string& text) {
    auto result = ParseLevelText(text, "levels/read.json");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.level : LevelDescription{};
}

// The tests address these items by position, counted from 0: the spinner is 5, the jump pad 7, the
// bounce pad 9 and the treadmill 18. Inserting or reordering an entry shifts the indices used
// below, so append new items at the end and raise the expected count of 19.
const char* const kRichLevel = R"({
  "format": 1, "note": "every tuning field", "trackLength": 200, "groundWidth": 8, "finishZ": 190,
  "items": [
    {"item": "showWindow", "z": 95, "width": 8, "length": 190},
    {"item": "burger", "x": -1.5, "y": 1.2, "z": 10, "isTutorial": true},
    {"item": "cucumber", "x": 1.5, "z": 12},
    {"item": "cucumberWall", "x": 1.5, "z": 14, "width": 2.5},
    {"item": "gate", "type": "Red", "x": 1.5, "z": 20, "width": 2.9, "objNo": 1, "Names": ["a", "b"]},
    {"item": "spinner", "z": 30, "width": 4, "rotSpeed": 45},
    {"item": "burger", "x": 1, "z": 30, "changeParent": true, "rotatingPlatform": 5},
    {"item": "jumpPad", "z": 40, "width": 6, "gapLength": 12},
    {"item": "failZone", "y": -6, "z": 47, "width": 10, "height": 2, "length": 16},
    {"item": "bouncePad", "z": 77, "jumpForce": 9, "isStart": true, "isEnd": true},
    {"item": "actionBox", "mode": "pole", "z": 80, "maxSpeed": 20, "changeFOV": true},
    {"item": "actionBox", "mode": "ExitPole", "z": 90},
    {"item": "actionBox", "mode": "smalljump", "x": 1.5, "z": 95, "width": 2, "upForce": 6, "delay": 0.5},
    {"item": "fan", "Move": "left", "x": 2, "z": 100, "power": 4},
    {"item": "glassWall", "z": 110, "panes": 4},
    {"item": "walker", "x": -2.5, "z": 120, "endX": 2.5, "endZ": 121, "followSpeed": 3},
    {"item": "block", "x": 1.5, "z": 130},
    {"item": "breakableWall", "z": 140, "columns": 5, "rows": 2},
    {"item": "treadmill", "z": 150, "scrollSpeed": 0.4}
  ]})";
}  // namespace

TEST(LevelReading, AMinimalLevelGetsTheDefaults) {
    const auto level = Load(R"({"format": 1, "trackLength": 50, "finishZ": 45, "items": [
        {"item": "showWindow", "z": 20, "length": 40},
        {"item": "burger", "x": 0, "z": 10},
        {"item": "cucumber", "x": 0, "z": 12},
        {"item": "gate", "type": "Close", "z": 20}]})");
    EXPECT_EQ(level.kind(), LevelKind::normal);
    // The text gives no groundWidth, so 6 is the default; the rich level overrides it with 8.
    EXPECT_EQ(level.groundWidth, 6.0f);
    EXPECT_EQ(level.file, "levels/read.json");
    ASSERT_EQ(level.items.size(), 4u);
    // The burger gives x and z but no y, and the missing height reads as 0.
    EXPECT_EQ(level.items[1].position, glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_FALSE(level.items[1].pickup.isTutorial);
    // An omitted rotatingPlatform reads as -1, which stays distinct from a platform numbered 0.
    EXPECT_EQ(level.items[1].pickup.rotatingPlatform, -1);
    EXPECT_EQ(level.items[3].gate.type, GateType::Close);
    EXPECT_EQ(level.items[3].gate.objNo, 0);
    EXPECT_TRUE(level.items[3].gate.Names.empty());
}

TEST(LevelReading, TuningValuesReachTheirFields) {
    const auto level = Load(kRichLevel);
    // The checks below index up to 18, so a wrong count has to end the test here rather than read
    // past the end of the vector.
    ASSERT_EQ(level.items.size(), 19u);
    const auto& items = level.items;
    EXPECT_EQ(level.groundWidth, 8.0f);
    EXPECT_TRUE(items[1].pickup.isTutorial);
    EXPECT_FLOAT_EQ(items[1].position.y, 1.2f);
    EXPECT_EQ(items[3].type, TrackItemType::cucumberWall);
    EXPECT_FLOAT_EQ(items[3].size.x, 2.5f);
    EXPECT_EQ(items[4].gate.type, GateType::Red);
    EXPECT_EQ(items[4].gate.Names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(items[4].gate.objNo, 1);
    EXPECT_FLOAT_EQ(items[5].spinner.rotSpeed, 45.0f);
    // The spinner's entry has a width of 4 and no length, so its z size must be taken from the
    // width.
    EXPECT_FLOAT_EQ(items[5].size.z, 4.0f) << "a spinner is a disc";
    // The value 5 is also the spinner's position in the item list, and this burger stands at the
    // same z of 30.
    EXPECT_EQ(items[6].pickup.rotatingPlatform, 5);
    EXPECT_FLOAT_EQ(items[7].gapLength, 12.0f);
    EXPECT_FLOAT_EQ(items[9].jump.jumpForce, 9.0f);
    EXPECT_TRUE(items[9].jump.isStart && items[9].jump.isEnd);
    EXPECT_EQ(items[10].action.mode, ActionMethod::pole);
    EXPECT_FLOAT_EQ(items[10].action.maxSpeed, 20.0f);
    EXPECT_TRUE(items[10].action.changeFOV);
    EXPECT_EQ(items[11].action.mode, ActionMethod::ExitPole);
    EXPECT_FLOAT_EQ(items[12].action.upForce, 6.0f);
    EXPECT_FLOAT_EQ(items[12].action.delay, 0.5f);
    EXPECT_EQ(items[13].fan.Move, FanDirection::left);
    EXPECT_FLOAT_EQ(items[13].fan.power, 4.0f);
    EXPECT_EQ(items[14].glass.panes, 4);
    EXPECT_FLOAT_EQ(items[15].walker.endX, 2.5f);
    EXPECT_FLOAT_EQ(items[15].walker.followSpeed, 3.0f);
    EXPECT_EQ(items[17].wall.columns, 5);
    EXPECT_EQ(items[17].wall.rows, 2);
    EXPECT_FLOAT_EQ(items[18].treadmill.scrollSpeed, 0.4f);
}

TEST(LevelReading, FlyLevelItemsAndTileRowLength) {
    const auto level = Load(R"({"format": 1, "isFlying": true, "trackLength": 120, "items": [
        {"item": "showWindow", "z": 25, "length": 50},
        {"item": "burger", "x": 0, "z": 10},
        {"item": "cucumber", "x": 1.5, "z": 12},
        {"item": "launchZone", "z": 55, "MoveSpeed": 50, "trajectoryMaxHeight": 6, "axis": "x"},
        {"item": "flyEnemy", "z": 70, "MoveSpeed": 40},
        {"item": "floorTiles", "z": 95, "count": 20, "tileLength": 1.5}]})");
    EXPECT_EQ(level.kind(), LevelKind::fly);
    // A fly level loads without a finishZ, and the field then stays 0.
    EXPECT_EQ(level.finishZ, 0.0f);
    ASSERT_EQ(level.items.size(), 6u);
    EXPECT_FLOAT_EQ(level.items[3].trajectory.MoveSpeed, 50.0f);
    EXPECT_EQ(level.items[3].trajectory.axis, TrajectoryAxis::x);
    // The flyEnemy entry leaves its height out, so 5 is the default. The launchZone before it sets
    // 6, which must not carry over.
    EXPECT_FLOAT_EQ(level.items[4].trajectory.trajectoryMaxHeight, 5.0f);
    EXPECT_EQ(level.items[5].tiles.count, 20);
    // The row's length is derived from its tiles: 20 tiles of 1.5 give 30.
    EXPECT_FLOAT_EQ(level.items[5].size.z, 30.0f);
    // An item's z is its centre, so the near edge lies half a length before it: 95 - 30 / 2 = 80.
    EXPECT_FLOAT_EQ(level.items[5].nearEdgeZ(), 80.0f);
}

TEST(LevelReading, FightLevelsNeedOnlyTheirFlag) {
    // The fight-only text has no items key at all, while the bonus text has an empty list. Both
    // must parse, because Load records a failure for any text the loader rejects.
    EXPECT_EQ(Load(R"({"format": 1, "onlyFighting": true})").kind(), LevelKind::fightOnly);
    EXPECT_EQ(Load(R"({"format": 1, "isBonus": true, "items": []})").kind(), LevelKind::bonus);
}

TEST(LevelGeometry, OpeningsFollowEachJumpPad) {
    const auto level = Load(kRichLevel);
    const auto openings = GroundOpenings(level);
    // Only the jump pad opens the ground; the bounce pad at z 77 adds no second entry.
    ASSERT_EQ(openings.size(), 1u);
    // The pad is centred at z 40 and gives no length. An opening that starts at its far edge, 41,
    // means a default length of 2. Adding the gapLength of 12 gives the end at 53.
    EXPECT_FLOAT_EQ(openings[0].startZ, 41.0f);
    EXPECT_FLOAT_EQ(openings[0].endZ, 53.0f);
    EXPECT_EQ(openings[0].padIndex, 7u);
    // The pad is 6 wide and centred, so it covers x from -3 to 3. The small-jump box is 2 wide at
    // x 1.5 and covers only 0.5 to 2.5, which leaves room to steer past it.
    EXPECT_TRUE(SpansSteeringRange(level.items[7]));
    EXPECT_FALSE(SpansSteeringRange(level.items[12]));
}
