#include "app/loop/AdPresenterScreens.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilder.h"

using namespace engine;

namespace {

// What one screen says and which of the shared buttons it offers.
struct ScreenPage {
    std::string_view name;  // as LocalSdk records it
    const char* title;
    const char* body;    // for the pages, the address follows
    bool links = false;  // the privacy policy and terms of use buttons
    bool rate = false;   // the rate button
    const char* closeCaption = "Close";
};

constexpr ScreenPage kPages[] = {
    {"privacySettings", "Privacy settings", "Choose how your data is used for ads and analytics.", true, false,
     "Close"},
    {"privacyPolicy", "Privacy policy", "The privacy policy opens in your browser:", false, false, "Close"},
    {"termsOfUse", "Terms of use", "The terms of use open in your browser:", false, false, "Close"},
    {"rateUsPopup", "Enjoying Belly Bash?", "A rating in the store helps us a lot.", false, true, "Not now"},
};

// Null for records that are not screens (the rate button only opens the store page).
const ScreenPage* PageFor(std::string_view name) {
    for (const ScreenPage& page : kPages)
        if (page.name == name) return &page;
    return nullptr;
}

void Show(Ref<Button>& button, bool show) {
    if (button && button->gameObject().activeSelf() != show) button->gameObject().SetActive(show);
}

}  // namespace

// The buttons' captions, beside each page's own texts.
constexpr const char* kButtonCaptions[] = {"Privacy policy", "Terms of use", "Rate now", "Close"};

std::vector<std::string> AdPresenterScreens::Texts() {
    std::vector<std::string> texts(std::begin(kButtonCaptions), std::end(kButtonCaptions));
    for (const ScreenPage& page : kPages) texts.insert(texts.end(), {page.title, page.body, page.closeCaption});
    return texts;
}

void AdPresenterScreens::Awake() { Build(); }

void AdPresenterScreens::Build() {
    using namespace WidgetBuilder;
    GameObject* canvas = gameObject().AddChild("SdkScreenCanvas");
    RootCanvas(*canvas, kSortingOrder);
    canvas_ = canvas;

    Panel(*canvas, "ScreenBackdrop", Fill(), Colors::dim, true);  // modal: the game gets no presses
    GameObject* panel =
        Panel(*canvas, "ScreenPanel", At({0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 560.0f}), Colors::dark, true);
    titleText_ =
        Label(*panel, "ScreenTitle", At({0.5f, 1.0f}, {0.0f, -50.0f}, {440.0f, 50.0f}), "", {32, Colors::white});
    bodyText_ = Label(*panel, "ScreenBody", At({0.5f, 1.0f}, {0.0f, -160.0f}, {440.0f, 140.0f}), "",
                      {22, Colors::white, TextAnchor::UpperCenter});

    policyButton_ = ButtonWidget(*panel, "OpenPrivacyPolicy", At({0.5f, 0.0f}, {0.0f, 260.0f}, {320.0f, 64.0f}),
                                 Colors::blue, kButtonCaptions[0], [this] {
                                     if (sdk) sdk->ShowPrivacyPolicy();
                                 });
    termsButton_ = ButtonWidget(*panel, "OpenTermsOfUse", At({0.5f, 0.0f}, {0.0f, 180.0f}, {320.0f, 64.0f}),
                                Colors::blue, kButtonCaptions[1], [this] {
                                    if (sdk) sdk->ShowTermsOfUse();
                                });
    rateButton_ = ButtonWidget(*panel, "RateNow", At({0.5f, 0.0f}, {0.0f, 180.0f}, {320.0f, 64.0f}), Colors::green,
                               kButtonCaptions[2], [this] {
                                   if (sdk) sdk->RateUsButtonAction();
                                   CloseTop();
                               });
    closeButton_ = ButtonWidget(*panel, "CloseScreen", At({0.5f, 0.0f}, {0.0f, 70.0f}, {240.0f, 64.0f}), Colors::pink,
                                kButtonCaptions[3], [this] { CloseTop(); });
    closeCaption_ = closeButton_->gameObject().GetComponentInChildren<Text>(true);
    canvas->SetActive(false);
}

bool AdPresenterScreens::CloseTop() {
    if (open_.empty()) return false;
    open_.pop_back();
    Refresh();
    return true;
}

void AdPresenterScreens::LateUpdate() {
    TakeNewScreens();
    Refresh();
}

void AdPresenterScreens::TakeNewScreens() {
    if (!sdk) return;
    const std::vector<std::string>& shown = sdk->shownScreens();
    for (; taken_ < shown.size(); ++taken_)
        if (PageFor(shown[taken_])) open_.push_back(shown[taken_]);
}

void AdPresenterScreens::Refresh() {
    if (!canvas_) return;
    const std::string top = open_.empty() ? std::string() : open_.back();
    if (open_.size() == shownOpenCount_ && top == shownTop_) return;
    shownOpenCount_ = open_.size();
    shownTop_ = top;
    const ScreenPage* page = PageFor(top);
    canvas_->SetActive(page != nullptr);
    if (!page) return;

    std::string body = page->body;
    if (sdk && page->name == "privacyPolicy") body += "\n" + sdk->settings().privacyPolicyUrl;
    if (sdk && page->name == "termsOfUse") body += "\n" + sdk->settings().termsOfUseUrl;
    if (titleText_) titleText_->text = page->title;
    if (bodyText_) bodyText_->text = body;
    Show(policyButton_, page->links);
    Show(termsButton_, page->links);
    Show(rateButton_, page->rate);
    if (closeCaption_) closeCaption_->text = page->closeCaption;
}
