#pragma once
#include <array>
#include <string>

#include "content/prefabs/shop/ShopItemLooks.h"
#include "engine/core/GameObject.h"
#include "game/shop/BasicShopePanel.h"
#include "game/shop/CoinTierPanel.h"
#include "game/shop/VideoTierPanel.h"

// The shop's tier panels as content: six item slots in a grid with their icons, lock covers and
// borders, and the tier's buttons. Each panel is a node filling its category, named after the
// panel class; slot and button names follow the operations they call.
namespace ShopPanelContent {

// What a panel shows: the kind of item, its tier and character.
struct Items {
    ShopIcons::Item item;
    ShopItemLooks::Tier tier;
    bool boy;
};

// Videos needed per slot of a video tier.
using VideoNeeds = std::array<int, 6>;

void FillCoinTier(engine::GameObject& node, CoinTierPanel& panel, const Items& items);
void FillVideoTier(engine::GameObject& node, VideoTierPanel& panel, const Items& items, const VideoNeeds& needs);
void FillBasicTier(engine::GameObject& node, BasicShopePanel& panel, const Items& items);

engine::GameObject* PanelNode(engine::GameObject& category, const std::string& name);

// A panel of class `Panel` on a new node named `name`, filled by `fill` (one of the above).
template <typename Panel, typename Fill, typename... Extra>
Panel* AddPanel(engine::GameObject& category, const std::string& name, Fill fill, const Items& items,
                const Extra&... extra) {
    engine::GameObject* node = PanelNode(category, name);
    auto* panel = node->AddComponent<Panel>();
    fill(*node, *panel, items, extra...);
    return panel;
}

}  // namespace ShopPanelContent
