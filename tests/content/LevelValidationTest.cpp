// Broken level files: each fault is refused with one line naming file, item and field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/level/LevelLoader.h"

namespace {
using nlohmann::json;

// Checks the level loader's validation by taking a valid level, breaking one thing in it and
// comparing the refusal message. BaseLevel and FlyLevel build the two valid documents, and each
// row of Cases pairs an edit of one of them with the message parts it must cause. The
// parameterized test builds the broken document, dumps it to text and hands it to ParseLevelText,
// so the faults pass through the same parser as plain text does. Faults that a JSON object cannot
// hold, such as a repeated key or a NUL byte, have tests of their own that write the text
// directly. The cases address items by list position, so the order of items in the two base levels
// must stay as it is.
const char* const kFile = "levels/test.json";

// A small valid normal level; the cases below break one thing in it.
json BaseLevel() {
    // Positions in "items" are the item numbers the messages quote, and the z values leave room
    // for the cases. The show window at z 45 with length 90 covers 0 to 90. The jump pad ends at z
    // 41 (40 plus half of 2), its gap of 10 opens the ground up to z 51, and the fail zone covers
    // 39 to 53, so it reaches past both edges. The show window's z of 45 stands before the
    // burger's 10, so the order rule does not bind show windows.
    return json::parse(R"({
      "format": 1, "trackLength": 100, "finishZ": 90,
      "items": [
        {"item": "showWindow", "z": 45, "width": 6, "length": 90},
        {"item": "burger", "x": 0, "z": 10},
        {"item": "cucumber", "x": 1.5, "z": 12},
        {"item": "gate", "type": "Green", "x": -1.5, "z": 20, "width": 2.9, "Names": ["+2"]},
        {"item": "spinner", "z": 30, "width": 4},
        {"item": "burger", "x": 1, "z": 30, "changeParent": true, "rotatingPlatform": 4},
        {"item": "jumpPad", "z": 40, "width": 5.8, "length": 2, "gapLength": 10},
        {"item": "failZone", "y": -6, "z": 46, "width": 12, "height": 2, "length": 14},
        {"item": "bouncePad", "z": 77, "isStart": true},
        {"item": "bouncePad", "z": 81, "isEnd": true},
        {"item": "treadmill", "x": 1.5, "z": 86, "width": 2.9, "length": 4}
      ]})");
}

// A valid fly bonus level, which has no finishZ. Its cases rely on the launch zone being item 3,
// the enemy item 4 and the tiles item 5, at z 55, 65 and 85. The show window covers z 0 to 50, so
// both pickups lie inside it.
json FlyLevel() {
    return json::parse(R"({
      "format": 1, "isFlying": true, "trackLength": 100,
      "items": [
        {"item": "showWindow", "z": 25, "length": 50},
        {"item": "burger", "x": 0, "z": 10},
        {"item": "cucumber", "x": 1.5, "z": 12},
        {"item": "launchZone", "z": 55, "width": 6},
        {"item": "flyEnemy", "z": 65},
        {"item": "floorTiles", "z": 85, "count": 20}
      ]})");
}

// One row of the table. The level is kept as a function rather than as a document, so it is built
// only when its test runs and no case can see another's edit.
struct BrokenCase {
    // Also becomes the test's name through CaseName, so two names must still differ once spaces
    // and punctuation have turned into underscores.
    const char* name;
    std::function<json()> build;        // the broken level
    // Each part is searched for on its own, so the wording between the parts may change without
    // breaking the case.
    std::vector<std::string> expected;  // parts of the message
};

// Joins a base level and an edit into a builder. The edit's type is a template parameter so that
// each lambda in the table can be passed as it is, without naming a type.
template <typename Edit>
std::function<json()> Broken(json (*base)(), Edit edit) {
    // Captured by value: the builder outlives this call and runs much later, from the test body.
    return [base, edit] {
        json level = base();
        edit(level);
        return level;
    };
}

// Returns a reference into the level, so assigning to it edits the document in place. Inserting
// into or erasing from "items" can leave such a reference dangling, which is why the cases call
// Item again for each change. The index must exist: on a non-const JSON array, an index past the
// end would add null items instead of failing.
json& Item(json& level, int index) { return level["items"][static_cast<std::size_t>(index)]; }

// The table is built on the first call and then kept, so it does not depend on the order in which
// static objects are initialised. Each edit has to leave the rest of the level valid, or at least
// not let another fault be reported first, since a result carries one error.
const std::vector<BrokenCase>& Cases() {
    static const std::vector<BrokenCase> cases = {
        {"missing field",
         Broken(BaseLevel, [](json& l) { Item(l, 2).erase("z"); }),
         {"item 2 (cucumber): field \"z\" is missing"}},
        {"wrong type",
         Broken(BaseLevel, [](json& l) { Item(l, 1)["x"] = "left"; }),
         {"item 1 (burger): field \"x\" must be a number", "not a string"}},
        {"bool given as number",
         Broken(BaseLevel, [](json& l) { Item(l, 8)["isStart"] = 1; }),
         {"item 8 (bounce pad): field \"isStart\" must be true or false"}},
        {"out of range",
         Broken(BaseLevel, [](json& l) { Item(l, 10)["scrollSpeed"] = -1; }),
         {"item 10 (treadmill): field \"scrollSpeed\" must be a number above 0", "not -1"}},
        {"jump gap of zero",
         Broken(BaseLevel, [](json& l) { Item(l, 6)["gapLength"] = 0; }),
         {"item 6 (jump pad): field \"gapLength\" must be a number above 0"}},
        {"whole number expected",
         Broken(BaseLevel, [](json& l) { Item(l, 3)["objNo"] = 0.5; }),
         {"item 3 (gate): field \"objNo\" must be a whole number"}},
        {"gate index past its names",
         Broken(BaseLevel, [](json& l) { Item(l, 3)["objNo"] = 1; }),
         {"item 3 (gate): field \"objNo\" must be below the number of \"Names\""}},
        {"unknown choice",
         Broken(BaseLevel, [](json& l) { Item(l, 3)["type"] = "Blue"; }),
         {"item 3 (gate): field \"type\" must be one of \"Red\", \"Green\", \"Close\"", "not \"Blue\""}},
        {"unknown item type",
         Broken(BaseLevel, [](json& l) { Item(l, 1)["item"] = "burgr"; }),
         {"item 1: field \"item\" names no item type", "\"burgr\""}},
        {"item without type",
         Broken(BaseLevel, [](json& l) { Item(l, 1).erase("item"); }),
         {"item 1: field \"item\" is missing"}},
        {"unknown field",
         Broken(BaseLevel, [](json& l) { Item(l, 10)["lenght"] = 4; }),
         {"item 10 (treadmill): field \"lenght\" is unknown", "did you mean \"length\""}},
        {"size field the type has not",
         Broken(BaseLevel, [](json& l) { Item(l, 1)["width"] = 2; }),
         {"item 1 (burger): field \"width\" is unknown"}},
        {"names from the file stay on one line",
         Broken(BaseLevel, [](json& l) { l["fin\nish"] = 90; }),
         {"levels/test.json: field \"fin\\nish\" is unknown"}},
        {"choices from the file stay on one line",
         Broken(BaseLevel, [](json& l) { Item(l, 3)["type"] = "Bl\nue"; }),
         {"not \"Bl\\nue\""}},
        {"unknown top-level field",
         Broken(BaseLevel, [](json& l) { l["finishz"] = 90; }),
         {"levels/test.json: field \"finishz\" is unknown"}},
        {"missing format", Broken(BaseLevel, [](json& l) { l.erase("format"); }), {"field \"format\" is missing"}},
        {"unknown format", Broken(BaseLevel, [](json& l) { l["format"] = 2; }), {"field \"format\" must be 1, not 2"}},
        {"pickup beyond the steering range",
         Broken(BaseLevel, [](json& l) { Item(l, 2)["x"] = 2.2; }),
         {"item 2 (cucumber): field \"x\" must be from -1.9 to 1.9"}},
        {"item off the track",
         Broken(BaseLevel, [](json& l) { Item(l, 10)["x"] = 2; }),
         {"item 10 (treadmill): field \"x\" puts the item off the track", "spans x 0.55 to 3.45"}},
        {"item wider than the ground",
         Broken(BaseLevel,
                [](json& l) {
                    // At x 0 a width of 7 spans -3.5 to 3.5, so the gate is centred and still too
                    // wide.
                    Item(l, 3)["width"] = 7;
                    // With the old x of -1.5 the gate would span -5 to 2 and its position would be
                    // at fault as well. Centring it leaves the width as the field to blame.
                    Item(l, 3)["x"] = 0;
                }),
         {"item 3 (gate): field \"width\" puts the item off the track"}},
        {"item past the finish line",
         Broken(BaseLevel, [](json& l) { Item(l, 10)["z"] = 89; }),
         {"item 10 (treadmill): field \"z\" puts the item past the finish line at z 90"}},
        {"finish past the track",
         Broken(BaseLevel, [](json& l) { l["finishZ"] = 120; }),
         {"field \"finishZ\" must be a number above 0 and at most 100"}},
        {"items out of order",
         Broken(BaseLevel, [](json& l) { Item(l, 2)["z"] = 5; }),
         {"item 2 (cucumber): field \"z\"", "order the runner meets them"}},
        {"jump without fail zone",
         Broken(BaseLevel, [](json& l) { l["items"].erase(7); }),
         {"item 6 (jump pad): field \"gapLength\"", "no fail zone below it"}},
        {"fail zone too short",
         Broken(BaseLevel, [](json& l) { Item(l, 7)["length"] = 6; }),
         {"item 6 (jump pad): field \"gapLength\"", "no fail zone"}},
        {"fail zone too narrow",
         Broken(BaseLevel, [](json& l) { Item(l, 7)["width"] = 4; }),
         {"item 6 (jump pad): field \"gapLength\"", "no fail zone"}},
        {"fail zone above the ground",
         Broken(BaseLevel, [](json& l) { Item(l, 7)["y"] = -1; }),
         {"item 6 (jump pad): field \"gapLength\"", "no fail zone"}},
        {"narrow jump pad",
         Broken(BaseLevel, [](json& l) { Item(l, 6)["width"] = 3; }),
         {"item 6 (jump pad): field \"width\" lets the runner walk past the item"}},
        {"ground item inside the opening",
         Broken(BaseLevel,
                [](json& l) {
                    // The block at z 47 lies inside the opening from 41 to 51. It goes in right
                    // after the fail zone at z 46, which keeps the list in z order and gives it
                    // number 8. The braces make an object because each inner pair starts with a
                    // string.
                    l["items"].insert(l["items"].begin() + 8, json{{"item", "block"}, {"z", 47}, {"x", 1}});
                }),
         {"item 8 (block): field \"z\" puts the item inside the opening after item 6 (jump pad)"}},
        {"opening reaching the finish",
         Broken(BaseLevel,
                [](json& l) {
                    // The opening now runs from z 41 to 61, beyond the finish set below at 58.
                    Item(l, 6)["gapLength"] = 20;
                    // The fail zone grows with the opening: at z 55 with length 30 it covers 40 to
                    // 70. Without this the case would be refused for its missing fail zone
                    // instead.
                    Item(l, 7)["length"] = 30;
                    Item(l, 7)["z"] = 55;
                    l["finishZ"] = 58;
                    // The bounce pads and the treadmill, at z 77 and beyond, would lie past the
                    // new finish and be a fault of their own.
                    l["items"].erase(l["items"].begin() + 8, l["items"].end());
                }),
         {"item 6 (jump pad): field \"gapLength\"", "no ground to land on"}},
        {"obstacle within a jump's reach",
         Broken(BaseLevel, [](json& l) { Item(l, 8)["z"] = 70; }),
         {"item 8 (bounce pad): field \"z\" lets a jump carry the runner over the item",
          "the longest jump off item 6 (jump pad) comes down at z 73.4"}},
        {"opening longer than the shortest jump",
         Broken(BaseLevel,
                [](json& l) {
                    // The pad ends at z 41, so a gap of 14 opens the ground up to z 55. The
                    // shortest jump lands at 55.2, only 0.2 beyond the edge, and the level is
                    // still refused: clearing the opening by that little is not enough.
                    Item(l, 6)["gapLength"] = 14;
                    // At z 50 with length 20 the fail zone covers 40 to 60, so the longer opening
                    // stays covered and the jump length is the fault left.
                    Item(l, 7)["length"] = 20;
                    Item(l, 7)["z"] = 50;
                }),
         {"item 6 (jump pad): field \"gapLength\" opens the ground up to z 55",
          "the shortest jump off the pad comes down at z 55.2"}},
        {"jump past the finish line",
         Broken(BaseLevel,
                [](json& l) {
                    // Removes everything after the fail zone, since those items start at z 77 and
                    // would lie past the finish at 75.
                    l["items"].erase(l["items"].begin() + 8, l["items"].end());
                    // The longest jump off this pad lands at z 73.4, as the obstacle case above
                    // quotes. A finish at 75 is beyond that and is still refused, so landing just
                    // short of the line does not count as room enough.
                    l["finishZ"] = 75;
                }),
         {"item 6 (jump pad): field \"z\" lets a jump carry the runner past the end of the run"}},
        {"bounce chain without end",
         Broken(BaseLevel, [](json& l) { Item(l, 9).erase("isEnd"); }),
         {"item 9 (bounce pad): field \"isEnd\" must be set", "never hands control back"}},
        {"bounce pad outside a chain",
         Broken(BaseLevel, [](json& l) { Item(l, 8).erase("isStart"); }),
         {"item 8 (bounce pad): field \"isStart\" must be set"}},
        {"narrow bounce pad",
         Broken(BaseLevel, [](json& l) { Item(l, 9)["width"] = 2; }),
         {"item 9 (bounce pad): field \"width\"", "steering is locked"}},
        {"pole without exit",
         Broken(BaseLevel,
                [](json& l) {
                    // Takes the place of the treadmill, the last item, so the other numbers stay
                    // and no later item could close the pole.
                    Item(l, 10) = json{{"item", "actionBox"}, {"mode", "pole"}, {"z", 86}};
                }),
         {"item 10 (action box): field \"mode\" starts a pole with no \"ExitPole\""}},
        {"exit without pole",
         Broken(BaseLevel,
                [](json& l) {
                    // The reverse of the case before: an exit with no pole ahead of it in the
                    // list.
                    Item(l, 10) = json{{"item", "actionBox"}, {"mode", "ExitPole"}, {"z", 86}};
                }),
         {"item 10 (action box): field \"mode\" is \"ExitPole\" with no \"pole\""}},
        {"platform that is no spinner",
         Broken(BaseLevel, [](json& l) { Item(l, 5)["rotatingPlatform"] = 3; }),
         {"item 5 (burger): field \"rotatingPlatform\" must be the index of a spinner item; item 3 is a gate"}},
        {"pickup off its platform",
         Broken(BaseLevel, [](json& l) { Item(l, 5)["z"] = 33; }),
         {"item 5 (burger): field \"rotatingPlatform\"", "off the platform"}},
        {"changeParent without platform",
         Broken(BaseLevel, [](json& l) { Item(l, 5).erase("rotatingPlatform"); }),
         {"item 5 (burger): field \"rotatingPlatform\" is missing"}},
        {"pickup in no show window",
         Broken(BaseLevel,
                [](json& l) {
                    // Together with z 5 this makes the window cover z 1 to 9, just short of the
                    // burger at z 10.
                    Item(l, 0)["length"] = 8;
                    Item(l, 0)["z"] = 5;
                }),
         {"item 1 (burger): field \"z\" puts the pickup in no show window"}},
        {"two pickups on one spot",
         Broken(BaseLevel, [](json& l) { l["items"].insert(l["items"].begin() + 2, Item(l, 1)); }),
         {"item 2 (burger): field \"z\" puts the item on the same place as item 1"}},
        {"no burger",
         Broken(BaseLevel,
                [](json& l) {
                    // Higher index first: erasing item 1 before item 5 would move the second
                    // burger to index 4, and the wrong item would go.
                    l["items"].erase(5);
                    l["items"].erase(1);
                }),
         {"levels/test.json: field \"items\" has no burger"}},
        {"fight-only level with items",
         Broken(BaseLevel,
                [](json& l) {
                    // A level that is only a fight has no run, so the track length and the finish
                    // are taken out below. What remains wrong is that items are placed.
                    l["onlyFighting"] = true;
                    l.erase("trackLength");
                    l.erase("finishZ");
                    // Replaces the show window so that the first item, the one the message names,
                    // is a burger.
                    Item(l, 0) = json{{"item", "burger"}, {"z", 10}};
                }),
         {"item 0 (burger): field \"item\" is placed, but a fight-only level (\"onlyFighting\") has no track items"}},
        {"bonus level with a track",
         Broken(BaseLevel, [](json& l) { l["isBonus"] = true; }),
         {"field \"trackLength\" is given, but a bonus fight level (\"isBonus\") has no run"}},
        {"two kind flags",
         Broken(BaseLevel,
                [](json& l) {
                    // Either flag alone names a kind of level; the fault is having both. The
                    // message names "isFlying", although the track fields left from the base level
                    // do not suit a bonus fight either.
                    l["isBonus"] = true;
                    l["isFlying"] = true;
                }),
         {"field \"isFlying\" is set together with another kind flag"}},
        {"fly item in a normal level",
         Broken(BaseLevel,
                [](json& l) {
                    // Replaces the last item at the same z, so order and numbering hold and only
                    // the kind of item is wrong.
                    Item(l, 10) = json{{"item", "flyEnemy"}, {"z", 86}};
                }),
         {"item 10 (fly enemy): field \"item\" belongs to a fly bonus level"}},
        {"fly level with a finish line",
         Broken(FlyLevel, [](json& l) { l["finishZ"] = 90; }),
         {"field \"finishZ\" is given, but a fly bonus level ends at its launch zone"}},
        {"fly level without launch zone",
         Broken(FlyLevel, [](json& l) { l["items"].erase(3); }),
         {"field \"items\" has no launch zone"}},
        {"fly level with two enemies",
         Broken(FlyLevel,
                [](json& l) {
                    // Placed at z 66, between the first enemy at 65 and the tiles at 85, so the
                    // list stays in order and the second enemy is item 5.
                    l["items"].insert(l["items"].begin() + 5, json{{"item", "flyEnemy"}, {"z", 66}});
                }),
         {"item 5 (fly enemy): field \"item\" is a second fly enemy"}},
        {"narrow launch zone",
         Broken(FlyLevel, [](json& l) { Item(l, 3)["width"] = 2; }),
         {"item 3 (launch zone): field \"width\" lets the runner walk past the launch zone"}},
        {"pickup beyond the launch zone",
         Broken(FlyLevel,
                [](json& l) {
                    // The window is stretched to cover z 0 to 90. With the original 0 to 50, the
                    // burger at z 70 would also be in no show window, and that could be reported
                    // instead.
                    Item(l, 0)["length"] = 90;
                    Item(l, 0)["z"] = 45;
                    // z 70 is beyond the launch zone at 55 and fits between the enemy at 65 and
                    // the tiles at 85.
                    l["items"].insert(l["items"].begin() + 5, json{{"item", "burger"}, {"x", 0}, {"z", 70}});
                }),
         {"item 5 (burger): field \"z\" puts the item beyond the launch zone"}},
        {"tiles before the enemy",
         Broken(FlyLevel,
                [](json& l) {
                    // After the swap the tiles are item 4 and the enemy is item 5, so the edits
                    // below reach the tiles.
                    std::swap(Item(l, 4), Item(l, 5));
                    // z 60 lies between the launch zone at 55 and the enemy at 65. The list is in
                    // z order, which leaves the tiles' place relative to the enemy as the fault.
                    Item(l, 4)["z"] = 60;
                    Item(l, 4)["count"] = 4;
                }),
         {"item 4 (floor tiles): field \"z\" must put the tiles beyond the fly enemy (item 5)"}},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

// GoogleTest accepts only letters, digits and underscores in a parameter's name: "missing field"
// becomes "missing_field".
std::string CaseName(const ::testing::TestParamInfo<BrokenCase>& info) {
    std::string name = info.param.name;
    // The cast in the loop matters: std::isalnum is undefined for a negative char, which a
    // non-ASCII letter can be.
    for (auto& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}
}  // namespace

// The ground under the table: if a base level were itself refused, a broken case could fail to
// load for a reason other than its edit.
TEST(LevelValidation, BaseLevelsAreValid) {
    for (const auto& base : {BaseLevel(), FlyLevel()}) {
        const auto result = ParseLevelText(base.dump(), kFile);
        EXPECT_TRUE(result.ok()) << result.error;
    }
}

TEST_P(BrokenLevel, IsRefusedWithOneLineNamingFileItemAndField) {
    const auto& broken = GetParam();
    const auto result = ParseLevelText(broken.build().dump(), kFile);
    // Stops here if the level was accepted, as the checks below would then only look at a message
    // that has no meaning.
    ASSERT_FALSE(result.ok());
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the file name.
    EXPECT_EQ(result.error.rfind(std::string(kFile) + ": ", 0), 0u) << result.error;
    // Two of the cases put a line break into a field name or a value, which the message has to
    // show escaped.
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    for (const auto& part : broken.expected) EXPECT_NE(result.error.find(part), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenLevel, ::testing::ValuesIn(Cases()), CaseName);

TEST(LevelValidation, MalformedJsonNamesTheBytePosition) {
    // The comma between 100 and "finishZ" is missing on the second line, so the reported line can
    // be told from a default of 1.
    const auto result = ParseLevelText("{\"format\": 1,\n \"trackLength\": 100 \"finishZ\": 90}", kFile);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find("levels/test.json: malformed JSON at byte "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("line 2"), std::string::npos) << result.error;
    // The JSON library starts its messages with a tag holding "json.exception", which must not
    // reach the reader.
    EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
}

// The largest double is about 1.8e308, so 1e400 is well-formed text that no double can hold. The
// whole message is compared because this error carries no byte position, unlike a syntax error.
TEST(LevelValidation, ANumberTooLargeForADoubleIsMalformed) {
    const auto result = ParseLevelText(R"({"format": 1, "trackLength": 1e400})", kFile);
    EXPECT_EQ(result.error, "levels/test.json: malformed JSON: number overflow parsing '1e400'");
}

TEST(LevelValidation, EmptyAndNonObjectTextsAreRefused) {
    EXPECT_NE(ParseLevelText("", kFile).error.find("malformed JSON"), std::string::npos);
    EXPECT_NE(ParseLevelText("[1, 2]", kFile).error.find("must hold one JSON object, not a list"), std::string::npos);
    // The third text is a valid level apart from one list entry that is a plain number. Such an
    // entry has no type name, so the message gives the number alone.
    json level = BaseLevel();
    level["items"][1] = 5;
    EXPECT_NE(ParseLevelText(level.dump(), kFile).error.find("item 1 must be an object, not a number"),
              std::string::npos);
}

// The repeat is spliced into the text, because a JSON object in memory keeps one value per key and
// could not express it.
TEST(LevelValidation, AFieldGivenTwiceIsRefused) {
    std::string text = BaseLevel().dump();
    // Must match the dump to the letter: no spaces, and keys in alphabetical order, as the
    // library's default object type keeps them. The x of 0 tells this burger from the one on the
    // spinner.
    const std::string burger = "{\"item\":\"burger\",\"x\":0,\"z\":10}";
    const auto at = text.find(burger);
    // Fails here if the base level or the dump format changes, rather than passing npos to
    // replace, which would throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, burger.size(), "{\"item\":\"burger\",\"x\":0,\"z\":10,\"z\":11}");
    const auto result = ParseLevelText(text, kFile);
    EXPECT_EQ(result.error,
              "levels/test.json: item 1 (burger): field \"z\" is given twice in one object; only one "
              "value can hold");
}

// The second "items" replaces the first, so the finished document holds an empty list and no trace
// of the repeat. It can be noticed only while the text is being read. The item has no "item"
// field, so the message names it by number alone.
TEST(LevelValidation, ARepeatedKeyInsideAReplacedListIsStillReported) {
    const auto result = ParseLevelText(R"({"format": 1, "items": [{"z": 1, "z": 2}], "items": []})", kFile);
    EXPECT_EQ(result.error,
              "levels/test.json: item 0: field \"z\" is given twice in one object; only one value can hold");
}

// The JSON reader stops at a NUL byte: whatever follows one, even a broken rest, must not pass.
TEST(LevelValidation, ANulByteIsRefusedWherever) {
    const std::string good = BaseLevel().dump();
    // Shows that the text loads without the NUL, so the refusals below come from that byte.
    ASSERT_TRUE(ParseLevelText(good, kFile).ok()) << ParseLevelText(good, kFile).error;
    // Three places: before trailing rubbish, as the very last byte, and inside the document. The
    // dump starts with {"finishZ", which is ten characters, so the third NUL falls between that
    // key and its colon. The byte is built with std::string(1, '\0') because a plain literal would
    // end at it.
    for (const std::string& text : {good + std::string(1, '\0') + "garbage", good + std::string(1, '\0'),
                                    good.substr(0, 10) + std::string(1, '\0') + good.substr(10)}) {
        const auto result = ParseLevelText(text, kFile);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error.find("holds a NUL byte at byte "), std::string::npos) << result.error;
    }
}
