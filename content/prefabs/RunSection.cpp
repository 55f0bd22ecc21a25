#include <algorithm>
#include <string>

#include "content/models/UiSprites.h"
#include "content/prefabs/InterfaceSections.h"
#include "content/prefabs/RunnerPrefab.h"
#include "content/prefabs/SharedClips.h"
#include "engine/ui/WidgetBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "game/run/UIEffects.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using engine::Prefs;
using namespace WidgetBuilder;

namespace {

// The health display: the runner's health value as a bar with its whole-number value. The
// fight takes its value as the player's health; without a run that is the whole stored health.
void BuildHealthDisplay(GameObject& panel, InGameUI& ui, bool hasRun) {
    GameObject* display = Node(panel, "healthDisplay", At({0.5f, 0.84f}, {0, 0}, {320, 40}));
    const float stored = static_cast<float>(Prefs::GetInt(PrefKeys::playerhealth, PrefDefaults::playerhealth));
    const float start = hasRun ? runnerStartingHealth : stored;
    ui.healthShowSlider = Bar(*display, "healthShowSlider", Fill(), Colors::dark, std::max(stored, start), start);
    ui.healthShowNo = Label(*display, "healthShowNo", Fill(), "", {26, Colors::white});
    display->SetActive(hasRun);
}

// The side gauge, shown while the run is live: a vertical fill with a heart that gives way to
// a beating glow when the health is full.
void BuildSideGauge(GameObject& panel, InGameUI& ui) {
    GameObject* gauge = Panel(panel, "sideBar", At({0.0f, 0.5f}, {40, 0}, {40, 380}), Colors::dark, false);
    engine::Image* fill = Picture(*gauge, "sideBarImage", At({0.5f, 0.5f}, {0, 0}, {28, 366}), Colors::pink);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    fill->SetFillAmount(0.0f);
    ui.sideBarImage = fill;
    const Layout top = At({0.5f, 1.0f}, {0, 10}, {56, 56});
    ui.heart =
        &Picture(*gauge, "heart", top, Colors::white, UiSprites::Disc("heart", {230, 50, 70, 255}))->gameObject();
    GameObject* glow =
        &Picture(*gauge, "heartAnim", top, Colors::white, UiSprites::Disc("heartGlow", {255, 120, 150, 255}))
             ->gameObject();
    ui.heartAnim = glow->AddComponent<engine::Animator>();
    ui.heartAnim->SetEnabled(false);
    gauge->SetActive(false);
}

// Jump feedback: the faces shown for a bounce and a big jump, and their cheers.
void BuildJumpFeedback(GameObject& panel, InGameUI& ui) {
    GameObject* holder = Node(panel, "uiFx", Fill());
    auto* fx = holder->AddComponent<UIEffects>();
    fx->longJumpSmilie = Picture(*holder, "longJumpSmilie", At({0.5f, 0.66f}, {0, 0}, {170, 170}), Colors::white);
    fx->smallJumpSmilie = Picture(*holder, "smallJumpSmilie", At({0.72f, 0.6f}, {0, 0}, {120, 120}), Colors::white);
    fx->longJumpSmilie->gameObject().SetActive(false);
    fx->smallJumpSmilie->gameObject().SetActive(false);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        fx->smilies.push_back(UiSprites::Face("smilie" + n, {250, 215, 70, 255}, true));
        fx->emojies.push_back(UiSprites::Face("emoji" + n, {255, 170, 90, 255}, true));
        fx->sounds.push_back(SharedClip("cheer" + n));
        fx->Boysounds.push_back(SharedClip("boyCheer" + n));
    }
    fx->jumpSound = holder->AddComponent<engine::AudioSource>();
    ui.uiFx = fx;
}

}  // namespace

void BuildRunSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    GameObject* panel = Node(context.canvas, "gamePlayPanel", Fill());
    ui.gamePlayPanel = panel;
    BuildHealthDisplay(*panel, ui, context.links.hasRun);
    BuildSideGauge(*panel, ui);
    GameObject* swipe = Node(*panel, "swipeHelp", At({0.5f, 0.22f}, {0, 0}, {440, 130}));
    Picture(*swipe, "hand", At({0.5f, 1.0f}, {0, -30}, {60, 60}), Colors::white,
            UiSprites::Disc("hand", {255, 255, 255, 255}));
    Label(*swipe, "Text", At({0.5f, 0.0f}, {0, 30}, {440, 50}), "HOLD AND SWIPE TO MOVE", {28, Colors::white});
    swipe->SetActive(context.links.hasRun);
    ui.swipeHelp = swipe;
    BuildJumpFeedback(*panel, ui);
}
