/*
 * Drives a simulated pointer through small UI scenes and checks which button, if any, gets the
 * click. Tests build a world, feed it Press, MoveTo and Release, and call Step so that the UI
 * handles that input; listeners on the buttons then raise int counters that the test compares. The
 * current EventSystem is also asked which button holds the press and what lies under a point.
 * Pointer input takes effect in a Step, so the expectations about a click come after one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// "Below" at (100, 100) and "Above", a later sibling, overlapping it on the right half.
struct TwoButtons {
    // Owns the scene, so the two button pointers are usable only as long as this world lives.
    std::unique_ptr<TestWorld> world;
    Button* below = nullptr;
    Button* above = nullptr;
    // The click listeners hold references to these counters, so the struct must not change its
    // address once the buttons exist.
    int belowClicks = 0;
    int aboveClicks = 0;
};

// Allocates the struct before the scene is built, because AddButton stores references to its
// counters. Returning the unique_ptr hands over ownership and leaves the counters where they are;
// returning the struct by value could leave the listeners with dangling references.
std::unique_ptr<TwoButtons> MakeTwoButtons() {
    auto t = std::make_unique<TwoButtons>();
    t->world = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        // Both buttons are 100 wide around their centres: "Below" spans x 50 to 150 and "Above" x
        // 100 to 200, so they share x 100 to 150. Both span y 50 to 150.
        t->below = AddButton(s, canvas, "Below", {100, 100}, {100, 100}, t->belowClicks);
        t->above = AddButton(s, canvas, "Above", {150, 100}, {100, 100}, t->aboveClicks);
    });
    return t;
}

// Where only "Below" lies, and where both do.
constexpr glm::vec2 kBelowOnly{70, 100};
// x = 120 falls in both spans, while x = 70 falls in that of "Below" alone. Tests that need
// "Above" alone use x = 190.
constexpr glm::vec2 kOverlap{120, 100};

// Gives the press and the release a frame each, so the press is already handled when the release
// arrives. The click counters are up to date when this returns.
void Click(TestWorld& w, glm::vec2 at) {
    w.Press(at.x, at.y);
    w.Step();
    w.Release();
    w.Step();
}

}  // namespace

TEST(ButtonClick, PressAndReleaseOnTheSameButtonClicksOnRelease) {
    auto t = MakeTwoButtons();
    TestWorld& w = *t->world;
    w.Press(kBelowOnly.x, kBelowOnly.y);
    w.Step();
    EXPECT_EQ(t->belowClicks, 0) << "pressing alone is not a click";
    EXPECT_TRUE(t->below->pressed());
    EXPECT_EQ(EventSystem::Current().pressedButton(), t->below);
    // Holding the button for further frames must not click or lose the press.
    w.Step(3);
    w.Release();
    w.Step();
    EXPECT_EQ(t->belowClicks, 1);
    EXPECT_FALSE(t->below->pressed());
    EXPECT_EQ(EventSystem::Current().pressedButton(), nullptr);
    w.Step(2);
    EXPECT_EQ(t->belowClicks, 1) << "one click per release";
    EXPECT_EQ(t->aboveClicks, 0);

    // Press and release both arrive before the one Step, so the UI must not look just at the final
    // pointer state of the frame, which is "up".
    w.Press(kBelowOnly.x, kBelowOnly.y);
    w.Release();
    w.Step();
    EXPECT_EQ(t->belowClicks, 2) << "a tap inside one frame is a click too";
}

// A click needs the press and the release on the same button. Each case gets a fresh world, so no
// count or held press carries over to the next.
TEST(ButtonClick, ReleasingAnywhereElseCancels) {
    struct Case {
        const char* what;
        glm::vec2 down, up;
    };
    const Case cases[] = {
        {"released on empty screen", kBelowOnly, {400, 800}},
        {"released on another button", {190, 100}, kBelowOnly},
        {"pressed on empty screen, released on a button", {400, 800}, kBelowOnly},
    };
    for (const Case& c : cases) {
        auto t = MakeTwoButtons();
        TestWorld& w = *t->world;
        w.Press(c.down.x, c.down.y);
        w.Step();
        w.MoveTo(c.up.x, c.up.y);
        // The move gets its own frame, so the release happens with the pointer already at its new
        // place.
        w.Step();
        w.Release();
        w.Step();
        // The sum covers both the button that was pressed and the one under the release: neither
        // may count a click.
        EXPECT_EQ(t->belowClicks + t->aboveClicks, 0) << c.what;
    }
}

// Two states are kept apart here: pressed() is the look and depends on where the pointer is now,
// while pressedButton() is the owner of the press and lasts until the release.
TEST(ButtonClick, PressedLookFollowsThePointerAndWanderingBackStillClicks) {
    auto t = MakeTwoButtons();
    TestWorld& w = *t->world;
    w.Press(kBelowOnly.x, kBelowOnly.y);
    w.Step();
    w.MoveTo(400, 800);
    w.Step();
    EXPECT_FALSE(t->below->pressed()) << "off the button it looks released";
    EXPECT_EQ(EventSystem::Current().pressedButton(), t->below) << "but the press is still its";
    // x = 75 is a different point from the press but still on "Below" alone, so the release need
    // not be at the exact spot of the press.
    w.MoveTo(kBelowOnly.x + 5, kBelowOnly.y);
    w.Step();
    EXPECT_TRUE(t->below->pressed());
    w.Release();
    w.Step();
    EXPECT_EQ(t->belowClicks, 1);
}

// The point at x = 120 lies on both buttons, so a hit test that took the first match in hierarchy
// order would click "Below" here.
TEST(ButtonClick, OnlyTheTopmostOfOverlappingButtonsIsClicked) {
    auto t = MakeTwoButtons();
    Click(*t->world, kOverlap);
    EXPECT_EQ(t->aboveClicks, 1) << "the later sibling draws on top";
    EXPECT_EQ(t->belowClicks, 0);
    // Shows that "Below" works where it is uncovered, so its zero count above came from being
    // covered.
    Click(*t->world, kBelowOnly);
    EXPECT_EQ(t->belowClicks, 1);
}

TEST(ButtonClick, HigherCanvasSortingOrderDrawsOnTopWhateverTheHierarchy) {
    int frontClicks = 0, backClicks = 0, childClicks = 0;
    auto w = TestWorld::WithScene([&](Scene& s) {
        // "Front" is created first, so by hierarchy order alone "Back" would be on top; the
        // sorting order 5 against 0 has to outweigh that.
        GameObject* front = AddCanvas(s, "Front", 5);
        AddButton(s, front, "FrontButton", {100, 100}, {100, 100}, frontClicks);
        GameObject* back = AddCanvas(s, "Back", 0);
        // The child's centre (50, 50) counts from its parent's bottom-left corner, which is at
        // (50, 50) on the screen. It therefore sits at (100, 100) and spans 90 to 110, right where
        // the clicks go.
        Button* b = AddButton(s, back, "BackButton", {100, 100}, {100, 100}, backClicks);
        // A child draws over its parent.
        AddButton(s, &b->gameObject(), "Child", {50, 50}, {20, 20}, childClicks);
    });
    Click(*w, {100, 100});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // With "Front" out of the way, the same point is left to "BackButton" and its child.
    w->Find("Front")->GetComponent<Canvas>()->SetEnabled(false);
    Click(*w, {100, 100});
    EXPECT_EQ(frontClicks, 1) << "a disabled canvas is neither shown nor hit";
    EXPECT_EQ(backClicks, 0) << "the child covers its parent at that point";
    EXPECT_EQ(childClicks, 1);
}

// Being clickable and covering what is beneath are separate: a non-interactable button loses the
// first and keeps the second.
TEST(ButtonClick, NonInteractableButtonIsNotClickedAndBlocksWhatIsBeneath) {
    auto t = MakeTwoButtons();
    t->above->interactable = false;
    Click(*t->world, kOverlap);
    EXPECT_EQ(t->aboveClicks, 0);
    EXPECT_EQ(t->belowClicks, 0) << "the disabled-looking button still covers the one below";
    // ButtonAt reports nothing even though "Below" is also at this point, while IsOverUi still
    // reports a hit. Code that must tell UI from the game world behind it needs the second
    // question.
    EXPECT_EQ(EventSystem::Current().ButtonAt(kOverlap), nullptr);
    EXPECT_TRUE(EventSystem::Current().IsOverUi(kOverlap));
    // At x = 190 there is no other button, so this checks the refusal without any overlap.
    Click(*t->world, {190, 100});
    EXPECT_EQ(t->aboveClicks, 0);
}

// Unlike a non-interactable button, one that is inactive or disabled no longer covers anything.
// Both ways of switching it off, on the object and on the component, must act alike.
TEST(ButtonClick, InactiveOrDisabledButtonIsNotThereAtAll) {
    for (const bool deactivateObject : {true, false}) {
        auto t = MakeTwoButtons();
        if (deactivateObject)
            t->above->gameObject().SetActive(false);
        else
            t->above->SetEnabled(false);
        Click(*t->world, kOverlap);
        EXPECT_EQ(t->aboveClicks, 0);
        EXPECT_EQ(t->belowClicks, 1) << "the button beneath takes the click (deactivated object: " << deactivateObject
                                     << ")";
        Click(*t->world, {190, 100});
        EXPECT_EQ(t->aboveClicks, 0);
        // AddButton adds no Image, so with the button off nothing is left at this point to catch
        // the pointer.
        EXPECT_FALSE(EventSystem::Current().IsOverUi({190, 100}));
    }
}

TEST(ButtonClick, ChangesBetweenPressAndReleaseCancelTheClick) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(Button&);
    };
    const Case cases[] = {
        {"made non-interactable", [](Button& b) { b.interactable = false; }},
        {"deactivated", [](Button& b) { b.gameObject().SetActive(false); }},
        {"destroyed", [](Button& b) { Destroy(&b.gameObject()); }},
    };
    for (const Case& c : cases) {
        auto t = MakeTwoButtons();
        TestWorld& w = *t->world;
        w.Press(kBelowOnly.x, kBelowOnly.y);
        w.Step();
        // The change comes after the press was taken and before the release, with a frame of its
        // own to take effect.
        c.change(*t->below);
        w.Step();
        w.Release();
        w.Step();
        // Reads the counter and the EventSystem rather than `t->below`, whose object is gone in
        // the destroyed case. The held press must have been dropped too, or it would point at that
        // object.
        EXPECT_EQ(t->belowClicks, 0) << c.what;
        EXPECT_EQ(EventSystem::Current().pressedButton(), nullptr) << c.what;
    }
}

TEST(ButtonClick, ImagesCatchThePointerForTheirButtonOrBlockIt) {
    int clicks = 0;
    Image *cover = nullptr, *icon = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        Button* button = AddButton(s, canvas, "Shop", {100, 100}, {100, 100}, clicks);
        button->gameObject().AddComponent<Image>();
        GameObject* iconObject = s.Create("Icon", &button->gameObject());
        // In screen terms the icon spans 80 to 120 both ways, inside the button's 50 to 150, so a
        // click at (100, 100) meets the icon first and has to be passed up to the parent button.
        Place(iconObject, {50, 50}, {40, 40});
        icon = iconObject->AddComponent<Image>();
        GameObject* panel = s.Create("Panel", canvas);
        Place(panel, {100, 320}, {200, 400});  // covers the button above y = 120
        cover = panel->AddComponent<Image>();
    });
    Click(*w, {100, 100});
    EXPECT_EQ(clicks, 1) << "the icon on top of the button clicks the button";
    // y = 140 is above the icon's top at 120 but inside both the button and the panel, which
    // starts at y = 120. The panel has no button above it in the hierarchy, so the click ends
    // there.
    Click(*w, {100, 140});
    EXPECT_EQ(clicks, 1) << "a panel image drawn over the button blocks it";
    cover->raycastTarget = false;
    Click(*w, {100, 140});
    EXPECT_EQ(clicks, 2) << "an image that is no raycast target lets the pointer through";
    icon->gameObject().SetActive(false);
    // With the icon gone, the button catches the pointer itself.
    Click(*w, {100, 100});
    EXPECT_EQ(clicks, 3);
}

TEST(ButtonClick, ThrowingListenerIsLoggedAndTheOthersStillRun) {
    int clicks = 0, after = 0;
    auto w = TestWorld::WithScene([&](Scene& s) {
        // AddButton has already added the counting listener, so the throwing one runs between two
        // others: `clicks` shows the call before it and `after` the call behind it.
        Button* b = AddButton(s, AddCanvas(s, "Canvas"), "Risky", {100, 100}, {50, 50}, clicks);
        b->onClick.AddListener([] { throw std::runtime_error("stale reference"); });
        b->onClick.AddListener([&after] { ++after; });
    });
    Click(*w, {100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(w->log().Contains("stale reference"));
    // The world must still be able to run a frame after the exception.
    w->Step();
}

TEST(ButtonClick, ToolsFindButtonsByNameOrPathEndAndClickThem) {
    int closeA = 0, closeB = 0, hidden = 0, start = 0;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* canvas = AddCanvas(s, "Canvas");
        // The panels have no RectTransform, so their buttons are laid out straight in the canvas
        // and the centres are screen positions.
        GameObject* a = s.Create("PanelA", canvas);
        GameObject* b = s.Create("PanelB", canvas);
        AddButton(s, a, "Close", {50, 50}, {20, 20}, closeA);
        AddButton(s, b, "Close", {150, 50}, {20, 20}, closeB);
        AddButton(s, canvas, "StartGame", {270, 200}, {200, 80}, start);
        GameObject* off = s.Create("Off", canvas);
        off->SetActive(false);
        AddButton(s, off, "Hidden", {10, 10}, {10, 10}, hidden);
    });
    EventSystem& events = EventSystem::Current();
    Button* startButton = events.FindButton("StartGame");
    ASSERT_NE(startButton, nullptr);
    EXPECT_EQ(EventSystem::ButtonCentre(*startButton), glm::vec2(270, 200));
    // Two buttons are called "Close", so the objects are compared to prove which one was found.
    EXPECT_EQ(&events.FindButton("PanelB/Close")->gameObject(), w->Find("PanelB/Close"));
    EXPECT_EQ(&events.FindButton("Canvas/PanelA/Close")->gameObject(), w->Find("PanelA/Close"));
    EXPECT_EQ(&events.FindButton("Close")->gameObject(), w->Find("PanelA/Close")) << "first in hierarchy order";
    EXPECT_EQ(events.FindButton("anelB/Close"), nullptr) << "path ends match whole names only";
    EXPECT_EQ(events.FindButton("Hidden"), nullptr) << "inactive buttons are not found";
    EXPECT_EQ(events.FindButton("Nothing"), nullptr);

    // A click at the centre, as a pointer script does.
    const glm::vec2 centre = EventSystem::ButtonCentre(*events.FindButton("PanelB/Close"));
    Click(*w, centre);
    EXPECT_EQ(closeB, 1);
    EXPECT_EQ(closeA, 0);

    // ClickButton needs no pointer and no Step: the listener has run when it returns. Its result
    // tells whether the button accepted the click, and a non-interactable one refuses.
    EXPECT_TRUE(events.ClickButton(*startButton));
    EXPECT_EQ(start, 1);
    startButton->interactable = false;
    EXPECT_FALSE(events.ClickButton(*startButton));
    EXPECT_EQ(start, 1);
}

TEST(ButtonClick, ButtonTakesItsOwnImageAsTargetGraphic) {
    Button *withImage = nullptr, *without = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        // The image is added before the button, so it is there however early the button looks for
        // it. "B" has none, and its target must stay empty.
        GameObject* a = s.Create("A");
        a->AddComponent<Image>();
        withImage = a->AddComponent<Button>();
        without = s.Create("B")->AddComponent<Button>();
    });
    EXPECT_EQ(withImage->targetGraphic.get(), withImage->gameObject().GetComponent<Image>());
    EXPECT_FALSE(without->targetGraphic);
}
