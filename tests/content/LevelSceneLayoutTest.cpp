// The level interface laid out on the 540x960 portrait screen: every widget on screen, and the
// buttons a player can press never covering one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// The list starts with the object itself and puts parents before their children. It takes hidden
// objects too, so callers filter by activity where that matters. The pointers are borrowed from
// the scene.
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.children()) Collect(*child, out);
}

class LevelSceneLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Boot(GetParam()));
        world.Step(2);
        // The bounds in the tests are written for this size, so any other screen stops the test
        // here.
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
        engine::GameObject* canvas = world.Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        Collect(*canvas, widgets);
    }

    TestWorld world;
    std::vector<engine::GameObject*> widgets;
};

TEST_P(LevelSceneLayout, EveryWidgetLiesOnTheScreen) {
    // A rectangle is a minimum corner and a size, so this one runs from -1 to 541 and from -1 to
    // 961: the screen with one unit of slack on each side.
    const engine::Rect screen{{-1.0f, -1.0f}, {542.0f, 962.0f}};
    for (engine::GameObject* widget : widgets) {
        if (!widget->GetComponent<engine::RectTransform>()) continue;
        const engine::Rect r = engine::RectTransform::ScreenRectOf(*widget);
        // Two opposite corners are enough, since both rectangles are aligned with the axes.
        EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max()))
            << widget->Path() << " at (" << r.min.x << ", " << r.min.y << ") size " << r.size.x << "x" << r.size.y;
        if (widget->GetComponent<engine::Button>()) {
            // The limit is on the area, 1600, not on each side: a 20 by 80 button passes.
            EXPECT_GE(r.size.x * r.size.y, 40.0f * 40.0f) << widget->Path() << " is too small to press";
        }
    }
}

TEST_P(LevelSceneLayout, ShownButtonsDoNotCoverEachOtherAndTakeTheirPresses) {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* widget : widgets)
        if (widget->activeInHierarchy() && widget->GetComponent<engine::Button>()) shown.push_back(widget);
    // With no button shown, the loops below would pass without checking anything.
    ASSERT_FALSE(shown.empty());
    // Starting j after i compares each pair once and no button with itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(
                Overlap(engine::RectTransform::ScreenRectOf(*shown[i]), engine::RectTransform::ScreenRectOf(*shown[j])))
                << shown[i]->Path() << " and " << shown[j]->Path();
    // Nothing drawn over a button swallows a press at its centre.
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    for (engine::GameObject* object : shown) {
        const auto* button = object->GetComponent<engine::Button>();
        EXPECT_EQ(events.ButtonAt(engine::EventSystem::ButtonCentre(*button)), button) << object->Path();
    }
}

// Each screen and popup, once shown, takes presses on its own buttons and covers the start screen.
TEST_P(LevelSceneLayout, ShownPanelsAreModal) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    // A fight-only level shows no start screen: the fight's own view is what must be covered.
    const engine::Button* start = events.FindButton(GetParam() == 14 ? "OpenSettingsPopUp" : "StartGame");
    // The start button is the probe for every panel below, so it must exist before any of them is
    // shown.
    ASSERT_NE(start, nullptr);
    for (const char* name :
         {"levelwinPanel", "levelFailPanel", "levelRunFailPanel", "groupA", "groupB", "RateUsPanel", "noAdsPopup"}) {
        engine::GameObject* panel = world.Find(name);
        ASSERT_NE(panel, nullptr) << name;
        // No step runs between showing the panel and the presses, so the hit test has to work from
        // the state as it is now.
        panel->SetActive(true);
        std::vector<engine::GameObject*> inside;
        Collect(*panel, inside);
        // The count catches a panel without buttons, for which the loop would check nothing.
        int buttons = 0;
        for (engine::GameObject* object : inside)
            if (const auto* button = object->GetComponent<engine::Button>()) {
                ++buttons;
                EXPECT_EQ(events.ButtonAt(engine::EventSystem::ButtonCentre(*button)), button) << object->Path();
            }
        EXPECT_GT(buttons, 0) << name << " has no way out";
        EXPECT_NE(events.ButtonAt(engine::EventSystem::ButtonCentre(*start)), start) << name << " lets presses through";
        // Left open, this panel could cover the start button during the next round, and the next
        // panel would pass without blocking anything itself.
        panel->SetActive(false);
    }
}

// A normal, a fly, a bonus and a fight-only level.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelSceneLayout, ::testing::Values(SceneIndices::firstLevel, 6, 9, 14),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them unique, hence "Scene14" for level 14.
                             return "Scene" + std::to_string(param.param);
                         });

}  // namespace
