#pragma once
#include "content/prefabs/scene/LinkResolver.h"
#include "content/prefabs/screens/LevelInterfacePrefab.h"

class InGameUI;

// The level interface is built in sections, each wiring its own widgets into InGameUI. What one
// section reaches in another it resolves once through `resolve`, by the paths below.
struct InterfaceContext {
    engine::GameObject& canvas;
    InGameUI& ui;
    const InterfaceLinks& links;
    LinkResolver& resolve;

    // An object an earlier section made, by its path under the canvas.
    engine::GameObject* Find(const LinkPath& link) { return resolve.Object(canvas, link); }
};

// The objects sections reach in one another (under the canvas unless said otherwise).
namespace SectionLinks {
inline constexpr LinkPath startScreen{"startScreen", "startScreen"};
inline constexpr LinkPath shopButton{"shopButton", "startScreen/OnShopButtonPress"};
inline constexpr LinkPath shop{"shop", "ShopManager/shop"};
inline constexpr LinkPath strip{"strip", "header/strip"};
inline constexpr LinkPath runProgress{"runProgress", "gamePlayPanel/runProgress"};
// Under the fighter: the number above the timing bar.
inline constexpr LinkPath barNumber{"barNumber", "barParent/barMeter/barCanvas"};
// Under the win screen, which holds the hair gift meters: its Next button.
inline constexpr LinkPath winNextButton{"winNextButton", "OnNextButtonpress"};
// Under each dress gift panel: the card and title the outcome section gave it.
inline constexpr LinkPath giftCard{"giftCard", "card"};
inline constexpr LinkPath giftTitle{"giftTitle", "title"};
}  // namespace SectionLinks

// Top bar: level number, coins, progress strip, settings button.
void BuildHeaderSection(InterfaceContext& context);
// Run screen: health display, side gauge, steering hint, jump feedback.
void BuildRunSection(InterfaceContext& context);
// Start screen: start button, upgrades, character buttons and hint, shop button.
void BuildStartSection(InterfaceContext& context);
// Fight: the versus header with portraits, the health bars, reaction bubble, hints.
void BuildFightSection(InterfaceContext& context);
// Win, loss and fall screens and the gift screens.
void BuildOutcomeSection(InterfaceContext& context);
// Rate-us, settings and no-video popups, the shop and its preview root.
void BuildPopupSection(InterfaceContext& context);
// The settings card (two variants, groupA and groupB) and its reset confirmation.
void BuildSettingsCard(engine::GameObject& canvas, InGameUI& ui);

// Names, portraits, reaction faces, stage pictures, opponent skins and the boy's final sound.
void FillInterfaceContent(InGameUI& ui);
