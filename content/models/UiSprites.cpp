#include "content/models/UiSprites.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr int kSize = 32;

using Pixels = engine::Sprite::Pixels;

void Put(Pixels& p, int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    const auto at = static_cast<std::size_t>((y * p.width + x) * 4);
    p.rgba[at] = c.r;
    p.rgba[at + 1] = c.g;
    p.rgba[at + 2] = c.b;
    p.rgba[at + 3] = c.a;
}

Pixels DiscPixels(glm::u8vec4 color) {
    Pixels p{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    const float r = kSize * 0.5f - 1.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - kSize * 0.5f;
            const float dy = static_cast<float>(y) + 0.5f - kSize * 0.5f;
            if (dx * dx + dy * dy <= r * r) Put(p, x, y, color);
        }
    return p;
}

void DrawFace(Pixels& p, bool happy) {
    const glm::u8vec4 ink{40, 30, 30, 255};
    for (int y = 19; y <= 22; ++y)
        for (int x = 10; x <= 12; ++x) {
            Put(p, x, y, ink);
            Put(p, x + 10, y, ink);
        }
    // The mouth: a parabola that opens upwards for a smile (rows count from the bottom).
    for (int x = 9; x <= 22; ++x) {
        const float t = (static_cast<float>(x) - 15.5f) / 6.5f;
        const float bend = 4.0f * t * t;
        const int y = happy ? 9 + static_cast<int>(bend) : 13 - static_cast<int>(bend);
        Put(p, x, y, ink);
        Put(p, x, y + 1, ink);
    }
}

engine::Sprite Cached(const std::string& name, Pixels (*make)(glm::u8vec4, bool), glm::u8vec4 color, bool flag) {
    static std::map<std::string, engine::Sprite> made;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    engine::Sprite sprite{name, std::make_shared<const Pixels>(make(color, flag))};
    made.emplace(name, sprite);
    return sprite;
}

}  // namespace

namespace UiSprites {

engine::Sprite Disc(const std::string& name, glm::u8vec4 color) {
    return Cached(
        name, [](glm::u8vec4 c, bool) { return DiscPixels(c); }, color, false);
}

engine::Sprite Face(const std::string& name, glm::u8vec4 color, bool happy) {
    return Cached(
        name,
        [](glm::u8vec4 c, bool isHappy) {
            Pixels p = DiscPixels(c);
            DrawFace(p, isHappy);
            return p;
        },
        color, happy);
}

}  // namespace UiSprites
