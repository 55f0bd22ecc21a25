/*
 * Finds the parts of a shop item slot by child position, changes their look, and turns the counts
 * written on them into numbers. Child holds the one null and bounds check for child lookups, so a
 * missing slot, child or component ends in no change or a null result. The callers can therefore
 * chain these calls without checks of their own.
 */
#include "game/shop/ShopSlots.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ShopSlots {

engine::GameObject* Child(const engine::GameObject* object, std::size_t index) {
    return object && index < object->childCount() ? object->child(index) : nullptr;
}

void SetChildActive(const engine::GameObject* slot, std::size_t index, bool active) {
    if (engine::GameObject* child = Child(slot, index)) child->SetActive(active);
}

void SetBorderColor(const engine::GameObject* slot, glm::vec4 color) {
    if (engine::GameObject* border = Child(slot, kBorder))
        if (auto* image = border->GetComponent<engine::Image>()) image->color = color;
}

void SetBorder(const engine::GameObject* slot, bool shown, glm::vec4 color) {
    SetChildActive(slot, kBorder, shown);
    SetBorderColor(slot, color);
}

void SetIcon(const engine::GameObject* slot, std::size_t index, const engine::Sprite& sprite) {
    if (engine::GameObject* icon = Child(slot, index))
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
}

void SetInteractable(const engine::GameObject* slot, bool interactable) {
    if (!slot) return;
    if (auto* button = slot->GetComponent<engine::Button>()) button->interactable = interactable;
}

engine::Text* TextOf(const engine::GameObject* object, std::size_t index) {
    engine::GameObject* child = Child(object, index);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit a number, so comparing ptr with
    // end refuses trailing text: "3" gives 3, while "3/5" stops at the slash and gives nothing.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace ShopSlots
