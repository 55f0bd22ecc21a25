/*
 * Builds widgets in layers: Node creates the child and copies a Layout into its RectTransform, the
 * image and text helpers put a component on such a node, and buttons, bars and popup cards are
 * composed from those. The Layout functions only compute values, so changing a Layout after the
 * call moves nothing. The returned pointers let the caller adjust what was built.
 */
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HideWhileShown.h"
#include "engine/ui/InputHint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapePainter.h"

using engine::GameObject;

namespace WidgetBuilder {

namespace {
constexpr float kReferenceWidth = 540.0f;  // the portrait reference screen's
}  // namespace

// Both anchors are the same point, so `size` is the element's whole size; the pivot keeps its
// default of 0.5, which makes `position` the centre.
Layout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, position, size}; }

Layout Fill() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

Layout Column() { return {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {kReferenceWidth, 0.0f}}; }

// With zero size the anchors alone set the extent: Band(0.1, 0.3) in a parent 960 tall runs from
// 96 to 288.
Layout Band(float bottom, float top) { return {{0.0f, bottom}, {1.0f, top}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

engine::Canvas* RootCanvas(GameObject& object, int sortingOrder) {
    // An existing RectTransform keeps its own layout; only a newly added one is stretched.
    if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>()->Stretch();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    object.AddComponent<engine::CanvasScaler>();
    return canvas;
}

GameObject* Node(GameObject& parent, std::string name, const Layout& layout) {
    GameObject* object = parent.AddChild(std::move(name));
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->anchoredPosition = layout.position;
    rect->sizeDelta = layout.size;
    rect->pivot = layout.pivot;
    return object;
}

engine::Image* AddImage(GameObject& object, glm::vec4 color, bool blocksPointer, engine::Sprite sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->raycastTarget = blocksPointer;
    return image;
}

engine::Image* Picture(GameObject& parent, std::string name, const Layout& layout, glm::vec4 color,
                       engine::Sprite sprite) {
    return AddImage(*Node(parent, std::move(name), layout), color, false, std::move(sprite));
}

GameObject* Panel(GameObject& parent, std::string name, const Layout& layout, glm::vec4 color, bool blocksPointer) {
    GameObject* panel = Node(parent, std::move(name), layout);
    AddImage(*panel, color, blocksPointer);
    return panel;
}

// Replaces any sprite the image had but leaves its colour. Sliced keeps the sprite's border
// unstretched, so the corners hold their shape at any widget size.
void Round(engine::Image& image, float radius, bool raised) {
    image.sprite = engine::RoundedBoxSprite(radius, raised);
    image.type = engine::Image::Type::Sliced;
}

GameObject* Box(GameObject& parent, std::string name, const Layout& layout, glm::vec4 color, bool blocksPointer,
                float radius) {
    GameObject* box = Node(parent, std::move(name), layout);
    Round(*AddImage(*box, color, blocksPointer), radius);
    return box;
}

void InputWords(engine::Text& text, std::string keyboard, std::string pad) {
    auto* hint = text.gameObject().AddComponent<engine::InputHint>();
    hint->text = &text;
    // The pointer wording is copied from the text as it stands now, so the label needs its words
    // before this call.
    hint->pointer = text.text;
    hint->keyboard = std::move(keyboard);
    hint->pad = std::move(pad);
}

// Calls add up: an existing Canvas and HideWhileShown are reused and the new covers are appended,
// so earlier covers still count.
void HideWhile(GameObject& object, const std::vector<engine::Ref<GameObject>>& covers) {
    if (!object.GetComponent<engine::Canvas>()) object.AddComponent<engine::Canvas>();
    auto* hide = object.GetComponent<engine::HideWhileShown>();
    if (!hide) hide = object.AddComponent<engine::HideWhileShown>();
    hide->covers.insert(hide->covers.end(), covers.begin(), covers.end());
}

engine::Text* Label(GameObject& parent, std::string name, const Layout& layout, std::string text,
                    const TextStyle& style) {
    auto* label = Node(parent, std::move(name), layout)->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = style.fontSize;
    label->color = style.color;
    label->alignment = style.alignment;
    label->outlineColor = style.outline;
    return label;
}

engine::Button* ButtonWidget(GameObject& parent, std::string name, const Layout& layout, glm::vec4 color,
                             std::string caption, std::function<void()> onClick, int fontSize) {
    GameObject* object = Node(parent, std::move(name), layout);
    // The button's own image is what the pointer hits.
    const float height = layout.size.y > 0.0f ? layout.size.y : 100.0f;  // stretched buttons: a usual size
    // The corner radius is 30% of the height, at most 20: a button 40 tall gets 12, one 90 tall
    // gets 20 instead of 27.
    Round(*AddImage(*object, color, true), std::min(20.0f, height * 0.3f), true);
    auto* button = object->AddComponent<engine::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) Label(*object, "Text", Fill(), std::move(caption), {fontSize, Colors::white});
    return button;
}

namespace {
constexpr float kCardTitleBand = 110.0f;  // from the card's top edge to its first row
constexpr float kCardRowPitch = 78.0f;
constexpr float kCardMargin = 14.0f;
}  // namespace

// `name` goes to the backdrop, the parent of everything else here, so switching the backdrop on or
// off takes the card and title with it. The popup is returned hidden, and the caller activates the
// backdrop to show it.
PopupCard Card(GameObject& parent, std::string name, float width, float height, std::string title) {
    GameObject* backdrop = Panel(parent, std::move(name), Fill(), Colors::dim, true);
    GameObject* card = Box(*backdrop, "box", At({0.5f, 0.5f}, {0, 0}, {width, height}), Colors::card, true, 30);
    // The title is 130 narrower than the card, leaving 65 free on each side of it.
    engine::Text* caption =
        Label(*card, "title", At({0.5f, 1.0f}, {0, -52}, {width - 130.0f, 52}), std::move(title), {28, Colors::gold});
    backdrop->SetActive(false);
    return {backdrop, card, caption};
}

// Rows count from 0 and are measured down from the card's top. At the default height of 64, row 0
// is centred at -110 - 32 + 22 = -120 and row 1 at -198, which leaves a gap of 14. The top edge of
// row 0 is at -88 for any height, so taller rows grow downwards, and one over 78 reaches into the
// next.
Layout CardRow(float n, float width, float height) {
    return At({0.5f, 1.0f}, {0, -kCardTitleBand - height * 0.5f - kCardRowPitch * n + 22.0f}, {width, height});
}

// Two rows give 110 + 156 + 14 = 280.
float CardHeight(float rows) { return kCardTitleBand + kCardRowPitch * rows + kCardMargin; }

engine::Slider* Bar(GameObject& parent, std::string name, const Layout& layout, glm::vec4 background, float maxValue,
                    float value) {
    GameObject* object = Node(parent, std::move(name), layout);
    Picture(*object, "Background", Fill(), background);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->interactable = false;
    // The maximum must come before the value: a new slider ends at 1, so setting 50 first would
    // clamp it to 1.
    slider->SetMaxValue(maxValue);
    slider->SetValue(value);
    return slider;
}

}  // namespace WidgetBuilder
