/*
 * Builds the widgets inside the shop's tier panels and connects their buttons to the panel's
 * methods. Each Fill function creates six slots in index order and stores them in the panel's
 * lists, so a list position is also the item index passed to the click handlers. Coin and basic
 * tiers share RandomForCoins, with lock covers and one buy button, while the video tier puts a
 * watch button over each slot. The hint is made after the slots, so tips are connected in a last
 * step.
 */
#include "content/prefabs/shop/ShopPanelContent.h"

#include "content/prefabs/screens/UiBindings.h"
#include "content/prefabs/shop/ShopLayout.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/TapTip.h"
#include "engine/ui/WidgetBuilder.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace ShopPanelContent {

namespace {

constexpr glm::vec4 kSlotBack{0.93f, 0.9f, 0.97f, 1.0f};
// At alpha 0.62 the cover dims what is under it without hiding it, so a video slot's icon can be
// seen through its overlay.
constexpr glm::vec4 kCover{0.16f, 0.14f, 0.22f, 0.62f};
constexpr glm::vec4 kSilhouette{0.45f, 0.45f, 0.5f, 0.9f};

// Fills the parent less the margin on each side: in a slot of 112, a margin of 6 leaves 100 and
// one of 14 leaves 84.
Layout Inset(float margin) { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}}; }

engine::Sprite IconOf(const Items& items, int index) {
    return ShopItemLooks::Icon(items.item, items.tier, items.boy, index);
}

// An item slot: its own button (interactable once unlocked) selects the item.
GameObject* SlotNode(GameObject& node, ShopPanel& panel, int index) {
    engine::Button* slot =
        ButtonWidget(node, "OnSelectPlayerButtonPress_" + std::to_string(index), ShopLayout::SlotAt(index), kSlotBack,
                     "", UiBindings::Call<ShopPanel, int>(&panel, &ShopPanel::OnSelectPlayerButtonPress, index));
    slot->interactable = false;
    return &slot->gameObject();
}

// Call this after the slot's other children are made: being created last makes it child 2 in both
// kinds of slot.
GameObject* Border(GameObject& slot) {
    GameObject* border = &Picture(slot, "border", Fill(), Colors::white, ShopIcons::Frame())->gameObject();
    border->SetActive(false);
    return border;
}

// Coin tiers and the basic panels: child 0 the lock cover (the item greyed out under a lock),
// child 1 the item's icon, child 2 the border. A press on the cover says how to get the item
// and shakes the slot (the tip is wired once the panel's hint line exists).
GameObject* CoinSlot(GameObject& node, ShopPanel& panel, const Items& items, int index) {
    GameObject* slot = SlotNode(node, panel, index);
    GameObject* cover = Panel(*slot, "lockCover", Fill(), kCover, false);
    // Sits on the slot and not on the cover, because TellHowToUnlock looks for it there.
    auto* tip = slot->AddComponent<engine::TapTip>();
    // The cover needs its own button, as the slot's is not interactable while locked. The weak
    // reference makes a press harmless once the tip is gone.
    cover->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<engine::TapTip>(tip)] {
        if (engine::TapTip* t = ref.get()) t->Show();
    });
    Picture(*cover, "silhouette", Inset(14.0f), kSilhouette, IconOf(items, index));
    Picture(*cover, "lock", At({1.0f, 0.0f}, {-22, 22}, {34, 34}), Colors::white, ShopIcons::Lock());
    // Starts hidden, since the silhouette in the cover shows the same picture while the item is
    // locked.
    Picture(*slot, "icon", Inset(6.0f), Colors::white, IconOf(items, index))->gameObject().SetActive(false);
    Border(*slot);
    return slot;
}

// A tier button: a rounded face, a caption over a row of marks and a number.
struct TierButton {
    engine::Button* button;
    engine::Text* number;
};

TierButton BuyButton(GameObject& node, const char* name, float x, const char* caption, const engine::Sprite& face,
                     std::function<void()> onClick) {
    engine::Button* button =
        ButtonWidget(node, name, ShopLayout::TierButtonAt(x), Colors::white, "", std::move(onClick));
    // Replaces the picture on the widget's own image, so the button must already have an Image
    // component.
    button->gameObject().GetComponent<engine::Image>()->sprite = face;
    Label(button->gameObject(), "caption", At({0.5f, 1.0f}, {0, -17}, {150, 24}), caption, {18, Colors::white});
    engine::Text* number =
        Label(button->gameObject(), "number", At({0.5f, 0.0f}, {18, 22}, {84, 30}), "", {24, Colors::white});
    return {button, number};
}

void Mark(const TierButton& b, float x, const engine::Sprite& sprite) {
    Picture(b.button->gameObject(), "mark", At({0.5f, 0.0f}, {x, 22}, {26, 26}), Colors::white, sprite);
}

// The random unlock for coins of a coin tier or a basic panel: the six slots with their locks
// and the buy button, whose face shows whether the price is affordable.
template <typename Panel>
engine::Text* RandomForCoins(GameObject& node, Panel& panel, const Items& items) {
    // A template, so that it can fill the members of the same name in both CoinTierPanel and
    // BasicShopePanel.
    for (int i = 0; i < ShopLayout::kSlots; ++i) panel.commonList.push_back(CoinSlot(node, panel, items, i));
    // The two faces need different names, because ButtonFace looks pictures up by name and would
    // return the first colour for both.
    panel.ActiveButtonSprite = ShopIcons::ButtonFace("buy", {250, 195, 50, 255});
    panel.inActiveButtonSprite = ShopIcons::ButtonFace("cannotBuy", {140, 140, 150, 255});
    TierButton buy =
        BuyButton(node, "OnRandomUnlock_Coins_ButtonPress", ShopLayout::kBuyX, "RANDOM", panel.ActiveButtonSprite,
                  UiBindings::Call(&panel, &Panel::OnRandomUnlock_Coins_ButtonPress));
    Mark(buy, -30, ShopIcons::Coin());
    panel.randomButton = &buy.button->gameObject();
    return buy.number;
}

engine::Text* Hint(GameObject& node, const char* text) {
    return Label(node, "hint", ShopLayout::HintAt(), text, {20, {0.85f, 0.85f, 0.95f, 1.0f}});
}

// The locked slots' tips point at the random unlock, whose button shows its price.
void TellHowToUnlock(const std::vector<engine::Ref<GameObject>>& slots, engine::Text* hint) {
    for (const engine::Ref<GameObject>& slot : slots) {
        // Empty references and slots without a tip are passed over. All the tips share the one
        // hint line.
        auto* tip = slot ? slot->GetComponent<engine::TapTip>() : nullptr;
        if (!tip) continue;
        tip->line = hint;
        tip->message = "LOCKED: GET IT WITH RANDOM";
    }
}

}  // namespace

GameObject* PanelNode(GameObject& category, const std::string& name) { return Node(category, name, Fill()); }

void FillCoinTier(GameObject& node, CoinTierPanel& panel, const Items& items) {
    panel.priceText = RandomForCoins(node, panel, items);
    for (int i = 0; i < ShopLayout::kSlots; ++i) panel.ImageIcons.push_back(IconOf(items, i));

    const bool paysCoins = panel.VideoPaysCoins();
    TierButton video =
        BuyButton(node, "OnRandomUnlock_Video_ButtonPress", ShopLayout::kVideoX, paysCoins ? "GET COINS" : "RANDOM",
                  ShopIcons::ButtonFace("video", {150, 80, 220, 255}),
                  UiBindings::Call(&panel, &CoinTierPanel::OnRandomUnlock_Video_ButtonPress));
    Mark(video, -48, ShopIcons::Video());
    // The choice is made once, while building. When the video pays coins, the panel gets the
    // number to fill in; otherwise the text is fixed and videoPriceText is not set here.
    if (paysCoins) {
        Mark(video, -20, ShopIcons::Coin());
        panel.videoPriceText = video.number;
    } else {
        video.number->text = "FREE";
    }
    panel.coinsUnlockButton = &video.button->gameObject();
    // Has to follow RandomForCoins, which fills commonList; with an empty list no tip would get
    // its line or message.
    TellHowToUnlock(panel.commonList, Hint(node, "TAP AN ITEM TO WEAR IT"));
}

void FillVideoTier(GameObject& node, VideoTierPanel& panel, const Items& items, const VideoNeeds& needs) {
    for (int i = 0; i < ShopLayout::kSlots; ++i) {
        GameObject* slot = SlotNode(node, panel, i);
        Picture(*slot, "icon", Inset(6.0f), Colors::white, IconOf(items, i));
        // This button fills the whole slot above the icon, so a press on it asks for the video and
        // does not select the item.
        GameObject& overlay =
            ButtonWidget(*slot, "OnWatchVideoButtonPress_" + std::to_string(i), Fill(), kCover, "",
                         UiBindings::Call<VideoTierPanel, int>(&panel, &VideoTierPanel::OnWatchVideoButtonPress, i))
                ->gameObject();
        const TextStyle count{22, Colors::white};
        Label(overlay, "watched", At({0.5f, 0.0f}, {-18, 16}, {28, 26}), "0", count);
        Label(overlay, "needed", At({0.5f, 0.0f}, {18, 16}, {28, 26}),
              engine::IntText(needs[static_cast<std::size_t>(i)]), count);
        Label(overlay, "slash", At({0.5f, 0.0f}, {0, 16}, {10, 26}), "/", count);
        Picture(overlay, "video", At({1.0f, 1.0f}, {-22, -20}, {32, 32}), Colors::white, ShopIcons::Video());
        Border(*slot);
        panel.epicList.push_back(slot);
        panel.ImageIcons.push_back(IconOf(items, i));
    }
    Hint(node, "WATCH THE VIDEOS TO UNLOCK");
}

void FillBasicTier(GameObject& node, BasicShopePanel& panel, const Items& items) {
    // The price is read once, here, and the number is not kept in the panel as FillCoinTier does
    // with priceText.
    RandomForCoins(node, panel, items)->text = engine::IntText(panel.config().price);
    TellHowToUnlock(panel.commonList, Hint(node, "A RANDOM STYLE FOR COINS"));
}

}  // namespace ShopPanelContent
