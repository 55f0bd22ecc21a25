#include <algorithm>
#include <string>

#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/characters/RunnerPrefab.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PopInAndHide.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/run/RunProgressBar.h"
#include "game/run/UIEffects.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using engine::Prefs;
using namespace WidgetBuilder;

namespace {

using Expression = UiSprites::Expression;

const glm::vec4 kHealthFill{0.93f, 0.29f, 0.55f, 0.9f};
const Layout kHeartSpot = At({0.0f, 0.5f}, {-4, 0}, {44, 44});

// The health display: the runner's health value as a labelled bar with its whole-number value.
// The fight takes its value as the player's health; without a run that is the whole stored
// health. Its side gauge is drawn on the bar itself rather than as a second meter: hidden
// until the run starts, it lays the same fill over the bar with the heart at its end that
// beats once the health is full.
GameObject* BuildHealthDisplay(GameObject& panel, InGameUI& ui, bool hasRun) {
    GameObject* display = Node(panel, "healthDisplay", At({0.5f, 1.0f}, {0, -196}, {260, 34}));
    const float stored = static_cast<float>(Prefs::GetInt(PrefKeys::playerhealth, PrefDefaults::playerhealth));
    const float start = hasRun ? runnerStartingHealth : stored;
    ui.healthShowSlider = Bar(*display, "healthShowSlider", Fill(), kHealthFill, std::max(stored, start), start);
    Picture(*display, "heartIcon", kHeartSpot, Colors::white, UiIcons::Heart());
    display->SetActive(hasRun);
    return display;
}

void BuildSideGauge(GameObject& display, InGameUI& ui) {
    GameObject* gauge = Node(display, "sideBar", Fill());
    engine::Image* fill = Picture(*gauge, "sideBarImage", Fill(), kHealthFill);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    ui.sideBarImage = fill;
    ui.heart = &Picture(*gauge, "heart", kHeartSpot, Colors::white, UiIcons::Heart())->gameObject();
    GameObject* glow = &Picture(*gauge, "heartAnim", kHeartSpot, Colors::white, UiIcons::HeartGlow())->gameObject();
    ui.heartAnim = glow->AddComponent<engine::Animator>();
    ui.heartAnim->SetEnabled(false);
    gauge->SetActive(false);
}

// The display's words, over both fills: what it is on the left, how much on the right.
void LabelHealthDisplay(GameObject& display, InGameUI& ui) {
    const TextStyle caption{18, Colors::white, engine::TextAnchor::MiddleLeft, {0.0f, 0.0f, 0.0f, 0.6f}};
    Label(display, "caption", At({0.0f, 0.5f}, {88, 0}, {116, 30}), "HEALTH", caption);
    ui.healthShowNo = Label(display, "healthShowNo", At({1.0f, 0.5f}, {-56, 0}, {96, 30}), "",
                            {24, Colors::white, engine::TextAnchor::MiddleRight, {0.0f, 0.0f, 0.0f, 0.6f}});
}

// A face that pops in for a moment and then hides itself; its controller replays it.
engine::Image* Smiley(GameObject& holder, const char* name, const Layout& layout) {
    engine::Image* face = Picture(holder, name, layout, Colors::white);
    face->gameObject().AddComponent<engine::Animator>();
    face->gameObject().AddComponent<engine::PopInAndHide>();
    face->gameObject().SetActive(false);
    return face;
}

// Jump feedback: the faces shown for a bounce and a big jump, and their cheers.
void BuildJumpFeedback(GameObject& panel, InGameUI& ui) {
    GameObject* holder = Node(panel, "uiFx", Fill());
    auto* fx = holder->AddComponent<UIEffects>();
    fx->longJumpSmilie = Smiley(*holder, "longJumpSmilie", At({0.5f, 0.62f}, {0, 0}, {150, 150}));
    fx->smallJumpSmilie = Smiley(*holder, "smallJumpSmilie", At({0.76f, 0.56f}, {0, 0}, {110, 110}));
    const Expression cheers[] = {Expression::StarEyes, Expression::Laugh, Expression::Grin};
    const Expression bounces[] = {Expression::Wink, Expression::Grin, Expression::Smile};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        fx->smilies.push_back(UiSprites::Face("smilie" + n, {255, 210, 60, 255}, cheers[i]));
        fx->emojies.push_back(UiSprites::Face("emoji" + n, {255, 180, 80, 255}, bounces[i]));
        fx->sounds.push_back(SharedClip("cheer" + n));
        fx->Boysounds.push_back(SharedClip("boyCheer" + n));
    }
    fx->jumpSound = holder->AddComponent<engine::AudioSource>();
    ui.uiFx = fx;
}

// The steering hint: a hand over a dark chip, so it reads on the white track.
GameObject* BuildSwipeHelp(GameObject& panel) {
    GameObject* swipe = Node(panel, "swipeHelp", At({0.5f, 0.0f}, {0, 200}, {400, 130}));
    Box(*swipe, "chip", At({0.5f, 0.0f}, {0, 26}, {400, 48}), {0.1f, 0.08f, 0.2f, 0.7f}, false, 24);
    InputWords(
        *Label(*swipe, "Text", At({0.5f, 0.0f}, {0, 26}, {390, 44}), "HOLD AND SWIPE TO MOVE", {24, Colors::white}),
        "HOLD THE ARROW KEYS TO MOVE", "HOLD A, STEER WITH THE STICK");
    Picture(*swipe, "hand", At({0.5f, 1.0f}, {0, -36}, {70, 70}), Colors::white, UiIcons::Hand());
    return swipe;
}

}  // namespace

void BuildRunSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    GameObject* panel = Node(context.canvas, "gamePlayPanel", Fill());
    ui.gamePlayPanel = panel;
    GameObject* display = BuildHealthDisplay(*panel, ui, context.links.hasRun);
    BuildSideGauge(*display, ui);
    LabelHealthDisplay(*display, ui);
    GameObject* swipe = BuildSwipeHelp(*panel);
    swipe->SetActive(context.links.hasRun);
    ui.swipeHelp = swipe;
    BuildJumpFeedback(*panel, ui);
    if (context.links.hasRun) BuildRunProgress(*panel, context.links.finishLine);
}
