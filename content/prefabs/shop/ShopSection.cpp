#include "content/prefabs/shop/ShopSection.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "content/prefabs/screens/UiBindings.h"
#include "content/prefabs/shop/ShopLayout.h"
#include "content/prefabs/shop/ShopPanelContent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/rewards/BonusUnlockingBase.h"
#include "game/shop/Boy_ShopManager.h"
#include "game/shop/ShopBanner.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopTabControllers.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;
using ShopIcons::Item;
using Tier = ShopItemLooks::Tier;

namespace {

constexpr glm::vec4 kBody{0.2f, 0.15f, 0.3f, 1.0f};
constexpr glm::vec4 kTabRest{0.36f, 0.3f, 0.5f, 1.0f};
constexpr glm::vec4 kTabPressed{1.0f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kTabText{0.2f, 0.12f, 0.25f, 1.0f};
constexpr glm::vec4 kBannerTab{0.45f, 0.25f, 0.6f, 1.0f};

// Videos each item needs (two to five).
constexpr ShopPanelContent::VideoNeeds kEpicNeeds{3, 3, 4, 4, 5, 5};
constexpr ShopPanelContent::VideoNeeds kShoesNeeds{2, 2, 3, 3, 4, 4};
constexpr ShopPanelContent::VideoNeeds kHatsNeeds{2, 3, 3, 4, 4, 5};

// The classes of one category of one character's shop: its tab controller and its three tier panels.
template <typename TabsClass, typename CommonClass, typename RareClass, typename EpicClass>
struct CategoryClasses {
    using Tabs = TabsClass;
    using Common = CommonClass;
    using Rare = RareClass;
    using Epic = EpicClass;
};

// The classes of one character's shop.
template <bool Boy>
struct Side;
template <>
struct Side<false> {
    using Dress =
        CategoryClasses<Dress_ShopManager, Dress_CommonShopePanel, Dress_RareShopePanel, Dress_EpicShopePanel>;
    using Hair = CategoryClasses<Hair_ShopManager, Hair_CommonShopePanel, Hair_RareShopePanel, Hair_EpicShopePanel>;
    using Access = CategoryClasses<Access_ShopManager, Access_Shoes, Access_Hats, Access_Glasses>;
};
template <>
struct Side<true> {
    using Dress = CategoryClasses<Boy_Dress_ShopManager, Boy_Dress_CommonShopePanel, Boy_Dress_RareShopePanel,
                                  Boy_Dress_EpicShopePanel>;
    using Hair = CategoryClasses<Boy_Hair_ShopManager, Boy_Hair_CommonShopePanel, Boy_Hair_RareShopePanel,
                                 Boy_Hair_EpicShopePanel>;
    using Access = CategoryClasses<Boy_Access_ShopManager, Boy_Access_Shoes, Boy_Access_Hats, Boy_Access_Glasses>;
};

// One tier panel of a category: the node (named after its class), what it shows and, for a
// video tier, the videos each item needs.
struct TierPlan {
    const char* name;
    Item item;
    Tier tier;
    const ShopPanelContent::VideoNeeds* needs = nullptr;
};

// One category: its node (carrying the tab controller), the tabs' captions and the three tiers.
struct CategoryPlan {
    const char* name;
    std::array<const char*, 3> captions;
    std::array<TierPlan, 3> tiers;
};

constexpr CategoryPlan kDress{"Dress_ShopManager",
                              {"HOT", "TRENDY", "STAR"},
                              {{{"Dress_CommonShopePanel", Item::Dress, Tier::Common},
                                {"Dress_RareShopePanel", Item::Dress, Tier::Rare},
                                {"Dress_EpicShopePanel", Item::Dress, Tier::Epic, &kEpicNeeds}}}};
constexpr CategoryPlan kHair{"Hair_ShopManager",
                             {"HOT", "TRENDY", "STAR"},
                             {{{"Hair_CommonShopePanel", Item::Hair, Tier::Common},
                               {"Hair_RareShopePanel", Item::Hair, Tier::Rare},
                               {"Hair_EpicShopePanel", Item::Hair, Tier::Epic, &kEpicNeeds}}}};
constexpr CategoryPlan kAccess{"Access_ShopManager",
                               {"SHOES", "HATS", "GLASSES"},
                               {{{"Access_Shoes", Item::Shoes, Tier::Common, &kShoesNeeds},
                                 {"Access_Hats", Item::Hat, Tier::Rare, &kHatsNeeds},
                                 {"Access_Glasses", Item::Glasses, Tier::Epic, &kEpicNeeds}}}};

std::string Named(bool boy, const std::string& name) { return (boy ? "Boy_" : "") + name; }

// The three tier tabs of a category, bound to its controller; the caption is each tab's child 0.
void TierTabs(GameObject& category, ShopTabController& tabs, const std::array<const char*, 3>& captions) {
    using Press = void (ShopTabController::*)();
    const std::array<std::pair<const char*, Press>, 3> ops{
        {{"OnCommonButtonPress", &ShopTabController::OnCommonButtonPress},
         {"OnRareButtonPress", &ShopTabController::OnRareButtonPress},
         {"OnEpicButtonPress", &ShopTabController::OnEpicButtonPress}}};
    const std::array<engine::Ref<GameObject>*, 3> fields{&tabs.commonButton, &tabs.rareButton, &tabs.epicButton};
    for (std::size_t t = 0; t < 3; ++t) {
        engine::Button* tab = ButtonWidget(category, ops[t].first, ShopLayout::TierTabAt(static_cast<int>(t)), kTabRest,
                                           captions[t], UiBindings::Call(&tabs, ops[t].second), 20);
        *fields[t] = &tab->gameObject();
    }
    tabs.commonColor = tabs.rareColor = tabs.epicColor = kTabRest;
    tabs.pressedColor = kTabPressed;
    tabs.TextColor = kTabText;
}

// A category: its node carries the tab controller; the tier panels are its children.
template <typename Tabs>
Tabs* Category(GameObject& body, GameObject& shop, bool boy, const char* name,
               const std::array<const char*, 3>& captions) {
    GameObject* category = Node(body, Named(boy, name), Fill());
    auto* tabs = category->AddComponent<Tabs>();
    tabs->shop = &shop;
    TierTabs(*category, *tabs, captions);
    return tabs;
}

// The common tier shows first; from then on the tab controller keeps one tier shown.
void Tiers(ShopTabController& tabs, ShopPanel& common, ShopPanel& rare, ShopPanel& epic) {
    tabs.common = &common.gameObject();
    tabs.rare = &rare.gameObject();
    tabs.epic = &epic.gameObject();
    tabs.rare->SetActive(false);
    tabs.epic->SetActive(false);
}

// Panels of one group each know all the others (a selection in one clears the rest's marks).
void Siblings(std::initializer_list<ShopPanel*> group) {
    for (ShopPanel* panel : group)
        for (ShopPanel* other : group)
            if (other != panel) panel->siblings.emplace_back(other);
}

struct Categories {
    GameObject* dress = nullptr;
    GameObject* hair = nullptr;
    GameObject* access = nullptr;
};

// A tier panel of class `Panel`, filled as its kind of tier is.
template <typename Panel>
Panel* AddTier(GameObject& category, bool boy, const TierPlan& plan) {
    using namespace ShopPanelContent;
    const std::string name = Named(boy, plan.name);
    const Items items{plan.item, plan.tier, boy};
    if constexpr (std::is_base_of_v<VideoTierPanel, Panel>)
        return AddPanel<Panel>(category, name, FillVideoTier, items, *plan.needs);
    else if constexpr (std::is_base_of_v<CoinTierPanel, Panel>)
        return AddPanel<Panel>(category, name, FillCoinTier, items);
    else
        return AddPanel<Panel>(category, name, FillBasicTier, items);
}

template <typename Classes>
struct MadeCategory {
    GameObject* node;
    typename Classes::Common* common;
    typename Classes::Rare* rare;
    typename Classes::Epic* epic;
};

// A category with its tabs and its three tier panels, the common tier shown.
template <typename Classes>
MadeCategory<Classes> BuildCategory(GameObject& body, GameObject& shop, bool boy, const CategoryPlan& plan) {
    auto* tabs = Category<typename Classes::Tabs>(body, shop, boy, plan.name, plan.captions);
    GameObject& node = tabs->gameObject();
    auto* common = AddTier<typename Classes::Common>(node, boy, plan.tiers[0]);
    auto* rare = AddTier<typename Classes::Rare>(node, boy, plan.tiers[1]);
    auto* epic = AddTier<typename Classes::Epic>(node, boy, plan.tiers[2]);
    Tiers(*tabs, *common, *rare, *epic);
    return {&node, common, rare, epic};
}

template <bool Boy>
Categories BuildCategories(GameObject& body, GameObject& shop, ShopManagerBase& m) {
    using S = Side<Boy>;
    const auto dress = BuildCategory<typename S::Dress>(body, shop, Boy, kDress);
    Siblings({dress.common, dress.rare, dress.epic});
    m.dress_CommonShopePanel = dress.common;
    m.dress_RareShopePanel = dress.rare;
    m.dress_EpicShopePanel = dress.epic;

    const auto hair = BuildCategory<typename S::Hair>(body, shop, Boy, kHair);
    Siblings({hair.common, hair.epic});
    m.hair_CommonShopePanel = hair.common;
    m.hair_EpicShopePanel = hair.epic;

    const auto access = BuildCategory<typename S::Access>(body, shop, Boy, kAccess);
    m.access_Shoes = access.common;
    m.access_Hats = access.rare;
    m.access_Glasses = access.epic;
    return {dress.node, hair.node, access.node};
}

// One category tab of the banner: child 0 the indicator shown while its category is on show.
struct BannerTab {
    GameObject* tab;
    ShopBanner* banner;
};

struct TabLabel {
    const char* name;
    const char* caption;
    int fontSize;
};

BannerTab AddBannerTab(GameObject& banner, const TabLabel& label, int index) {
    Layout layout = At({1.0f, 1.0f}, {ShopBanner::kRestingX, ShopLayout::TabY(index)},
                       {ShopLayout::kTabWidth, ShopLayout::kTabHeight});
    layout.pivot = {0.0f, 0.5f};
    engine::Button* button = ButtonWidget(banner, label.name, layout, kBannerTab, "", nullptr);
    GameObject& tab = button->gameObject();
    Picture(tab, "shown", At({0.0f, 0.5f}, {5, 0}, {10, ShopLayout::kTabHeight - 10}), kTabPressed)
        ->gameObject()
        .SetActive(false);
    Label(tab, "Text", At({0.0f, 0.5f}, {62, 0}, {104, 40}), label.caption, {label.fontSize, Colors::white});
    return {&tab, tab.AddComponent<ShopBanner>()};
}

// The banner beside a half: pressing a tab shows its category, marks the tab and logs the
// offers now in view.
void BuildBanner(GameObject& banner, const Categories& categories, ShopManagerBase& manager) {
    constexpr std::array<TabLabel, 3> tabs{
        {{"dressButton", "DRESS", 22}, {"hairButton", "HAIR", 22}, {"accessButton", "ACCESSORIES", 15}}};
    const std::array<GameObject*, 3> shown{categories.dress, categories.hair, categories.access};
    std::array<BannerTab, 3> made{};
    for (std::size_t i = 0; i < 3; ++i) made[i] = AddBannerTab(banner, tabs[i], static_cast<int>(i));
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            if (k != i) made[i].banner->obj.emplace_back(made[k].tab->GetComponent<engine::RectTransform>());
        made[i].banner->mainObj = made[i].tab->GetComponent<engine::RectTransform>();
        engine::Button& button = *made[i].tab->GetComponent<engine::Button>();
        for (std::size_t k = 0; k < 3; ++k) {
            button.onClick.AddListener(UiBindings::SetActive(shown[k], k == i));
            button.onClick.AddListener(UiBindings::SetActive(made[k].tab->child(0), k == i));
        }
        button.onClick.AddListener(UiBindings::Call(made[i].banner, &ShopBanner::ChangeButtons));
        button.onClick.AddListener(UiBindings::Call(&manager, &ShopManagerBase::OnShopButtonPress));
    }
    made[0].tab->child(0)->SetActive(true);
    categories.hair->SetActive(false);
    categories.access->SetActive(false);
    manager.dressButton = made[0].tab;
    manager.hairButton = made[1].tab;
    manager.accessButton = made[2].tab;
}

struct Half {
    GameObject* panel;
    GameObject* banner;
};

template <bool Boy>
Half BuildHalf(GameObject& shop, InGameUI& ui, GameObject* start, ShopManager& opener, ShopManagerBase& manager) {
    GameObject* half = Node(shop, Boy ? "boy_ShopPanel" : "girl_ShopPanel", Fill());
    // The top stays see-through for the preview stage but takes the presses.
    Panel(*half, "stage", Band(ShopLayout::kBodyTop, 1.0f), Colors::clear, true);
    GameObject* band = Panel(*half, "body", Band(0.0f, ShopLayout::kBodyTop), kBody, true);
    Layout columnLayout = Band(0.0f, 1.0f);
    columnLayout.anchorMin.x = columnLayout.anchorMax.x = 0.5f;
    columnLayout.size.x = ShopLayout::kColumnWidth;
    GameObject* body = Node(*band, "column", columnLayout);
    const Categories categories = BuildCategories<Boy>(*body, shop, manager);

    // The switch to the other character; the shop then shows that character's half.
    const int other = Boy ? 0 : 1;
    ButtonWidget(*body, "OnCharcterSlection_" + std::to_string(other), ShopLayout::RightColumnAt(-330),
                 Boy ? Colors::pink : Colors::blue, Boy ? "GIRL" : "BOY",
                 UiBindings::Call(&ui, &InGameUI::OnCharcterSlection, other), 24);
    engine::Button* close = ButtonWidget(*body, "OnShopCloseButtonPress", ShopLayout::RightColumnAt(-430), Colors::red,
                                         "CLOSE", UiBindings::Call(&opener, &ShopManager::OnShopCloseButtonPress), 24);
    close->onClick.AddListener(UiBindings::SetActive(&shop, false));
    if (start) close->onClick.AddListener(UiBindings::SetActive(start, true));

    Layout bannerLayout = At({0.5f, ShopLayout::kBodyTop}, {ShopLayout::kBannerRight, 0.0f}, {100.0f, 300.0f});
    bannerLayout.pivot = {1.0f, 1.0f};
    GameObject* banner = Node(shop, Boy ? "boy_bannerPanle" : "girl_bannerPanle", bannerLayout);
    BuildBanner(*banner, categories, manager);
    return {half, banner};
}

// The dress gift selects the dress it gave through the shop's panel of that tier, which dresses
// the character too; the epic panel's slots are the ones whose lock the gift lifts.
void WireGift(engine::GameObject* giftPanel, const ShopManagerBase& manager) {
    auto* gift = giftPanel ? giftPanel->GetComponent<BonusUnlockingBase>() : nullptr;
    if (!gift) return;
    engine::Ref<CoinTierPanel> rare = manager.dress_RareShopePanel;
    engine::Ref<VideoTierPanel> epic = manager.dress_EpicShopePanel;
    gift->wearClaimedDress = [rare, epic](const std::string& tier, int index) {
        ShopPanel* panel = tier == "rare" ? static_cast<ShopPanel*>(rare.get()) : epic.get();
        if (panel) panel->OnSelectPlayerButtonPress(index);
    };
    if (epic) gift->epicItemList = &epic->gameObject();
}

// The start screen's SHOP button opens the shop in place of the start screen.
void WireOpening(engine::Button* open, GameObject* start, GameObject& shop, ShopManager& girl, Boy_ShopManager& boy) {
    if (!open || !start) return;
    open->onClick.AddListener(UiBindings::SetActive(&shop, true));
    open->onClick.AddListener(UiBindings::SetActive(start, false));
    open->onClick.AddListener(UiBindings::Call(&girl, &ShopManager::OnShopButtonPress));
    open->onClick.AddListener(UiBindings::Call(&boy, &Boy_ShopManager::OnShopButtonPress));
}

}  // namespace

void BuildShopSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    GameObject* start = context.Find(SectionLinks::startScreen);
    // The managers stay active so the character buttons and the gifts reach them.
    GameObject* holder = Node(context.canvas, "ShopManager", Fill());
    auto* girl = holder->AddComponent<ShopManager>();
    auto* boy = holder->AddComponent<Boy_ShopManager>();
    GameObject* shop = Node(*holder, "shop", Fill());

    const Half girlHalf = BuildHalf<false>(*shop, ui, start, *girl, *girl);
    const Half boyHalf = BuildHalf<true>(*shop, ui, start, *girl, *boy);
    girl->girl_ShopPanel = girlHalf.panel;
    girl->girl_bannerPanle = girlHalf.banner;
    girl->boy_ShopPanel = boyHalf.panel;
    girl->boy_bannerPanle = boyHalf.banner;
    boyHalf.panel->SetActive(false);
    boyHalf.banner->SetActive(false);
    shop->SetActive(false);
    WireOpening(context.resolve.Component<engine::Button>(context.canvas, SectionLinks::shopButton), start, *shop,
                *girl, *boy);
    WireGift(ui.bonusItemUnlockPanel.get(), *girl);
    WireGift(ui.boy_bonusItemUnlockPanel.get(), *boy);
}
