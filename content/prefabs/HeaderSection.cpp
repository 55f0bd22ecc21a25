/*
 * Builds the header band of the canvas: level label, coin counter, settings button and the
 * progress strip with a stage picture at either end. Pointers to the labels, the strip and the
 * stage pictures go into InGameUI, and the labels hold placeholder text until they are set. The
 * strip is handed over as one object, so its places and their marks are found through the order in
 * which they are created here.
 */
#include <string>

#include "content/models/UiSprites.h"
#include "content/prefabs/InterfaceSections.h"
#include "content/prefabs/UiBindings.h"
#include "engine/ui/WidgetBuilder.h"
#include "engine/anim/Animator.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

constexpr int kStripPlaces = 6;
constexpr float kPlaceSpacing = 56.0f;

// One place of the progress strip: child 0 "done" mark, child 1 "current" mark, child 2 its
// level number, and the controller that makes the current place bounce.
void AddStripPlace(GameObject& strip, int index) {
    // Centres the row on the strip: indices 0 to 5 give x = -140, -84, -28, 28, 84 and 140.
    const float x = (static_cast<float>(index) - (kStripPlaces - 1) * 0.5f) * kPlaceSpacing;
    GameObject* place = Panel(strip, "place (" + std::to_string(index) + ")", At({0.5f, 0.5f}, {x, 0.0f}, {44, 44}),
                              Colors::dark, false);
    Picture(*place, "done", Fill(), Colors::green)->gameObject().SetActive(false);
    Picture(*place, "current", At({0.5f, 0.5f}, {0, 0}, {52, 52}), Colors::gold)->gameObject().SetActive(false);
    Label(*place, "number", Fill(), "", {22, Colors::white});
    // Starts disabled, as both marks start hidden, so a new place shows no state until one is
    // switched on.
    place->AddComponent<engine::Animator>()->SetEnabled(false);
}

void BuildStrip(GameObject& header, InGameUI& ui) {
    GameObject* strip = Node(header, "levelProgress", At({0.5f, 0.0f}, {0, -34}, {kStripPlaces * kPlaceSpacing, 48}));
    for (int i = 0; i < kStripPlaces; ++i) AddStripPlace(*strip, i);
    ui.levelProgress = strip;
    // Half the strip's width is 168, which puts the stage pictures at x = -204 and 204; being 52
    // wide, they stay 10 units clear of the strip.
    const float edge = kStripPlaces * kPlaceSpacing * 0.5f + 36.0f;
    ui.stage1 = Picture(header, "stage1", At({0.5f, 0.0f}, {-edge, -34}, {52, 52}), Colors::white);
    ui.stage2 = Picture(header, "stage2", At({0.5f, 0.0f}, {edge, -34}, {52, 52}), Colors::white);
}

}  // namespace

void BuildHeaderSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    GameObject* header = Node(context.canvas, "header", Band(0.9f, 1.0f));
    ui.header = header;
    ui.levelNumber = Label(*header, "levelNumber", At({0.5f, 0.5f}, {0, 8}, {260, 50}), "LEVEL", {36, Colors::white});

    GameObject* coins = Panel(*header, "coins", At({1.0f, 0.5f}, {-92, 8}, {150, 50}), Colors::dark, false);
    Picture(*coins, "coinIcon", At({0.0f, 0.5f}, {26, 0}, {36, 36}), Colors::white,
            UiSprites::Disc("coin", {250, 200, 50, 255}));
    ui.coinText = Label(*coins, "coinText", At({0.5f, 0.5f}, {18, 0}, {100, 44}), "0", {28, Colors::white});

    ButtonWidget(*header, "OpenSettingsPopUp", At({0.0f, 0.5f}, {62, 8}, {100, 50}), Colors::grey, "SETTINGS",
                 UiBindings::Call(&ui, &InGameUI::OpenSettingsPopUp), 18);
    BuildStrip(*header, ui);
}
