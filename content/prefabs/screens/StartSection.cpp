#include <string>
#include <vector>

#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/ui/VideoBadge.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/shell/CharacterTutorial.h"
#include "game/ui/InGameUI.h"
#include "game/ui/ObjectShake.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// The widgets of one upgrade button (the health set or the strength set).
struct UpgradeWidgets {
    engine::Text* total = nullptr;
    engine::Text* price = nullptr;
    GameObject* upgradeObj = nullptr;
    GameObject* adsObj = nullptr;
    std::vector<engine::Ref<GameObject>> objOn;  // entry 2 the hint
    std::vector<engine::Ref<GameObject>> objOff;
    ObjectShake* shake = nullptr;
};

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// Names of one upgrade's widgets, after InGameUI's fields and the operation the button calls.
struct UpgradeNames {
    std::string kind;  // "health" or "strength"
    const char* title;
    const char* button;
    const char* total;
};

// One upgrade group: the button (carrying its pulse) with its value display (the parent of the
// total), the coin look (price and ready glow) and the video look (video mark, caption and dim
// cover); above the button the hint shown after a loss.
UpgradeWidgets BuildUpgrade(GameObject& upgrades, const UpgradeNames& names, float x, glm::vec4 color,
                            const engine::Sprite& icon, std::function<void()> onClick) {
    UpgradeWidgets w;
    const std::string& kind = names.kind;
    GameObject* group = Node(upgrades, kind + "Upgrade", At({0.5f, 0.5f}, {x, 0}, {200, 160}));
    engine::Button* button =
        ButtonWidget(*group, names.button, At({0.5f, 0.0f}, {0, 62}, {190, 124}), color, "", std::move(onClick));
    GameObject& b = button->gameObject();
    w.shake = b.AddComponent<ObjectShake>();
    w.shake->increamentScale = 1.1f;
    w.shake->scaleTime = 0.15f;

    GameObject* value = Node(b, kind + "Value", At({0.5f, 1.0f}, {0, -36}, {180, 64}));
    Label(*value, "title", At({0.5f, 1.0f}, {10, -13}, {140, 24}), names.title, {18, Colors::white});
    Picture(*value, "icon", At({0.0f, 1.0f}, {22, -13}, {30, 30}), Colors::white, icon);
    w.total = Label(*value, names.total, At({0.5f, 0.0f}, {0, 16}, {180, 34}), "", {32, Colors::white});

    // Both looks wait hidden until the level start picks one.
    w.upgradeObj = Hidden(Node(b, kind + "UpgradeObj", Fill()));
    Box(*w.upgradeObj, "ready", Fill(), {1.0f, 1.0f, 0.6f, 0.18f}, false, 20);
    Picture(*w.upgradeObj, "coinIcon", At({0.5f, 0.0f}, {-44, 24}, {32, 32}), Colors::white, UiIcons::Coin());
    w.price = Label(*w.upgradeObj, kind + "CoinText", At({0.5f, 0.0f}, {16, 24}, {100, 32}), "", {24, Colors::gold});

    w.adsObj = Hidden(Node(b, kind + "AdsObj", Fill()));
    Box(*w.adsObj, "dim", Fill(), {0.1f, 0.1f, 0.15f, 0.25f}, false, 20);
    // The FREE badge shows only while a video is ready to pay for the upgrade.
    GameObject* badge = Node(*w.adsObj, "videoBadge", Fill());
    badge->AddComponent<engine::VideoBadge>()->location = "upgrade";
    Picture(*badge, "videoIcon", At({0.5f, 0.0f}, {-44, 24}, {36, 36}), Colors::white, UiIcons::Video());
    Label(*badge, "videoLabel", At({0.5f, 0.0f}, {16, 24}, {100, 32}), "FREE", {24, Colors::white});

    GameObject* hint =
        Hidden(&Label(*group, kind + "Hint", At({0.5f, 1.0f}, {0, -6}, {190, 26}), "UPGRADE!", {20, Colors::gold})
                    ->gameObject());
    // The upgrade code hides one list and then shows one look. With both looks in both lists
    // the look shown last is the only one left, so a button that stops being affordable after
    // a purchase swaps cleanly to the video look.
    w.objOn = {w.adsObj, w.upgradeObj, hint};
    w.objOff = {w.upgradeObj, w.adsObj};
    return w;
}

void BuildUpgrades(GameObject& screen, InGameUI& ui, bool showsHint) {
    GameObject* upgrades = Node(screen, "upgrades", At({0.5f, 0.0f}, {0, 104}, {480, 160}));
    const UpgradeWidgets health =
        BuildUpgrade(*upgrades, {"health", "MAX HEALTH", "IncreaseHealth", "totalHealthText"}, -118.0f, Colors::pink,
                     UiIcons::Heart(), UiBindings::Call(&ui, &InGameUI::IncreaseHealth));
    const UpgradeWidgets strength =
        BuildUpgrade(*upgrades, {"strength", "STRENGTH", "IncreaseStrength", "totalStrengthText"}, 118.0f, Colors::blue,
                     UiIcons::Muscle(), UiBindings::Call(&ui, &InGameUI::IncreaseStrength));
    // Child 2 of the upgrades: the level-2 hint.
    Label(*upgrades, "upgradeHint", At({0.5f, 1.0f}, {0, 24}, {480, 30}), "UPGRADE BEFORE YOU RUN!", {22, Colors::gold})
        ->gameObject()
        .SetActive(showsHint);

    ui.totalHealthText = health.total;
    ui.healthCoinText = health.price;
    ui.healthUpgradeObj = health.upgradeObj;
    ui.healthAdsObj = health.adsObj;
    ui.healthObjOn = health.objOn;
    ui.healthObjOff = health.objOff;
    ui.healthShake = health.shake;
    ui.totalStrengthText = strength.total;
    ui.strengthCoinText = strength.price;
    ui.strengthUpgradeObj = strength.upgradeObj;
    ui.strengthAdsObj = strength.adsObj;
    ui.strengthObjOn = strength.objOn;
    ui.strengthObjOff = strength.objOff;
    ui.strengthShake = strength.shake;
}

// A square button with a picture above its caption (shop, character choice).
engine::Button* IconButton(GameObject& parent, const char* name, const Layout& layout, glm::vec4 color,
                           const char* caption, const engine::Sprite& icon, std::function<void()> onClick) {
    engine::Button* button = ButtonWidget(parent, name, layout, color, "", std::move(onClick));
    Picture(button->gameObject(), "icon", At({0.5f, 1.0f}, {0, -38}, {52, 52}), Colors::white, icon);
    Label(button->gameObject(), "Text", At({0.5f, 0.0f}, {0, 22}, {90, 26}), caption, {20, Colors::white});
    return button;
}

// The character buttons: each shows the other character and picks it with its own value; the
// hint points at them once.
void BuildCharacterChoice(GameObject& screen, InGameUI& ui) {
    const Layout spot = At({1.0f, 0.5f}, {-62, 60}, {100, 100});
    GameObject* hintObject = Node(screen, "characterHint", At({1.0f, 0.5f}, {-130, 134}, {240, 34}));
    auto* tutorial = hintObject->AddComponent<CharacterTutorial>();
    Box(*hintObject, "chip", Fill(), {0.1f, 0.08f, 0.2f, 0.6f}, false, 17);
    Label(*hintObject, "Text", Fill(), "TRY THE OTHER ONE!", {18, Colors::gold});

    struct Choice {
        const char* holder;
        const char* button;
        const char* caption;
        int character;
        glm::vec4 color;
        glm::u8vec4 face;
    };
    const Choice choices[] = {{"menButton", "OnCharcterSlection_1", "BOY", 1, Colors::blue, {120, 190, 255, 255}},
                              {"womenButton", "OnCharcterSlection_0", "GIRL", 0, Colors::pink, {255, 170, 200, 255}}};
    for (const Choice& choice : choices) {
        GameObject* holder = Node(screen, choice.holder, spot);
        const std::string faceName = std::string("choice") + choice.caption;
        engine::Button* button = IconButton(*holder, choice.button, Fill(), choice.color, choice.caption,
                                            UiSprites::Face(faceName, choice.face, UiSprites::Expression::Smile),
                                            UiBindings::Call(&ui, &InGameUI::OnCharcterSlection, choice.character));
        button->onClick.AddListener(UiBindings::Call(tutorial, &CharacterTutorial::ButtonSound));
        (choice.character == 1 ? ui.menButton : ui.womenButton) = holder;
    }
    // The stored character's button is chosen at level start; the scene shows the boy's.
    ui.womenButton->SetActive(false);
}

}  // namespace

void BuildStartSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    // In a landscape window the start screen's controls keep to the portrait column.
    GameObject* screen = Node(context.canvas, "startScreen", Column());
    engine::Button* start = ButtonWidget(*screen, "StartGame", At({0.5f, 0.0f}, {0, 266}, {300, 72}), Colors::green,
                                         "TAP TO PLAY", UiBindings::Call(&ui, &InGameUI::StartGame), 32);
    InputWords(*start->gameObject().GetComponentInChildren<engine::Text>(true), "PRESS ENTER", "PRESS A");
    if (context.links.startButtonOpensFight)
        start->onClick.AddListener(UiBindings::Call(&ui, &InGameUI::LoadPlayerHealth));
    // The start screen gives way to the run (or the fight) once it is pressed.
    start->onClick.AddListener(UiBindings::SetActive(screen, false));
    BuildUpgrades(*screen, ui, context.links.showsUpgradeHint);
    BuildCharacterChoice(*screen, ui);
    IconButton(*screen, "OnShopButtonPress", At({0.0f, 0.5f}, {62, 60}, {100, 100}), Colors::gold, "SHOP",
               UiIcons::Shop(), UiBindings::Call(&ui, &InGameUI::OnShopButtonPress));
    // The steering hint waits for the run under the start screen.
    if (GameObject* swipe = ui.swipeHelp.get()) HideWhile(*swipe, {screen});
    // A fight-only level opens in its fight: the start screen gives way to it at once.
    if (context.links.onlyFighting) screen->SetActive(false);
}
