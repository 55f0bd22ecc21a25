#pragma once
#include <cstddef>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// The parts of an item slot the panels touch, each step skipped when the slot lacks that part.
// Coin tiers: child 0 lock cover, child 1 icon, child 2 border. Video tiers: child 0 icon,
// child 1 lock overlay (its child 0 the watched count, its child 1 the videos needed), child 2
// border. The slot's own button is interactable once the item is unlocked.
namespace ShopSlots {

inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr std::size_t kLockCover = 0;  // coin tiers
inline constexpr std::size_t kBorder = 2;

engine::GameObject* Child(const engine::GameObject* object, std::size_t index);
void SetChildActive(const engine::GameObject* slot, std::size_t index, bool active);
void SetBorder(const engine::GameObject* slot, bool shown, glm::vec4 color);
void SetBorderColor(const engine::GameObject* slot, glm::vec4 color);
void SetIcon(const engine::GameObject* slot, std::size_t index, const engine::Sprite& sprite);
void SetInteractable(const engine::GameObject* slot, bool interactable);
// The text of child `index` of `object`, or null.
engine::Text* TextOf(const engine::GameObject* object, std::size_t index);
// A whole decimal number, or nothing for any other text.
std::optional<int> ParseCount(const std::string& text);

}  // namespace ShopSlots
