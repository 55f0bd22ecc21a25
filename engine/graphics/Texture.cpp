/*
 * Keeps an image as four bytes a pixel, either filled at construction or painted later from a
 * rule. The pixel accessors look for a pending rule first and run Paint if there is one, so the
 * byte array stays empty until then. A write that lands inside the image raises the revision;
 * painting does not.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(std::string textureName, int width, int height, glm::u8vec4 fill)
    : name(std::move(textureName)), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Texture::Texture(std::string textureName, int width, int height, PixelRule rule)
    : name(std::move(textureName)), width_(std::max(width, 1)), height_(std::max(height, 1)), rule_(std::move(rule)) {}

void Texture::Paint() const {
    // Taking the rule out first means it runs once, and what it captured is freed on return.
    const PixelRule rule = std::move(rule_);
    rule_ = nullptr;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    std::size_t i = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x, i += 4) {
            const glm::u8vec4 c = rule(x, y);
            pixels_[i] = c.r;
            pixels_[i + 1] = c.g;
            pixels_[i + 2] = c.b;
            pixels_[i + 3] = c.a;
        }
}

glm::u8vec4 Texture::GetPixel(int x, int y) const {
    if (rule_) Paint();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
    // In an image 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, glm::u8vec4 color) {
    // Painting must come before the write, or a later Paint would cover the new colour.
    if (rule_) Paint();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[i] = color.r;
    pixels_[i + 1] = color.g;
    pixels_[i + 2] = color.b;
    pixels_[i + 3] = color.a;
    ++revision_;
}

}  // namespace engine
