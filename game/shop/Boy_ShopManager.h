#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopManagerBase.h"

// The boy's shop manager: his panels and his offer impressions. Showing and hiding the halves
// is the girl's manager's work for both characters.
// Its `instance` is in ShopManagerSlot, where the hair previews reach it.
class Boy_ShopManager : public ShopManagerBase, public ShopManagerSlot<Boy_ShopManager> {
public:
    // Child 0 of the three category buttons, cached at scene start.
    engine::Ref<engine::GameObject> checkHairObj;
    engine::Ref<engine::GameObject> checkDressObj;
    engine::Ref<engine::GameObject> checkAccessObj;

    Boy_ShopManager() : ShopManagerBase(ShopSide::Boy()) {}

    void Awake() override;
    void Start() override;
    // Logs the boy's impressions; nothing while the girl is the current character.
    void OnShopButtonPress() override;
};
