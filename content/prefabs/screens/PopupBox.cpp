// SPDX-License-Identifier: MIT
#include "content/prefabs/screens/PopupBox.h"

#include "content/models/UiIcons.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/ui/Button.h"

using engine::GameObject;
using namespace WidgetBuilder;

// Card supplies the backdrop and the titled card; this adds the close button and hands both back
// for the caller to fill.
PopupParts Popup(GameObject& parent, const char* name, const char* title, float height) {
    const PopupCard card = Card(parent, name, 440, height, title);
    // Centred 38 in from the corner, the 52-wide button leaves a 12 margin (38 - 26).
    engine::Button* close = ButtonWidget(*card.card, "Close", At({1.0f, 1.0f}, {-38, -38}, {52, 52}), Colors::red, "",
                                         UiBindings::SetActive(card.backdrop, false));
    Picture(close->gameObject(), "cross", At({0.5f, 0.5f}, {0, 3}, {28, 28}), Colors::white, UiIcons::Cross());
    return {card.backdrop, card.card};
}

// Counts from zero, so Row(2) sits below two rows placed with CardRow(0) and CardRow(1).
Layout Row(int n) { return CardRow(static_cast<float>(n)); }
