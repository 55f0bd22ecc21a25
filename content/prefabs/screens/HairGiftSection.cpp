#include "content/prefabs/screens/GiftSection.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/rewards/Boy_HairGiftFill.h"
#include "game/rewards/Boy_HairUnlocking.h"
#include "game/rewards/HairGiftFill.h"
#include "game/rewards/HairUnlocking.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

const glm::vec4 kCard{0.16f, 0.11f, 0.3f, 1.0f};

// The panel a full meter opens over the win screen: child 0 its card, carrying the title, child
// 1 the offered style's icon, then the video, claim (hidden until a video is watched) and
// no-thanks buttons. The card is opaque, so the win screen's texts do not show through; all is
// placed from the screen's centre, as the outcome screens are.
template <typename Unlocking>
HairUnlockingBase* UnlockPanel(GameObject& canvas, const char* name, glm::vec4 titleColor) {
    GameObject* panel = Panel(canvas, name, Fill(), Colors::dim, true);
    GameObject* card = Box(*panel, "card", At({0.5f, 0.5f}, {0, 10}, {470, 580}), kCard, false, 36);
    Label(*card, "title", At({0.5f, 0.5f}, {0, 205}, {440, 80}), "NEW HAIR STYLE!", {46, titleColor});
    Picture(*panel, "icon", At({0.5f, 0.5f}, {0, 40}, {200, 200}), Colors::white);
    HairUnlockingBase* unlocking = panel->AddComponent<Unlocking>();
    const Layout upper = At({0.5f, 0.5f}, {0, -120}, {300, 86});
    unlocking->videoButton = &ButtonWidget(*panel, "OnVideoButtonPress", upper, Colors::gold, "CLAIM (VIDEO)",
                                           UiBindings::Call(unlocking, &HairUnlockingBase::OnVideoButtonPress), 30)
                                  ->gameObject();
    GameObject& claim = ButtonWidget(*panel, "OnClaimButtonPress", upper, Colors::green, "CLAIM",
                                     UiBindings::Call(unlocking, &HairUnlockingBase::OnClaimButtonPress), 30)
                            ->gameObject();
    claim.SetActive(false);
    unlocking->claimButton = &claim;
    GameObject& decline =
        ButtonWidget(*panel, "OnNothanksButtonPress", At({0.5f, 0.5f}, {0, -220}, {300, 86}), Colors::grey,
                     "NO, THANKS", UiBindings::Call(unlocking, &HairUnlockingBase::OnNothanksButtonPress), 30)
            ->gameObject();
    // Once a video was watched, CLAIM is the one way on.
    HideWhile(decline, {&claim});
    panel->SetActive(false);
    return unlocking;
}

void Link(GameObject* meterObject, HairUnlockingBase& unlocking, LinkResolver& resolve) {
    auto* meter = meterObject ? meterObject->GetComponent<HairGiftFillBase>() : nullptr;
    if (!meter) return;
    meter->hairItemUnlockPanel = &unlocking.gameObject();
    meter->hairUnlocking = &unlocking;
    unlocking.hairGiftFill = meter;
    if (GameObject* win = meterObject->parent()) meter->nextButton = resolve.Object(*win, SectionLinks::winNextButton);
}

}  // namespace

void BuildHairGiftMeter(GameObject& meter, bool boy) {
    // A chip like the coin reward's above it: the style's icon on the left, what it is and how
    // far along on the right.
    Box(meter, "back", Fill(), {0.0f, 0.0f, 0.0f, 0.3f}, false, 30);
    const Layout icon = At({0.0f, 0.5f}, {70, 0}, {110, 110});
    engine::Image* background = Picture(meter, "hairFillerBg", icon, {1.0f, 1.0f, 1.0f, 0.3f});
    engine::Image* filler = Picture(meter, "hairFiller", icon, Colors::white);
    filler->type = engine::Image::Type::Filled;
    filler->fillMethod = engine::Image::FillMethod::Vertical;
    filler->SetFillAmount(0.0f);
    Label(meter, "caption", At({0.0f, 0.5f}, {245, 28}, {210, 30}), "NEW HAIR STYLE", {20, {0.9f, 0.88f, 1.0f, 1.0f}});
    engine::Text* percent =
        Label(meter, "hairLoaderText", At({0.0f, 0.5f}, {245, -16}, {210, 60}), "0%", {46, Colors::gold});
    HairGiftFillBase* gift = boy ? static_cast<HairGiftFillBase*>(meter.AddComponent<Boy_HairGiftFill>())
                                 : meter.AddComponent<HairGiftFill>();
    gift->hairFiller = filler;
    gift->hairFillerBg = background;
    gift->hairLoaderText = percent;
}

void BuildHairGiftSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    Link(ui.girl_hairFillingPanel.get(),
         *UnlockPanel<HairUnlocking>(context.canvas, "hairItemUnlockPanel", Colors::pink), context.resolve);
    Link(ui.boy_hairFillingPanel.get(),
         *UnlockPanel<Boy_HairUnlocking>(context.canvas, "boy_hairItemUnlockPanel", Colors::blue), context.resolve);
}
