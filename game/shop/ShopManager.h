#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Opens and closes the cosmetics shop. For now it registers itself and holds the two halves;
// the shop manager work fills in the panels, the tabs and the impressions.
class ShopManager : public engine::Component {
public:
    static inline engine::Ref<ShopManager> instance;

    engine::Ref<engine::GameObject> girl_ShopPanel;
    engine::Ref<engine::GameObject> girl_bannerPanle;
    engine::Ref<engine::GameObject> boy_ShopPanel;
    engine::Ref<engine::GameObject> boy_bannerPanle;

    void Awake() override;
    // Shows the half of the current character (filled by the shop manager work).
    void ActiveShop();
};
