#pragma once
#include "content/prefabs/screens/LevelInterfacePrefab.h"

class InGameUI;

// The level interface is built in sections, each wiring its own widgets into InGameUI.
struct InterfaceContext {
    engine::GameObject& canvas;
    InGameUI& ui;
    const InterfaceLinks& links;
};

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

// Names, portraits, reaction faces, stage pictures, opponent skins and the boy's final sound.
void FillInterfaceContent(InGameUI& ui);
