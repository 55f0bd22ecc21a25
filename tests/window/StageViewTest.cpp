// The open shop and the dress gift as the player sees them: the character stands whole in the
// free area between the texts above and the widgets below, centred and big enough to judge an
// outfit, on every window shape and for both characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/platform/FrameScene.h"
#include "engine/platform/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/PrefKeys.h"
#include "tests/support/TestWorld.h"
#include "tests/window/ScreenBox.h"

namespace {

using engine::GameObject;

// One window size with one of the two characters; the flag picks the object paths in both tests.
struct Case {
    int width, height;
    bool boy;
};

// Serves as the test's name suffix, such as 540x960Girl, so it must stay alphanumeric and differ
// for each case.
std::string Name(const Case& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height) + (c.boy ? "Boy" : "Girl");
}

void Click(TestWorld& world, const char* name) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    engine::Button* button = events.FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(events.ClickButton(*button)) << name;
}

// The figure is in pixels with the origin at the bottom left, on a screen of the size kept beside
// it.
struct View {
    engine::Rect figure;
    glm::vec2 screen;
};

// Boots `scene` on the case's window, runs `reach`, and measures the shown model `model` under
// the object named `holder`.
View Look(TestWorld& world, const Case& c, int scene, const std::function<void()>& reach, const char* holder,
          const char* model) {
    // The size is set before Boot so the level starts on this window. The world belongs to the
    // caller, who goes on to measure widgets in the same state.
    world.engine().screen().width = c.width;
    world.engine().screen().height = c.height;
    View view{{}, {static_cast<float>(c.width), static_cast<float>(c.height)}};
    EXPECT_TRUE(world.Boot(scene));
    world.Step(2);
    reach();
    world.Step(2);
    engine::FrameScene frame;
    // Gathered after the last steps, so the camera is the one for the state that reach led to.
    frame.Gather(world.engine());
    const engine::CameraMatrices camera = engine::WorldRenderer::CameraOf(frame, view.screen.x / view.screen.y);
    GameObject* root = world.Find(holder);
    GameObject* shown = root ? root->Find(model) : nullptr;
    // A function that returns a value cannot use ASSERT, so a missing model is recorded and the
    // figure keeps its default rectangle.
    EXPECT_TRUE(shown && shown->activeInHierarchy()) << model << " is not shown";
    if (shown) view.figure = ScreenBox(*shown, camera, view.screen);
    return view;
}

// The path is relative to the Canvas. A missing widget is recorded as a failure and gives a
// default rectangle, so the test can carry on.
engine::Rect RectOf(TestWorld& world, const std::string& path) {
    GameObject* o = world.Find("Canvas")->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? engine::RectTransform::ScreenRectOf(*o) : engine::Rect{};
}

// Takes the top edge of the widgets below and the bottom edge of the texts above, with y growing
// upwards.
void ExpectStandsBetween(const View& view, float below, float above) {
    EXPECT_GT(view.figure.min.y, below) << "the widgets below cover the feet";
    EXPECT_LT(view.figure.max().y, above) << "the texts above cover the head";
    // On a 540x960 window the figure must be taller than about 269 pixels, and its centre may be
    // at most 27 pixels from the middle.
    EXPECT_GT(view.figure.size.y, 0.28f * view.screen.y) << "too small to judge an outfit";
    EXPECT_NEAR(view.figure.centre().x, view.screen.x * 0.5f, view.screen.x * 0.05f) << "off centre";
}

class StageView : public ::testing::TestWithParam<Case> {};

TEST_P(StageView, TheShopPreviewStandsWholeBetweenTheHeaderAndThePanels) {
    const Case c = GetParam();
    TestWorld world;
    const View view = Look(
        world, c, 2,
        [&] {
            // The shop has to be open before the boy can be picked in it.
            Click(world, "OnShopButtonPress");
            if (c.boy) Click(world, "OnCharcterSlection_1");
        },
        "shopData", c.boy ? "boyPreview/stage/boyModel" : "girlPreview/stage/girlModel");
    // Starts at the top of the screen and sinks to the lowest bottom edge among the header's
    // widgets, the tightest limit for the head.
    float headerBottom = view.screen.y;
    for (const char* name : {"header/levelNumber", "header/coins", "header/OpenSettingsPopUp"})
        headerBottom = std::min(headerBottom, RectOf(world, name).min.y);
    const std::string body = std::string("ShopManager/shop/") + (c.boy ? "boy" : "girl") + "_ShopPanel/body";
    ExpectStandsBetween(view, RectOf(world, body).max().y, headerBottom);
    // The progress strip would stand in front of the head.
    GameObject* strip = world.Find("Canvas")->Find("header/strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->activeInHierarchy() && engine::Canvas::Shows(*strip));
}

TEST_P(StageView, TheDressGiftStandsWholeBetweenItsTitleAndItsButtons) {
    const Case c = GetParam();
    TestWorld world;
    // The choice is stored before Look boots the level, so it is already there when the level
    // starts.
    if (c.boy) world.store().SetInt(PrefKeys::genders, 1);
    const std::string panel = c.boy ? "boy_bonusItemUnlockPanel" : "bonusItemUnlockPanel";
    const View view = Look(
        world, c, 14, [&] { world.Find(panel)->SetActive(true); },
        c.boy ? "Boy_BonusUnlockingData" : "BonusUnlockingData", c.boy ? "boy" : "girl");
    // The video button's top edge is the floor for the feet and the card's bottom edge the ceiling
    // for the head.
    ExpectStandsBetween(view, RectOf(world, panel + "/OnVideoButtonPress").max().y,
                        RectOf(world, panel + "/card").min.y);
}

// Both characters are tried at 540x960 and 1280x720; the two other portrait sizes take one
// character each.
const Case kCases[] = {{540, 960, false}, {540, 960, true},    {1280, 720, false},
                       {1280, 720, true}, {1080, 1920, false}, {720, 1280, true}};
INSTANTIATE_TEST_SUITE_P(Windows, StageView, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return Name(param.param); });

}  // namespace
