#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Opens and closes the cosmetics shop. It registers itself and holds the girl's and the boy's
// halves; it has no panels, tabs or impressions of its own yet.
class ShopManager : public engine::Component {
public:
    static inline engine::Ref<ShopManager> instance;

    engine::Ref<engine::GameObject> girl_ShopPanel;
    engine::Ref<engine::GameObject> girl_bannerPanle;
    engine::Ref<engine::GameObject> boy_ShopPanel;
    engine::Ref<engine::GameObject> boy_bannerPanle;

    void Awake() override;
    // The half of the current character; shows nothing yet.
    void ActiveShop();
};
