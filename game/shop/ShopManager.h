#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopManagerBase.h"

class Charactermanager;
class Enemy;
class Player;

// The girl's shop manager, which also opens and closes the whole shop for both characters: it
// shows the half of the current character and, on closing, puts the chosen character into the
// level at once.
// Its `instance` is in ShopManagerSlot, where the hair previews reach it.
class ShopManager : public ShopManagerBase, public ShopManagerSlot<ShopManager> {
public:
    engine::Ref<engine::GameObject> girl_ShopPanel;
    engine::Ref<engine::GameObject> girl_bannerPanle;
    engine::Ref<engine::GameObject> boy_ShopPanel;
    engine::Ref<engine::GameObject> boy_bannerPanle;

    ShopManager() : ShopManagerBase(ShopSide::Girl()) {}

    void Awake() override;
    void Start() override;
    void GetInstance();
    // Shows the half, banner, preview and hair meter of the current character.
    void ActiveShop();
    void OnShopButtonPress() override;
    void OnShopCloseButtonPress();

private:
    engine::Ref<Charactermanager> cM;
    engine::Ref<Player> pInstance;
    engine::Ref<Enemy> eInstance;
};
