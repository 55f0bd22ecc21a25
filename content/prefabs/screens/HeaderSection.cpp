#include <string>

#include "content/models/UiIcons.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/anim/Animator.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

constexpr int kStripPlaces = 6;
constexpr float kPlaceSpacing = 52.0f;
constexpr float kPlaceSize = 40.0f;
constexpr float kStripY = -130.0f;  // from the top of the screen

// One place of the progress strip: child 0 "done" mark, child 1 "current" mark, child 2 its
// level number, and the controller that makes the current place bounce.
void AddStripPlace(GameObject& strip, int index) {
    const float x = (static_cast<float>(index) - (kStripPlaces - 1) * 0.5f) * kPlaceSpacing;
    GameObject* place =
        Box(strip, "place (" + std::to_string(index) + ")", At({0.5f, 0.5f}, {x, 0.0f}, {kPlaceSize, kPlaceSize}),
            Colors::dark, false, kPlaceSize * 0.5f);
    Box(*place, "done", Fill(), Colors::green, false, kPlaceSize * 0.5f)->SetActive(false);
    Box(*place, "current", At({0.5f, 0.5f}, {0, 0}, {kPlaceSize + 8, kPlaceSize + 8}), Colors::gold, false,
        (kPlaceSize + 8) * 0.5f)
        ->SetActive(false);
    Label(*place, "number", Fill(), "", {20, Colors::white});
    place->AddComponent<engine::Animator>()->SetEnabled(false);
}

void BuildStrip(GameObject& parent, InGameUI& ui) {
    // One node, so the strip can give way to the run's distance bar and to the open shop.
    GameObject& header = *Node(parent, "strip", Fill());
    // A soft band behind the strip so its numbers read over the sky and the track alike.
    Box(header, "stripBack", At({0.5f, 1.0f}, {0, kStripY}, {460, 60}), {0.1f, 0.08f, 0.2f, 0.35f}, false, 30);
    GameObject* strip =
        Node(header, "levelProgress", At({0.5f, 1.0f}, {0, kStripY}, {kStripPlaces * kPlaceSpacing, 48}));
    for (int i = 0; i < kStripPlaces; ++i) AddStripPlace(*strip, i);
    ui.levelProgress = strip;
    const float edge = kStripPlaces * kPlaceSpacing * 0.5f + 26.0f;
    ui.stage1 = Picture(header, "stage1", At({0.5f, 1.0f}, {-edge, kStripY}, {50, 50}), Colors::white);
    ui.stage2 = Picture(header, "stage2", At({0.5f, 1.0f}, {edge, kStripY}, {50, 50}), Colors::white);
}

}  // namespace

void BuildHeaderSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    // The header keeps to the top of the screen however tall the window is.
    GameObject* header = Node(context.canvas, "header", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0, 0}, {0, 170}, {0.5f, 1.0f}});
    ui.header = header;
    ui.levelNumber = Label(*header, "levelNumber", At({0.5f, 1.0f}, {0, -50}, {220, 50}), "LEVEL", {34, Colors::white});

    GameObject* coins = Box(*header, "coins", At({1.0f, 1.0f}, {-88, -50}, {150, 52}), Colors::dark, false, 26);
    Picture(*coins, "coinIcon", At({0.0f, 0.5f}, {26, 0}, {42, 42}), Colors::white, UiIcons::Coin());
    ui.coinText = Label(*coins, "coinText", At({0.5f, 0.5f}, {18, 0}, {100, 44}), "0", {26, Colors::white});

    engine::Button* settings = ButtonWidget(*header, "OpenSettingsPopUp", At({0.0f, 1.0f}, {50, -50}, {64, 64}),
                                            Colors::grey, "", UiBindings::Call(&ui, &InGameUI::OpenSettingsPopUp));
    Picture(settings->gameObject(), "gear", At({0.5f, 0.5f}, {0, 3}, {44, 44}), Colors::white, UiIcons::Gear());
    BuildStrip(*header, ui);
}
