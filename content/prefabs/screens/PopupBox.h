// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/WidgetBuilder.h"

// What every popup of the level interface is made of.
struct PopupParts {
    engine::GameObject* popup;
    engine::GameObject* box;  // what the popup's buttons go in
};

// A hidden popup card (the one look of every popup) `height` tall, with a close button in its corner.
PopupParts Popup(engine::GameObject& parent, const char* name, const char* title, float height);
// Position of the n-th button in a popup's box, from the top.
WidgetBuilder::Layout Row(int n);
