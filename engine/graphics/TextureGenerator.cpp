#include "engine/graphics/TextureGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::shared_ptr<Texture> TextureGenerator::Solid(std::string name, glm::u8vec4 color, int size) {
    return std::make_shared<Texture>(std::move(name), size, size, color);
}

std::shared_ptr<Texture> TextureGenerator::Checker(std::string name, int width, int height, int cells, glm::u8vec4 a,
                                                   glm::u8vec4 b) {
    auto t = std::make_shared<Texture>(std::move(name), width, height, a);
    cells = std::max(cells, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const int cx = x * cells / t->width();
            const int cy = y * cells / t->height();
            if ((cx + cy) % 2 != 0) t->SetPixel(x, y, b);
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::Stripes(std::string name, int width, int height, int stripes, glm::u8vec4 a,
                                                   glm::u8vec4 b, bool vertical) {
    auto t = std::make_shared<Texture>(std::move(name), width, height, a);
    stripes = std::max(stripes, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const int band = vertical ? x * stripes / t->width() : y * stripes / t->height();
            if (band % 2 != 0) t->SetPixel(x, y, b);
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::SoftDisc(std::string name, int size, glm::u8vec4 color) {
    auto t = std::make_shared<Texture>(std::move(name), size, size, glm::u8vec4(color.r, color.g, color.b, 0));
    const float half = static_cast<float>(t->width()) * 0.5f;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smooth at both ends: no ring at the edge, no peak in the middle.
            const float a = falloff * falloff * (3.0f - 2.0f * falloff);
            t->SetPixel(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(a * color.a))});
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::Rays(std::string name, int size, int count, glm::u8vec4 color) {
    auto t = std::make_shared<Texture>(std::move(name), size, size, glm::u8vec4(color.r, color.g, color.b, 0));
    const float half = static_cast<float>(t->width()) * 0.5f;
    const float rays = static_cast<float>(std::max(count, 1));
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Each ray's brightness follows a smooth wave round the middle; all fade outwards.
            const float wave = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * rays);
            const float ray = wave * wave * wave;
            const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
            const float a = std::clamp(ray * fade * 1.4f + std::clamp(1.0f - r * 2.5f, 0.0f, 1.0f) * 0.6f, 0.0f, 1.0f);
            t->SetPixel(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(a * color.a))});
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::Dots(std::string name, int size, int cells, glm::u8vec4 a, glm::u8vec4 b,
                                                float fill) {
    auto t = std::make_shared<Texture>(std::move(name), size, size, a);
    cells = std::max(cells, 1);
    const float cell = static_cast<float>(t->width()) / static_cast<float>(cells);
    const float radius = cell * 0.5f * std::clamp(fill, 0.0f, 1.0f);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const float cx = std::fmod(static_cast<float>(x) + 0.5f, cell) - cell * 0.5f;
            const float cy = std::fmod(static_cast<float>(y) + 0.5f, cell) - cell * 0.5f;
            if (cx * cx + cy * cy <= radius * radius) t->SetPixel(x, y, b);
        }
    return t;
}

}  // namespace engine
