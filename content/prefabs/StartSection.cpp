#include <string>
#include <vector>

#include "content/models/UiSprites.h"
#include "content/prefabs/InterfaceSections.h"
#include "content/prefabs/UiBindings.h"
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
                            std::function<void()> onClick) {
    UpgradeWidgets w;
    const std::string& kind = names.kind;
    GameObject* group = Node(upgrades, kind + "Upgrade", At({0.5f, 0.5f}, {x, 0}, {200, 150}));
    engine::Button* button =
        ButtonWidget(*group, names.button, At({0.5f, 0.0f}, {0, 60}, {190, 120}), color, "", std::move(onClick));
    GameObject& b = button->gameObject();
    w.shake = b.AddComponent<ObjectShake>();
    w.shake->increamentScale = 1.1f;
    w.shake->scaleTime = 0.15f;

    GameObject* value = Node(b, kind + "Value", At({0.5f, 1.0f}, {0, -34}, {180, 60}));
    Label(*value, "title", At({0.5f, 1.0f}, {0, -12}, {180, 24}), names.title, {20, Colors::white});
    w.total = Label(*value, names.total, At({0.5f, 0.0f}, {0, 16}, {180, 32}), "", {30, Colors::white});

    // Both looks wait hidden until the level start picks one.
    w.upgradeObj = Hidden(Node(b, kind + "UpgradeObj", Fill()));
    Picture(*w.upgradeObj, "ready", Fill(), {1.0f, 1.0f, 0.6f, 0.25f});
    Picture(*w.upgradeObj, "coinIcon", At({0.0f, 0.0f}, {30, 26}, {30, 30}), Colors::white,
            UiSprites::Disc("coin", {250, 200, 50, 255}));
    w.price = Label(*w.upgradeObj, kind + "CoinText", At({0.5f, 0.0f}, {14, 26}, {120, 36}), "", {26, Colors::gold});

    w.adsObj = Hidden(Node(b, kind + "AdsObj", Fill()));
    Picture(*w.adsObj, "dim", Fill(), {0.2f, 0.2f, 0.2f, 0.35f});
    Picture(*w.adsObj, "videoIcon", At({0.0f, 0.0f}, {30, 26}, {40, 30}), Colors::white,
            UiSprites::Disc("video", {225, 55, 50, 255}));
    Label(*w.adsObj, "videoLabel", At({0.5f, 0.0f}, {20, 26}, {120, 36}), "FREE", {26, Colors::white});

    GameObject* hint =
        Hidden(&Label(*group, kind + "Hint", At({0.5f, 1.0f}, {0, 20}, {200, 36}), "UPGRADE!", {26, Colors::gold})
                    ->gameObject());
    // The upgrade code hides one list and then shows one look. With both looks in both lists
    // the look shown last is the only one left, so a button that stops being affordable after
    // a purchase swaps cleanly to the video look.
    w.objOn = {w.adsObj, w.upgradeObj, hint};
    w.objOff = {w.upgradeObj, w.adsObj};
    return w;
}

void BuildUpgrades(GameObject& screen, InGameUI& ui, bool showsHint) {
    GameObject* upgrades = Node(screen, "upgrades", At({0.5f, 0.0f}, {0, 120}, {480, 170}));
    const UpgradeWidgets health = BuildUpgrade(*upgrades, {"health", "HEALTH", "IncreaseHealth", "totalHealthText"},
                                               -120.0f, Colors::pink, UiBindings::Call(&ui, &InGameUI::IncreaseHealth));
    const UpgradeWidgets strength =
        BuildUpgrade(*upgrades, {"strength", "STRENGTH", "IncreaseStrength", "totalStrengthText"}, 120.0f, Colors::blue,
                     UiBindings::Call(&ui, &InGameUI::IncreaseStrength));
    // Child 2 of the upgrades: the level-2 hint.
    Label(*upgrades, "upgradeHint", At({0.5f, 1.0f}, {0, 40}, {480, 40}), "UPGRADE BEFORE YOU RUN!", {28, Colors::gold})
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

// The character buttons: each shows the other character and picks it with its own value; the
// hint points at them once.
void BuildCharacterChoice(GameObject& screen, InGameUI& ui) {
    const Layout spot = At({1.0f, 0.62f}, {-64, 0}, {100, 100});
    GameObject* hintObject = Node(screen, "characterHint", At({1.0f, 0.62f}, {-190, 84}, {300, 44}));
    auto* tutorial = hintObject->AddComponent<CharacterTutorial>();
    Label(*hintObject, "Text", Fill(), "TRY THE OTHER ONE!", {24, Colors::gold});

    struct Choice {
        const char* holder;
        const char* button;
        const char* caption;
        int character;
        glm::vec4 color;
    };
    const Choice choices[] = {{"menButton", "OnCharcterSlection_1", "BOY", 1, Colors::blue},
                              {"womenButton", "OnCharcterSlection_0", "GIRL", 0, Colors::pink}};
    for (const Choice& choice : choices) {
        GameObject* holder = Node(screen, choice.holder, spot);
        engine::Button* button = ButtonWidget(*holder, choice.button, Fill(), choice.color, choice.caption,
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
    GameObject* screen = Node(context.canvas, "startScreen", Fill());
    engine::Button* start = ButtonWidget(*screen, "StartGame", At({0.5f, 0.36f}, {0, 0}, {340, 96}), Colors::green,
                                         "TAP TO PLAY", UiBindings::Call(&ui, &InGameUI::StartGame), 34);
    if (context.links.startButtonOpensFight)
        start->onClick.AddListener(UiBindings::Call(&ui, &InGameUI::LoadPlayerHealth));
    // The start screen gives way to the run (or the fight) once it is pressed.
    start->onClick.AddListener(UiBindings::SetActive(screen, false));
    BuildUpgrades(*screen, ui, context.links.showsUpgradeHint);
    BuildCharacterChoice(*screen, ui);
    ButtonWidget(*screen, "OnShopButtonPress", At({0.0f, 0.62f}, {64, 0}, {100, 100}), Colors::gold, "SHOP",
                 UiBindings::Call(&ui, &InGameUI::OnShopButtonPress));
}
