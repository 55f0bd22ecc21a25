#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// A category tab of the shop's banner: pressed, it slides out past the other tabs. The tab
// slid out last is remembered across the banners, so it slides out again whenever it is shown.
class ShopBanner : public engine::Component {
public:
    static inline int no = 0;  // sibling index of the tab slid out last

    std::vector<engine::Ref<engine::RectTransform>> obj;  // the other tabs
    engine::Ref<engine::RectTransform> mainObj;           // this tab

    static constexpr float kRestingX = -22.0f;
    static constexpr float kOutX = -74.0f;

    void OnEnable() override;
    void ChangeButtons();
};
