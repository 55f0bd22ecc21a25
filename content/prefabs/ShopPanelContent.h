#pragma once
#include <array>
#include <string>

#include "content/prefabs/ShopItemLooks.h"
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

template <typename Panel>
Panel* AddCoinTier(engine::GameObject& category, const std::string& name, const Items& items) {
    engine::GameObject* node = PanelNode(category, name);
    auto* panel = node->AddComponent<Panel>();
    FillCoinTier(*node, *panel, items);
    return panel;
}

template <typename Panel>
Panel* AddVideoTier(engine::GameObject& category, const std::string& name, const Items& items,
                    const VideoNeeds& needs) {
    engine::GameObject* node = PanelNode(category, name);
    auto* panel = node->AddComponent<Panel>();
    FillVideoTier(*node, *panel, items, needs);
    return panel;
}

template <typename Panel>
Panel* AddBasicTier(engine::GameObject& category, const std::string& name, const Items& items) {
    engine::GameObject* node = PanelNode(category, name);
    auto* panel = node->AddComponent<Panel>();
    FillBasicTier(*node, *panel, items);
    return panel;
}

}  // namespace ShopPanelContent
