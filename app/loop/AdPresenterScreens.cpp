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
    const char* body;    // the pages' address shows on a line of its own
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

void Place(GameObject& object, const WidgetBuilder::Layout& layout) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchoredPosition = layout.position;
        rect->sizeDelta = layout.size;
    }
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

    // The game's popup card, sized to each screen's rows as it opens; modal: the game gets no presses.
    const PopupCard card = Card(*canvas, "ScreenBackdrop", kWidth, CardHeight(4), "");
    card.backdrop->SetActive(true);
    GameObject* panel = card.card;
    panel->name = "ScreenPanel";
    panel_ = panel;
    card.title->gameObject().name = "ScreenTitle";
    titleText_ = card.title;
    bodyText_ = Label(*panel, "ScreenBody", CardRow(0, kWidth - 50.0f), "", {22, Colors::white});
    linkText_ = Label(*panel, "ScreenLink", CardRow(1, kWidth - 30.0f, 40.0f), "", {18, Colors::gold});

    policyButton_ = ButtonWidget(*panel, "OpenPrivacyPolicy", CardRow(1), Colors::blue, kButtonCaptions[0], [this] {
        if (sdk) sdk->ShowPrivacyPolicy();
    });
    termsButton_ = ButtonWidget(*panel, "OpenTermsOfUse", CardRow(2), Colors::blue, kButtonCaptions[1], [this] {
        if (sdk) sdk->ShowTermsOfUse();
    });
    rateButton_ = ButtonWidget(*panel, "RateNow", CardRow(1), Colors::green, kButtonCaptions[2], [this] {
        if (sdk) sdk->RateUsButtonAction();
        CloseTop();
    });
    closeButton_ =
        ButtonWidget(*panel, "CloseScreen", CardRow(2), Colors::grey, kButtonCaptions[3], [this] { CloseTop(); });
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

    // The pages say where they open; the other screens have buttons in that row.
    std::string link;
    if (sdk && page->name == "privacyPolicy") link = sdk->settings().privacyPolicyUrl;
    if (sdk && page->name == "termsOfUse") link = sdk->settings().termsOfUseUrl;
    if (titleText_) titleText_->text = page->title;
    if (bodyText_) bodyText_->text = page->body;
    if (linkText_) {
        linkText_->text = link;
        linkText_->gameObject().SetActive(!link.empty());
    }
    Show(policyButton_, page->links);
    Show(termsButton_, page->links);
    Show(rateButton_, page->rate);
    if (closeCaption_) closeCaption_->text = page->closeCaption;
    // Rows from the top: the body, then the link or the offered buttons, then the close button.
    const float rows = 1.0f + (page->links ? 2.0f : 0.0f) + (page->rate || !link.empty() ? 1.0f : 0.0f);
    if (closeButton_) Place(closeButton_->gameObject(), WidgetBuilder::CardRow(rows));
    if (panel_)
        Place(*panel_, WidgetBuilder::At({0.5f, 0.5f}, {0, 0}, {kWidth, WidgetBuilder::CardHeight(rows + 1.0f)}));
}
