// The scene dump of a level: one JSON tree with the widget values tools read.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/loop/SceneDump.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

namespace {

using DumpJson = nlohmann::json;

// The first object named `name`, depth first.
const DumpJson* FindObject(const DumpJson& objects, const std::string& name) {
    // Each object is tested before its children, and a whole branch is searched before the next
    // sibling. The pointer returned points into the tree passed in, so it is good only while that
    // tree lives unchanged.
    for (const DumpJson& object : objects) {
        if (object.at("name") == name) return &object;
        if (const DumpJson* found = FindObject(object.at("children"), name)) return found;
    }
    return nullptr;
}

// The whole string must match, so "Rigidbody" would not be found if the dump wrote it with a
// namespace in front.
bool HasComponent(const DumpJson& object, const std::string& type) {
    for (const DumpJson& c : object.at("components"))
        if (c == type) return true;
    return false;
}

class LevelSceneDump : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
        world.Step(3);
        const std::string text = DumpSceneJson(world.engine());
        // The text is checked first because parse throws on malformed JSON, while this way the
        // failure shows the first 200 characters.
        ASSERT_TRUE(DumpJson::accept(text)) << text.substr(0, 200);
        dump = DumpJson::parse(text);
    }

    const DumpJson& Object(const std::string& name) {
        const DumpJson* found = FindObject(dump.at("objects"), name);
        if (!found) found = FindObject(dump.at("persistent"), name);
        // A reference cannot stand for "not found", and the ASSERT macros need a void function, so
        // a missing name throws and GoogleTest reports that as a failure.
        if (!found) throw std::runtime_error(name + " is not in the dump");
        return *found;
    }

    TestWorld world;
    DumpJson dump;
};

TEST_F(LevelSceneDump, NamesTheSceneAndKeepsPersistentObjectsApart) {
    EXPECT_EQ(dump.at("scene"), "Level2");
    EXPECT_EQ(dump.at("index"), 2);
    EXPECT_NE(FindObject(dump.at("persistent"), "AudioManager"), nullptr);
    EXPECT_EQ(FindObject(dump.at("objects"), "AudioManager"), nullptr);
}

TEST_F(LevelSceneDump, ObjectsCarryNameTagActiveComponentsAndChildren) {
    const DumpJson& runner = Object("walkingPlayer");
    EXPECT_EQ(runner.at("tag"), "WalkingPlayer");
    EXPECT_EQ(runner.at("active"), true);
    EXPECT_TRUE(HasComponent(runner, "Walking_Player"));
    EXPECT_TRUE(HasComponent(runner, "Rigidbody")) << "engine types lose their namespace";
    EXPECT_FALSE(runner.at("children").empty());
    // Hidden objects must be in the dump too, marked inactive, or this lookup would throw.
    EXPECT_EQ(Object("levelwinPanel").at("active"), false);
    EXPECT_TRUE(HasComponent(Object("Canvas"), "InGameUI"));
}

TEST_F(LevelSceneDump, WidgetsCarryTheirValues) {
    const DumpJson& slider = Object("healthShowSlider");
    EXPECT_TRUE(slider.at("value").is_number());
    EXPECT_EQ(slider.at("min"), 0);
    EXPECT_EQ(slider.at("max"), 100);
    EXPECT_EQ(Object("levelNumber").at("text"), "LEVEL 1");
    EXPECT_EQ(Object("StartGame").at("interactable"), true);
    EXPECT_TRUE(Object("sideBarImage").at("fill").is_number());
    // Only widgets carry widget fields.
    EXPECT_FALSE(Object("walkingPlayer").contains("text"));
    // The key itself must be absent; a null value would still count as contained.
    EXPECT_FALSE(Object("walkingPlayer").contains("interactable"));
}

TEST(SceneDumpNumbers, FloatsKeepTheirShortestFormAndNonFiniteBecomesNull) {
    auto world = TestWorld::WithScene([](engine::Scene& s) {
        auto* slider = s.Create("bar")->AddComponent<engine::Slider>();
        slider->SetMaxValue(1.0f);
        slider->SetValue(0.3f);
        auto* image = s.Create("gauge")->AddComponent<engine::Image>();
        image->SetFillAmount(0.25f);
        s.Create("wide")->AddComponent<engine::Slider>()->SetMaxValue(std::numeric_limits<float>::infinity());
        // C3 A9 is a valid UTF-8 pair, but FF never occurs in UTF-8, and the parser rejects such
        // text. The dump has to replace or drop the byte for the parse below to succeed.
        s.Create("caf\xC3\xA9 \xFF");  // a stray byte in a name
    });
    const std::string text = DumpSceneJson(world->engine());
    // The comma closes the number: 0.3f widened to double would print as 0.30000001192..., which
    // this search does not match. 0.25 is exact in binary and has no such tail.
    EXPECT_NE(text.find("\"value\":0.3,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"fill\":0.25"), std::string::npos) << text;
    const DumpJson dump = DumpJson::parse(text);
    EXPECT_TRUE(FindObject(dump.at("objects"), "wide")->at("max").is_null());
    // bar, gauge, wide and the object with the stray byte: the odd name must not cost an object.
    EXPECT_EQ(dump.at("objects").size(), 4u);
}

}  // namespace
