#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShopManagerBase;

// Switches the tiers of one shop category (dresses, hair or accessories) for one character:
// the chosen tab takes the pressed colours, its panel alone is shown, its label is stored as
// the category's impression label, the offers are logged and the coin prices refreshed.
class ShopTabController : public engine::Component {
public:
    enum class Category { Dress, Hair, Access };

    engine::Ref<engine::GameObject> common;
    engine::Ref<engine::GameObject> rare;
    engine::Ref<engine::GameObject> epic;
    engine::Ref<engine::GameObject> shop;  // the whole shop screen
    // Each carries an image; child 0 of each is its caption.
    engine::Ref<engine::GameObject> commonButton;
    engine::Ref<engine::GameObject> rareButton;
    engine::Ref<engine::GameObject> epicButton;
    glm::vec4 commonColor{1.0f};
    glm::vec4 rareColor{1.0f};
    glm::vec4 epicColor{1.0f};
    glm::vec4 pressedColor{1.0f};
    glm::vec4 TextColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Start() override;
    void OnCommonButtonPress();
    void OnRareButtonPress();
    void OnEpicButtonPress();
    void DeactiveAllShopePanels();

    Category category() const { return category_; }
    bool boy() const { return boy_; }

protected:
    ShopTabController(Category category, bool boy) : category_(category), boy_(boy) {}

private:
    enum Tier { kCommon, kRare, kEpic };
    void Press(Tier tier);
    void Paint(Tier tier) const;
    // The category's label of a tier; empty where the tier has none (rare hair).
    std::string Label(Tier tier) const;
    std::string ImpressionKey() const;
    ShopManagerBase* Manager() const;
    void RefreshPrices(Tier tier) const;

    Category category_;
    bool boy_;
    bool isCommonCalled = false;
};
