// Every screen a player meets, measured with the window's font on the reference screen and on
// other windows, in each shipped language: no two shown texts or buttons cover each other, none
// runs off the screen or out of its own box, and each shown text has its translation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/i18n/Languages.h"
#include "engine/core/InputKind.h"
#include "engine/core/Screen.h"
#include "engine/i18n/Catalogue.h"
#include "engine/platform/FontAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/AudioManager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Rect;

// Rectangles count as apart until they share more than half a pixel on both axes, which absorbs
// rounding between neighbours. If a ends at x 100, a b starting at 99.5 is clear of it, while one
// starting at 99 overlaps when their heights meet too.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x - 0.5f && b.min.x < a.max().x - 0.5f && a.min.y < b.max().y - 0.5f &&
           b.min.y < a.max().y - 0.5f;
}

// The slack is in pixels and is granted on each of the four edges separately.
bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}

// Position and size are cut to whole pixels for failure messages, so two rectangles that print as
// touching may still share a fraction of a pixel.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + " " +
           std::to_string(int(r.size.x)) + "x" + std::to_string(int(r.size.y)) + ")";
}

// The atlas is loaded on the first call and shared by the whole test run. A failed load is not
// reported here; the layout test asks measured() before it relies on any width.
const engine::FontAtlas& Font() {
    static engine::FontAtlas font;
    static const bool measured = font.LoadSystemFont(false);
    (void)measured;
    return font;
}

// Where a text's letters go, as the renderer lays them out (shrunk to fit where it has to be).
Rect InkRect(const engine::Text& text, Rect* box) {
    const GameObject& o = text.gameObject();
    *box = engine::RectTransform::ScreenRectOf(o);
    // The font size is in canvas units, so it is scaled by the canvas's vertical pixels per unit
    // to match the box, which is already in pixels.
    const float size = static_cast<float>(text.fontSize) * engine::RectTransform::PixelsPerUnitOf(o).y;
    // The fit works on shown(), the string the player sees, and may break it into lines or choose
    // a smaller size; the width and height below must use that fitted size and not the one asked
    // for.
    const engine::FontAtlas::Fitted fitted = Font().Fit(text.shown(), size, box->size);
    float width = 0.0f;
    for (const std::string& line : fitted.lines) width = std::max(width, Font().Width(line, fitted.pixelSize));
    // Letters fill about the ascent-to-baseline height of each line.
    const float height = Font().InkHeight(fitted.lines.size(), fitted.pixelSize);
    // Alignment values run row by row, three columns to a row, starting at the top left. Value 5
    // gives column 2 and row 1: right edge, middle height.
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const float x = column == 0 ? box->min.x : column == 1 ? box->centre().x - width * 0.5f : box->max().x - width;
    // Screen y grows upwards, so the top row hangs down from the box's max y and the bottom row
    // stands on its min y.
    const float y = row == 0 ? box->max().y - height : row == 1 ? box->centre().y - height * 0.5f : box->min.y;
    return Rect{{x, y}, {width, height}};
}

// An object can be active and still not be drawn by its canvas, so both conditions have to hold.
bool Shown(const GameObject& o) { return o.activeInHierarchy() && engine::Canvas::Shows(o); }

// An inactive object cuts off its whole subtree. Parents are pushed before their children, and the
// button comparison further down relies on that order.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeSelf()) return;
    out.push_back(&object);
    for (const auto& child : object.children()) Collect(*child, out);
}

// The walk starts at the parent, so an object does not count as its own ancestor.
bool IsAncestor(const GameObject& maybe, const GameObject& of) {
    for (const GameObject* o = of.parent(); o; o = o->parent())
        if (o == &maybe) return true;
    return false;
}

// One state of the game to look at: how to get there and which panel is on top.
struct Screen {
    // The name is more than a label: "after a loss" in it sets the fail flag before the level
    // boots, and "keyboard" in it adds a check on the last input kind. Renaming a row can change
    // what it tests.
    const char* name;
    int scene;
    // Runs once the scene has booted and stepped twice; two more steps follow before anything is
    // measured.
    std::function<void(TestWorld&)> reach;
    const char* top;  // the modal panel whose widgets are checked; nullptr: the whole level canvas
};

// A failed ASSERT leaves only this helper, so the calling row carries on and the screen is still
// measured after the failure is recorded.
void Click(TestWorld& world, const char* button) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    engine::Button* b = events.FindButton(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(events.ClickButton(*b)) << button;
}

// Switches the panel on directly, without playing the game up to the event that would open it.
void Show(TestWorld& world, const char* panel) {
    GameObject* p = world.Find(panel);
    ASSERT_NE(p, nullptr) << panel;
    p->SetActive(true);
}

// The player presses a key: the hints speak to the keyboard from then on.
void UseKeyboard(TestWorld& world) {
    // Press and release are queued in separate steps, so the key is down for one step and up again
    // before the screen is looked at.
    world.engine().input().QueueKey({engine::Key::Escape, true});
    world.Step(1);
    world.engine().input().QueueKey({engine::Key::Escape, false});
    world.Step(1);
}

// M turns every sound off: the level says so for a moment.
void Mute(TestWorld& world) {
    AudioManager::instance->ToggleAllAudio();
    world.StepSeconds(0.3f);
}

// Each row gets a TestWorld of its own, so a row must do everything it needs from boot onwards and
// cannot build on the one before it.
const Screen kScreens[] = {
    {"start", 2, [](TestWorld&) {}, nullptr},
    {"start level 2 after a loss", 3, [](TestWorld&) {}, nullptr},
    {"run", 2,
     [](TestWorld& w) {
         // The button has to be clicked before the press on the track, and the two seconds let the
         // run get under way before its widgets are measured.
         Click(w, "StartGame");
         w.Press(270, 600);
         w.StepSeconds(2.0f);
     },
     nullptr},
    {"fight", 14, [](TestWorld& w) { w.StepSeconds(5.0f); }, nullptr},
    {"start with the keyboard", 2, UseKeyboard, nullptr},
    {"run with the keyboard", 2,
     [](TestWorld& w) {
         UseKeyboard(w);
         Click(w, "StartGame");
         w.StepSeconds(0.3f);
     },
     nullptr},
    {"fight with the keyboard", 14,
     [](TestWorld& w) {
         UseKeyboard(w);
         w.StepSeconds(5.0f);
     },
     nullptr},
    {"sound toast on the start screen", 2, Mute, nullptr},
    {"sound toast in the run", 2,
     [](TestWorld& w) {
         Click(w, "StartGame");
         w.Press(270, 600);
         w.StepSeconds(2.0f);
         Mute(w);
     },
     nullptr},
    {"sound toast in the fight", 14,
     [](TestWorld& w) {
         w.StepSeconds(5.0f);
         Mute(w);
     },
     nullptr},
    {"bonus fight's start", 6, [](TestWorld& w) { w.StepSeconds(1.0f); }, nullptr},
    {"bonus fight", 6,
     [](TestWorld& w) {
         Click(w, "StartGame");
         w.StepSeconds(5.0f);
     },
     nullptr},
    {"win", 2,
     [](TestWorld& w) {
         // The win is called directly, and its panel is measured only after four seconds, unlike
         // the loss below, which gets just the two shared steps.
         InGameUI::instance->win();
         w.StepSeconds(4.0f);
     },
     "levelwinPanel"},
    {"lose", 2, [](TestWorld&) { InGameUI::instance->lose(); }, "levelFailPanel"},
    {"fall", 2, [](TestWorld& w) { Show(w, "levelRunFailPanel"); }, "levelRunFailPanel"},
    {"girl's gift", 14, [](TestWorld& w) { Show(w, "bonusItemUnlockPanel"); }, "bonusItemUnlockPanel"},
    {"boy's gift", 14, [](TestWorld& w) { Show(w, "boy_bonusItemUnlockPanel"); }, "boy_bonusItemUnlockPanel"},
    {"girl's hair gift", 2, [](TestWorld& w) { Show(w, "hairItemUnlockPanel"); }, "hairItemUnlockPanel"},
    {"boy's hair gift", 2, [](TestWorld& w) { Show(w, "boy_hairItemUnlockPanel"); }, "boy_hairItemUnlockPanel"},
    {"settings", 2, [](TestWorld& w) { Show(w, "groupB"); }, "groupB"},
    {"rate us", 2, [](TestWorld& w) { Show(w, "RateUsPanel"); }, "RateUsPanel"},
    {"pause", 2, [](TestWorld& w) { Show(w, "pauseCard"); }, "pauseCard"},
    {"no video", 2, [](TestWorld&) { InGameUI::instance->NoAdsMenu(); }, "noAdsPopup"},
    {"shop", 2, [](TestWorld& w) { Click(w, "OnShopButtonPress"); }, "ShopManager"},
    {"shop's epic hair", 2,
     [](TestWorld& w) {
         Click(w, "OnShopButtonPress");
         Click(w, "hairButton");
         w.Step(1);  // the category's tabs start on their first tier
         Click(w, "OnEpicButtonPress");
     },
     "ShopManager"},
    {"boy's shop hats", 2,
     [](TestWorld& w) {
         Click(w, "OnShopButtonPress");
         Click(w, "OnCharcterSlection_1");
         Click(w, "accessButton");
         w.Step(1);
         Click(w, "OnRareButtonPress");
     },
     "ShopManager"},
};

struct Window {
    int width, height;
};
// The three portrait sizes have the same 9:16 shape, so they test scaling alone; 1280x720 is the
// one that changes the shape.
const Window kWindows[] = {{540, 960}, {1080, 1920}, {720, 1280}, {1280, 720}};

struct Look {
    Window window;
    std::string language;
};

// Pairs each language with each window, so two languages would give eight looks. It runs while the
// tests are being registered, before any SetUp, and so cannot depend on a booted world.
std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (const std::string& language : ShippedLanguages())
        for (const Window& window : kWindows) looks.push_back({window, language});
    return looks;
}

class ScreenLayout : public ::testing::TestWithParam<Look> {
protected:
    // The language is chosen before the test body boots a level, so each level starts with its
    // catalogue in place.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(UseLanguage(GetParam().language, &error)) << error;
    }
    // The active catalogue is global; emptying it keeps this look's language out of the tests that
    // follow.
    void TearDown() override { engine::SetActiveCatalogue({}); }
};

TEST_P(ScreenLayout, ShownTextsAndButtonsKeepApartAndOnScreen) {
    // Without a measured font the text sizes would mean nothing, so the test stops before booting
    // the first screen.
    ASSERT_TRUE(Font().measured()) << "no font to measure texts with (install fonts-comfortaa)";
    const Window window = GetParam().window;
    // Texts are written in the source language, so only the other languages need a catalogue entry
    // for them.
    const bool translated = GetParam().language != kSourceLanguage;
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        TestWorld world;
        // The flag is static and is set before Boot so that the level starts up already knowing of
        // the loss.
        if (std::string(screen.name).find("after a loss") != std::string::npos) InGameUI::isFail = true;
        world.engine().screen().width = window.width;
        world.engine().screen().height = window.height;
        ASSERT_TRUE(world.Boot(screen.scene));
        world.Step(2);
        screen.reach(world);
        world.Step(2);
        if (std::string(screen.name).find("keyboard") != std::string::npos) {
            EXPECT_EQ(world.engine().input().lastKind(), engine::InputKind::Keyboard) << "the hints speak to the keys";
        }

        std::vector<GameObject*> objects;
        // A modal panel lies over the level, so only its own subtree is compared; the widgets
        // beneath it would otherwise count as overlaps.
        if (screen.top) {
            GameObject* top = world.Find(screen.top);
            ASSERT_NE(top, nullptr);
            Collect(*top, objects);
        } else {
            // Only roots that carry a Canvas themselves are walked, which leaves the objects of
            // the 3D scene out.
            for (const auto& root : world.engine().activeScene()->roots())
                if (root->GetComponent<engine::Canvas>()) Collect(*root, objects);
        }
        struct Item {
            GameObject* object;
            Rect rect;
        };
        std::vector<Item> texts, buttons;
        const Rect display{{0.0f, 0.0f}, {float(window.width), float(window.height)}};
        for (GameObject* o : objects) {
            // Collect looked at each object's own switch from its starting point down; this adds
            // the ancestors above that point and the canvas's own say.
            if (!Shown(*o)) continue;
            // An object holding both a text and a button goes into both lists, since the two
            // checks are independent.
            if (const auto* text = o->GetComponent<engine::Text>(); text && !text->text.empty()) {
                Rect box;
                const Rect ink = InkRect(*text, &box);
                // Texts are compared by their letters and not by their boxes, so roomy boxes may
                // cross as long as the words do not.
                texts.push_back({o, ink});
                if (translated) {
                    // The catalogue is asked about the source string, while the size was measured
                    // from the shown one.
                    EXPECT_TRUE(engine::ActiveCatalogue().Covers(text->text))
                        << o->Path() << ": no translation of \"" << text->text << "\"";
                }
                EXPECT_TRUE(Inside(ink, display, 1.0f)) << o->Path() << " runs off the screen " << Describe(ink);
                EXPECT_LE(ink.size.x, box.size.x + 2.0f)
                    << o->Path() << " is wider than its box: \"" << text->shown() << "\"";
                // Height gets more leeway than width: a box 40 pixels high accepts letters up to
                // 52.
                EXPECT_LE(ink.size.y, box.size.y * 1.25f + 2.0f) << o->Path() << " is taller than its box";
            }
            if (const auto* button = o->GetComponent<engine::Button>(); button && button->isActiveAndEnabled())
                buttons.push_back({o, engine::RectTransform::ScreenRectOf(*o)});
        }
        // With empty lists the pair loops below would pass without comparing anything.
        EXPECT_FALSE(texts.empty()) << "nothing shown to check";
        EXPECT_FALSE(buttons.empty()) << "no way on from this screen";
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                    << texts[i].object->Path() << " " << Describe(texts[i].rect) << " and " << texts[j].object->Path()
                    << " " << Describe(texts[j].rect);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(Inside(buttons[i].rect, display, 1.0f)) << buttons[i].object->Path() << " is off the screen";
            // Testing one direction of ancestry is enough, because a parent button is collected
            // before the buttons inside it and so has the lower index.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                // A lock laid over its item's slot takes the slot's presses on purpose.
                if (IsAncestor(*buttons[i].object, *buttons[j].object)) continue;
                EXPECT_FALSE(Overlap(buttons[i].rect, buttons[j].rect))
                    << buttons[i].object->Path() << " and " << buttons[j].object->Path();
            }
            for (const Item& text : texts) {
                // A label inside a button is meant to lie on it; only texts from elsewhere are a
                // fault.
                if (IsAncestor(*buttons[i].object, *text.object)) continue;
                EXPECT_FALSE(Overlap(buttons[i].rect, text.rect))
                    << text.object->Path() << " lies on the button " << buttons[i].object->Path();
            }
        }
        // The flag outlives the world, so it is cleared before the next screen boots.
        InGameUI::isFail = false;
    }
}

// A landscape window keeps the start screen's controls in the portrait column, clear of the
// bottom edge, instead of spreading them to the window's edges.
TEST(LandscapeLayout, TheStartScreenKeepsItsControlsTogether) {
    TestWorld world;
    world.engine().screen().width = 1280;
    world.engine().screen().height = 720;
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);
    const Rect shop = engine::RectTransform::ScreenRectOf(*world.Find("OnShopButtonPress"));
    const Rect character = engine::RectTransform::ScreenRectOf(*world.Find("OnCharcterSlection_1"));
    // On a window 720 pixels high the portrait column is 720 * 540 / 960 = 405 pixels wide, and
    // one more is allowed for rounding. The span runs from the shop button's left edge to the
    // character button's right edge.
    EXPECT_LT(character.max().x - shop.min.x, 720.0f * 540.0f / 960.0f + 1.0f) << "within the portrait column";
    for (const char* name : {"IncreaseHealth", "IncreaseStrength"})
        EXPECT_GE(engine::RectTransform::ScreenRectOf(*world.Find(name)).min.y, 12.0f)
            << name << " clear of the bottom";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::ValuesIn(Looks()),
                         [](const ::testing::TestParamInfo<Look>& param) {
                             // Builds names such as 540x960_ followed by the language. GoogleTest
                             // accepts only letters, digits and underscores here, so a language's
                             // name must keep to those.
                             const Window& w = param.param.window;
                             return std::to_string(w.width) + "x" + std::to_string(w.height) + "_" +
                                    param.param.language;
                         });

}  // namespace
