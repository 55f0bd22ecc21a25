/*
 * Checks how a RectTransform turns its anchors, pivot, position and size into a screen rectangle.
 * A root canvas takes the screen's size, and elements beneath it work from their parent's
 * rectangle, with scale applied about the pivot. ScreenRect is read straight after fields change,
 * without a Step, so the result must follow the current values. Coordinates start at the
 * bottom-left corner.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace engine {
// Readable failures.
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    // Lives in the namespace of Rect so that GoogleTest finds it by argument-dependent lookup.
    return os << "{min (" << r.min.x << ", " << r.min.y << ") size (" << r.size.x << ", " << r.size.y << ")}";
}
}  // namespace engine

namespace {

// One canvas (the 540x960 screen) and one element under it, set up by `setUp`.
struct OneElement {
    // Owns the objects that both pointers refer to, so it must be kept while they are used.
    std::unique_ptr<TestWorld> world;
    RectTransform* canvas = nullptr;
    RectTransform* element = nullptr;
};

// Runs `setUp` on the element once it sits under the canvas. Returning the struct by value is fine
// because the pointers refer to objects in the world, not to the struct.
template <typename SetUp>
OneElement MakeElement(SetUp setUp) {
    OneElement e;
    e.world = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        e.canvas = canvas->GetComponent<RectTransform>();
        e.element = s.Create("Element", canvas)->AddComponent<RectTransform>();
        setUp(*e.element);
    });
    return e;
}

}  // namespace

TEST(RectTransform, RootCanvasCoversTheScreenWhateverItsFields) {
    auto e = MakeElement([](RectTransform&) {});
    // These values would give a 10x10 box away from the origin if a root canvas used them.
    e.canvas->sizeDelta = {10.0f, 10.0f};
    e.canvas->anchoredPosition = {300.0f, 300.0f};
    EXPECT_EQ(e.canvas->ScreenRect(), (Rect{{0.0f, 0.0f}, {540.0f, 960.0f}}));

    // Only the screen fields change here; the canvas must pick up the new size on the next read.
    e.world->engine().screen().width = 1080;
    e.world->engine().screen().height = 1920;
    EXPECT_EQ(e.canvas->ScreenRect(), (Rect{{0.0f, 0.0f}, {1080.0f, 1920.0f}}));
    e.element->Stretch();
    EXPECT_EQ(e.element->ScreenRect(), (Rect{{0.0f, 0.0f}, {1080.0f, 1920.0f}})) << "children follow a resized screen";
}

TEST(RectTransform, ChildOfTheCanvas) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // Size is the anchor box plus sizeDelta. The pivot point is the pivot's fraction of the anchor
    // box plus anchoredPosition, and the minimum corner lies size times pivot below it. In the
    // first case the anchor is (270, 480), the pivot point (280, 500) and the corner (280 - 50,
    // 500 - 25) = (230, 475). In the left-half case the width is 270 - 20 = 250.
    const Case cases[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {{230, 475}, {100, 50}}},
        {"top-right corner, pivot on the corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {{450, 910}, {80, 40}}},
        {"bottom-left anchor, centre pivot", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {60, 60}, {{70, 70}, {60, 60}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{10, 20}, {520, 920}}},
        {"stretched and shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {0, 0}, {{5, -5}, {540, 960}}},
        {"bottom strip, stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {{0, 30}, {540, 100}}},
        // The pivot of a stretched element sits at the same fraction of the anchor box.
        {"left half, pivot at left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {10, 0}, {-20, 0}, {{10, 0}, {250, 960}}},
        {"upper band of anchors", {0.1f, 0.75f}, {0.9f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{54, 720}, {432, 240}}},
    };
    for (const Case& c : cases) {
        auto e = MakeElement([&](RectTransform& rt) {
            rt.anchorMin = c.anchorMin;
            rt.anchorMax = c.anchorMax;
            rt.pivot = c.pivot;
            rt.anchoredPosition = c.anchoredPosition;
            rt.sizeDelta = c.sizeDelta;
        });
        const Rect r = e.element->ScreenRect();
        // Anchors such as 0.1 and 0.9 are not exact in float, so the comparison allows a small
        // error.
        EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3f) << c.what << ": " << r;
        EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3f) << c.what << ": " << r;
        EXPECT_NEAR(r.size.x, c.expected.size.x, 1e-3f) << c.what << ": " << r;
        EXPECT_NEAR(r.size.y, c.expected.size.y, 1e-3f) << c.what << ": " << r;
    }
}

TEST(RectTransform, NestedElementsLayOutInsideTheirParents) {
    RectTransform *panel = nullptr, *inner = nullptr, *badge = nullptr, *plain = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        GameObject* p = s.Create("Panel", canvas);
        panel = p->AddComponent<RectTransform>();
        panel->pivot = {0, 0};
        panel->sizeDelta = {200, 300};  // anchored at the screen centre, pivot bottom-left
        GameObject* i = s.Create("Inner", p);
        inner = i->AddComponent<RectTransform>();
        inner->Stretch();
        // On a stretched element sizeDelta is added to the parent's size, so -20 leaves a margin
        // of 10 on each side: 200x300 becomes 180x280.
        inner->sizeDelta = {-20, -20};
        GameObject* b = s.Create("Badge", i);
        badge = b->AddComponent<RectTransform>();
        // Anchor and pivot are both the bottom-right corner, at (460, 490) in "Inner". Shifted by
        // (-5, 5) that is (455, 495), and a width of 30 puts the left edge at 425.
        badge->anchorMin = badge->anchorMax = badge->pivot = {1, 0};
        badge->anchoredPosition = {-5, 5};
        badge->sizeDelta = {30, 30};
        // An object with no layout of its own passes its parent's rectangle on.
        GameObject* group = s.Create("Group", b);
        GameObject* leaf = s.Create("Leaf", group);
        plain = leaf->AddComponent<RectTransform>();
        plain->Stretch();
    });
    EXPECT_EQ(panel->ScreenRect(), (Rect{{270, 480}, {200, 300}}));
    EXPECT_EQ(inner->ScreenRect(), (Rect{{280, 490}, {180, 280}}));
    EXPECT_EQ(inner->LocalSize(), glm::vec2(180, 280));
    EXPECT_EQ(badge->ScreenRect(), (Rect{{425, 495}, {30, 30}}));
    EXPECT_EQ(plain->ScreenRect(), badge->ScreenRect());
    // ScreenRectOf also answers for an object without a RectTransform, here with the rectangle of
    // "Badge".
    EXPECT_EQ(RectTransform::ScreenRectOf(*w->Find("Group")), badge->ScreenRect());

    // "Badge" is two levels further down, so the shift of 100 has to pass through "Inner": 425
    // becomes 325.
    panel->anchoredPosition.x = -100.0f;  // what a slide-in tween writes
    EXPECT_EQ(badge->ScreenRect().min, glm::vec2(325, 495)) << "children move with their parent";
}

TEST(RectTransform, ScaleGrowsAnElementAndItsChildrenAboutThePivot) {
    RectTransform *panel = nullptr, *child = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        GameObject* p = s.Create("Panel", canvas);
        panel = p->AddComponent<RectTransform>();
        panel->sizeDelta = {100, 100};  // centred at (270, 480)
        GameObject* c = s.Create("Child", p);
        child = c->AddComponent<RectTransform>();
        // The child is centred on the panel's top-right corner, (320, 530), so its own corner is
        // at (310, 520).
        child->anchorMin = child->anchorMax = {1, 1};
        child->sizeDelta = {20, 20};
    });
    EXPECT_EQ(child->ScreenRect(), (Rect{{310, 520}, {20, 20}}));
    // Doubling about the panel's centre moves its top-right corner to (370, 580). The child grows
    // to 40x40 around that point, so its minimum corner is (350, 560).
    panel->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(panel->ScreenRect(), (Rect{{170, 380}, {200, 200}}));
    EXPECT_EQ(child->ScreenRect(), (Rect{{350, 560}, {40, 40}}));
    // With zero scale the box shrinks to the pivot point instead of vanishing to the origin.
    panel->transform().SetLocalScale({0, 0, 1});  // popped away
    EXPECT_EQ(panel->ScreenRect(), (Rect{{270, 480}, {0, 0}}));
    // The minimum corner must stay the smaller one and the size positive, or containment checks on
    // the rectangle would fail.
    panel->transform().SetLocalScale({-1, 1, 1});  // mirrored: still the same box
    EXPECT_EQ(panel->ScreenRect(), (Rect{{220, 430}, {100, 100}}));
}

TEST(RectTransform, NestedCanvasLaysOutLikeAnyChild) {
    RectTransform* nested = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        GameObject* n = s.Create("Nested", canvas);
        nested = Place(n, {100, 100}, {50, 50});
        // A canvas under another canvas is not a root, so it keeps its own position and size
        // instead of filling the screen: 100 - 25 = 75.
        n->AddComponent<Canvas>();
    });
    EXPECT_FALSE(Canvas::IsRoot(nested->gameObject()));
    EXPECT_EQ(nested->ScreenRect(), (Rect{{75, 75}, {50, 50}}));
}
