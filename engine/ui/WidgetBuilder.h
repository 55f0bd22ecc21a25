#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

// Builds the level interface's widgets the way a UI editor lays them out: every element has a
// RectTransform, decorations let the pointer through, and panels that cover the screen block
// what lies beneath them. Sizes are pixels of the 540x960 portrait reference screen.
namespace WidgetBuilder {

// Where an element sits in its parent: anchors (fractions of the parent), the offset of its
// pivot from the anchor point, and its size beyond the anchors' span.
struct Layout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};
};

// A fixed-size element whose centre sits `position` away from the anchor point `anchor`.
Layout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// Fills the parent.
Layout Fill();
// The reference screen's width at full height, centred: the portrait column a wide window
// keeps its controls in (the same as Fill on a portrait screen).
Layout Column();
// A full-width band from `bottom` to `top` (fractions of the parent's height).
Layout Band(float bottom, float top);

// Makes `object` a root canvas laid out for the 540x960 reference and scaled to the window
// (the whole reference area always fits; the canvas grows along the longer side).
engine::Canvas* RootCanvas(engine::GameObject& object, int sortingOrder = 0);

// An element with only a RectTransform (a container).
engine::GameObject* Node(engine::GameObject& parent, std::string name, const Layout& layout);
// A coloured rectangle or sprite. `blocksPointer`: it catches presses (a modal panel's backdrop).
engine::Image* AddImage(engine::GameObject& object, glm::vec4 color, bool blocksPointer = false,
                        engine::Sprite sprite = {});
engine::Image* Picture(engine::GameObject& parent, std::string name, const Layout& layout, glm::vec4 color,
                       engine::Sprite sprite = {});
engine::GameObject* Panel(engine::GameObject& parent, std::string name, const Layout& layout, glm::vec4 color,
                          bool blocksPointer);
// A panel with corners rounded by `radius` units (cards, popups, chips).
engine::GameObject* Box(engine::GameObject& parent, std::string name, const Layout& layout, glm::vec4 color,
                        bool blocksPointer, float radius = 22.0f);
// Gives an image the rounded look of Box.
void Round(engine::Image& image, float radius, bool raised = false);

struct TextStyle {
    int fontSize = 28;
    glm::vec4 color{1.0f};
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    glm::vec4 outline{0.0f};  // a rim around the letters; clear for none
};
engine::Text* Label(engine::GameObject& parent, std::string name, const Layout& layout, std::string text,
                    const TextStyle& style = {});

// Lets a hint follow the player's input: `text` keeps its words for the pointer and says
// `keyboard` or `pad` while the player plays with the keys or a game controller (see InputHint).
void InputWords(engine::Text& text, std::string keyboard, std::string pad);

// Keeps `object` out of sight while any of `covers` is shown (see HideWhileShown).
void HideWhile(engine::GameObject& object, const std::vector<engine::Ref<engine::GameObject>>& covers);

// A raised, rounded button with a centred caption (no caption when `caption` is empty); it
// shrinks a little while held.
// `onClick` runs on each click; bindings that need a target capture a Ref to it.
engine::Button* ButtonWidget(engine::GameObject& parent, std::string name, const Layout& layout, glm::vec4 color,
                             std::string caption, std::function<void()> onClick, int fontSize = 26);

// The one look of every popup: a dimmed backdrop that takes the screen's presses, an opaque
// rounded card in its middle, and the card's title along the card's top. The content goes in
// rows below the title (CardRow), and the card is as tall as its rows (CardHeight).
struct PopupCard {
    engine::GameObject* backdrop;  // shown and hidden as the popup
    engine::GameObject* card;      // holds the content and the buttons
    engine::Text* title;
};
PopupCard Card(engine::GameObject& parent, std::string name, float width, float height, std::string title);
// The n-th row of a card from the top (a button, or a line of content `height` tall), `width` wide.
Layout CardRow(float n, float width = 330.0f, float height = 64.0f);
// The height of a card holding `rows` rows under its title.
float CardHeight(float rows);

// A bar with a background child; `maxValue` and `value` as a scene would set them.
engine::Slider* Bar(engine::GameObject& parent, std::string name, const Layout& layout, glm::vec4 background,
                    float maxValue, float value);

// The game's palette.
namespace Colors {
inline constexpr glm::vec4 clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 dark{0.12f, 0.12f, 0.18f, 0.85f};
inline constexpr glm::vec4 pink{0.93f, 0.29f, 0.55f, 1.0f};
inline constexpr glm::vec4 blue{0.2f, 0.45f, 0.9f, 1.0f};
inline constexpr glm::vec4 green{0.25f, 0.75f, 0.35f, 1.0f};
inline constexpr glm::vec4 red{0.88f, 0.22f, 0.2f, 1.0f};
inline constexpr glm::vec4 gold{0.98f, 0.78f, 0.2f, 1.0f};
inline constexpr glm::vec4 grey{0.55f, 0.55f, 0.6f, 1.0f};
inline constexpr glm::vec4 card{0.16f, 0.11f, 0.3f, 1.0f};  // every popup's card, opaque
}  // namespace Colors

}  // namespace WidgetBuilder
