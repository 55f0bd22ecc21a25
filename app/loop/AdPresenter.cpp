#include "app/loop/AdPresenter.h"

#include <cmath>
#include <utility>

#include "app/loop/AdPresenterScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilder.h"

using namespace engine;

namespace {

// What the card says: the player's reward, never the ad business behind it.
const char* KindText(AdKind kind) { return kind == AdKind::Rewarded ? "YOUR REWARD IS COMING!" : "ONE MOMENT..."; }

const char* HintText(const AdDisplay& ad) {
    if (ad.kind == AdKind::Rewarded) return "Skip now and the reward is lost";
    return ad.closable ? "" : "The game goes on in a moment";
}

const char* CloseText(AdKind kind) { return kind == AdKind::Rewarded ? "SKIP" : "CLOSE"; }

// Whole seconds left, rounded up, so the count reads 5, 4, ... 1 and the ad ends as 1 runs out.
std::string CountdownText(float secondsLeft) {
    return IntText(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft))));
}

void SetText(Ref<Text>& text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

// Wires fields before Awake runs, as a scene file would; closed even if building throws.
struct ConstructionScope {
    explicit ConstructionScope(Engine& e) : engine(e) { engine.BeginConstruction(); }
    ~ConstructionScope() { engine.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    Engine& engine;
};

}  // namespace

bool AdPresenter::showing() const { return canvas_ && canvas_->activeSelf(); }

void AdPresenter::Awake() { Build(); }

void AdPresenter::Build() {
    using namespace WidgetBuilder;
    GameObject* canvas = gameObject().AddChild("AdCanvas");
    RootCanvas(*canvas, kSortingOrder);
    canvas_ = canvas;

    // The dimmed backdrop catches every press, so the game beneath gets none while an ad shows.
    Panel(*canvas, "AdBackdrop", Fill(), Colors::dim, true);
    GameObject* panel = Box(*canvas, "AdPanel", At({0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 420.0f}),
                            {0.16f, 0.11f, 0.3f, 0.97f}, true, 34);
    kindText_ = Label(*panel, "AdKind", At({0.5f, 1.0f}, {0.0f, -54.0f}, {400.0f, 50.0f}), "", {28, Colors::gold});
    Box(*panel, "AdRing", At({0.5f, 0.5f}, {0.0f, 30.0f}, {130.0f, 130.0f}), {1.0f, 1.0f, 1.0f, 0.12f}, false, 65);
    countdownText_ =
        Label(*panel, "AdCountdown", At({0.5f, 0.5f}, {0.0f, 30.0f}, {120.0f, 110.0f}), "", {80, Colors::white});
    hintText_ = Label(*panel, "AdHint", At({0.5f, 0.0f}, {0.0f, 132.0f}, {400.0f, 32.0f}), "", {18, Colors::white});
    closeButton_ = ButtonWidget(
        *panel, "CloseAd", At({0.5f, 0.0f}, {0.0f, 66.0f}, {200.0f, 64.0f}), Colors::pink, "SKIP",
        [this] { CloseClicked(); }, 26);
    closeCaption_ = closeButton_->gameObject().GetComponentInChildren<Text>(true);
    canvas->SetActive(false);
}

void AdPresenter::LateUpdate() { Refresh(); }

void AdPresenter::Refresh() {
    if (!canvas_) return;
    const AdDisplay* ad = sdk && sdk->currentOverlay() ? &*sdk->currentOverlay() : nullptr;
    if (canvas_->activeSelf() != (ad != nullptr)) canvas_->SetActive(ad != nullptr);
    if (!ad) return;
    SetText(kindText_, KindText(ad->kind));
    SetText(closeCaption_, CloseText(ad->kind));
    SetText(countdownText_, CountdownText(ad->secondsLeft));
    SetText(hintText_, HintText(*ad));
    if (closeButton_) closeButton_->interactable = ad->closable;
}

void AdPresenter::CloseClicked() {
    // The SDK decides: an interstitial not yet closable stays; a rewarded video closed now fails.
    if (sdk) sdk->CloseAd();
    Refresh();
}

GameObject* InstallAdPresenter(Engine& engine, LocalSdk& sdk) {
    GameObject* object = nullptr;
    {
        ConstructionScope scope(engine);
        object = engine.persistentScene().Create("AdDisplay");
        object->AddComponent<AdPresenterScreens>()->sdk = &sdk;
        object->AddComponent<AdPresenter>()->sdk = &sdk;
    }
    return object;
}
