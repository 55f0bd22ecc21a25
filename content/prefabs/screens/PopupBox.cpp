// SPDX-License-Identifier: MIT
#include "content/prefabs/screens/PopupBox.h"

#include "content/models/UiIcons.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/ui/Button.h"

using engine::GameObject;
using namespace WidgetBuilder;

PopupParts Popup(GameObject& parent, const char* name, const char* title, float height) {
    GameObject* popup = Panel(parent, name, Fill(), Colors::dim, true);
    GameObject* box =
        Box(*popup, "box", At({0.5f, 0.5f}, {0, 0}, {440, height}), {0.16f, 0.11f, 0.3f, 0.97f}, true, 30);
    Label(*box, "title", At({0.5f, 1.0f}, {-10, -46}, {330, 50}), title, {28, Colors::white});
    engine::Button* close = ButtonWidget(*box, "Close", At({1.0f, 1.0f}, {-38, -38}, {52, 52}), Colors::red, "",
                                         UiBindings::SetActive(popup, false));
    Picture(close->gameObject(), "cross", At({0.5f, 0.5f}, {0, 3}, {28, 28}), Colors::white, UiIcons::Cross());
    popup->SetActive(false);
    return {popup, box};
}

Layout Row(int n) { return At({0.5f, 1.0f}, {0, -120.0f - 78.0f * static_cast<float>(n)}, {330, 64}); }
