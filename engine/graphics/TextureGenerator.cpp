/*
 * Builds procedural images from a few parameters. Solid makes a fresh texture on each call; the
 * other generators clamp their sizes and counts, pack the parameters into a key and ask a
 * process-wide cache, which makes the texture on a miss. Such a texture holds a rule for one
 * pixel, and the colours are worked out when its pixels are first needed. The rules capture by
 * value because they outlive the call that made them.
 */
#include "engine/graphics/TextureGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Every level asks for the same few patterns again: one texture per pattern for the whole
// process, painted the first time it is drawn (never, headless), uploaded once by the window.
// The key is every parameter, the name included.
std::shared_ptr<Texture> Shared(const std::string& key, const std::function<std::shared_ptr<Texture>()>& make) {
    // The lock covers both the lookup and the making, so two threads asking for one key get the
    // same texture. The map keeps its own reference, so a pattern lives until the process ends.
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<Texture>> made;
    const std::lock_guard<std::mutex> lock(guard);
    // A new key gets a null pointer here; should `make` throw, the null stays and the next call
    // tries again.
    std::shared_ptr<Texture>& texture = made[key];
    if (!texture) texture = make();
    return texture;
}

// The parameters' bytes after the kind and the name.
std::string Key(const char* kind, const std::string& name, std::initializer_list<std::uint32_t> numbers,
                std::initializer_list<glm::u8vec4> colors) {
    // Each kind passes a fixed count of numbers and colours, so their raw bytes need no
    // separators. The key may hold zero bytes, which std::string compares like any others.
    std::string key = kind;
    key += '|';
    key += name;
    key += '|';
    for (std::uint32_t n : numbers) key.append(reinterpret_cast<const char*>(&n), sizeof n);
    for (glm::u8vec4 c : colors) key.append(reinterpret_cast<const char*>(&c), sizeof c);
    return key;
}

// Keeps the divisors in the pixel rules above zero. It is applied before the key is built, so
// sizes 0 and 1 share an entry.
int AtLeastOne(int n) { return std::max(n, 1); }

}  // namespace

std::shared_ptr<Texture> TextureGenerator::Solid(std::string name, glm::u8vec4 color, int size) {
    return std::make_shared<Texture>(std::move(name), size, size, color);
}

std::shared_ptr<Texture> TextureGenerator::Checker(std::string name, int width, int height, int cells, glm::u8vec4 a,
                                                   glm::u8vec4 b) {
    const int w = AtLeastOne(width), h = AtLeastOne(height), n = AtLeastOne(cells);
    return Shared(Key("checker", name, {std::uint32_t(w), std::uint32_t(h), std::uint32_t(n)}, {a, b}), [&] {
        return std::make_shared<Texture>(name, w, h, [=](int x, int y) {
            // Multiplying before dividing spreads a remainder over the cells: with w = 10 and n =
            // 4 the cells are 3, 2, 3 and 2 pixels wide.
            const int cx = x * n / w;
            const int cy = y * n / h;
            return (cx + cy) % 2 != 0 ? b : a;
        });
    });
}

std::shared_ptr<Texture> TextureGenerator::Stripes(std::string name, int width, int height, int stripes, glm::u8vec4 a,
                                                   glm::u8vec4 b, bool vertical) {
    const int w = AtLeastOne(width), h = AtLeastOne(height), n = AtLeastOne(stripes);
    return Shared(Key("stripes", name, {std::uint32_t(w), std::uint32_t(h), std::uint32_t(n), vertical}, {a, b}), [&] {
        return std::make_shared<Texture>(name, w, h, [=](int x, int y) {
            const int band = vertical ? x * n / w : y * n / h;
            return band % 2 != 0 ? b : a;
        });
    });
}

std::shared_ptr<Texture> TextureGenerator::SoftDisc(std::string name, int size, glm::u8vec4 color) {
    const int s = AtLeastOne(size);
    return Shared(Key("disc", name, {std::uint32_t(s)}, {color}), [&] {
        const float half = static_cast<float>(s) * 0.5f;
        return std::make_shared<Texture>(name, s, s, [=](int x, int y) {
            // The 0.5 samples the pixel's centre, which keeps the disc symmetric: for s = 4, dx
            // runs -0.75, -0.25, 0.25, 0.75.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smooth at both ends: no ring at the edge, no peak in the middle.
            const float alpha = falloff * falloff * (3.0f - 2.0f * falloff);
            // Only alpha varies, scaled by the colour's own: a falloff of 0.5 gives alpha 0.5, and
            // 128 for an opaque colour.
            return glm::u8vec4(color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(alpha * color.a)));
        });
    });
}

std::shared_ptr<Texture> TextureGenerator::Rays(std::string name, int size, int count, glm::u8vec4 color) {
    const int s = AtLeastOne(size), n = AtLeastOne(count);
    return Shared(Key("rays", name, {std::uint32_t(s), std::uint32_t(n)}, {color}), [&] {
        const float half = static_cast<float>(s) * 0.5f;
        const float rays = static_cast<float>(n);
        return std::make_shared<Texture>(name, s, s, [=](int x, int y) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Each ray's brightness follows a smooth wave round the middle; all fade outwards.
            const float wave = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * rays);
            // Cubing narrows the rays: a wave of 0.5 drops to 0.125 while the crest stays at 1.
            const float ray = wave * wave * wave;
            const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
            // The second term is a glow that ends at r = 0.4. In the very middle the sum can reach
            // 2, so it is clamped before it becomes a byte.
            const float a = std::clamp(ray * fade * 1.4f + std::clamp(1.0f - r * 2.5f, 0.0f, 1.0f) * 0.6f, 0.0f, 1.0f);
            return glm::u8vec4(color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(a * color.a)));
        });
    });
}

std::shared_ptr<Texture> TextureGenerator::Dots(std::string name, int size, int cells, glm::u8vec4 a, glm::u8vec4 b,
                                                float fill) {
    const int s = AtLeastOne(size), n = AtLeastOne(cells);
    // `fill` enters the key as its bits; converted to an integer, 0.3 and 0.6 would both be 0 and
    // share a texture.
    return Shared(Key("dots", name, {std::uint32_t(s), std::uint32_t(n), std::bit_cast<std::uint32_t>(fill)}, {a, b}),
                  [&] {
                      const float cell = static_cast<float>(s) / static_cast<float>(n);
                      const float radius = cell * 0.5f * std::clamp(fill, 0.0f, 1.0f);
                      return std::make_shared<Texture>(name, s, s, [=](int x, int y) {
                          // Distance from the centre of the pixel's own cell: with s = 32 and n =
                          // 4 a cell is 8 wide, and x = 3 gives 3.5 - 4 = -0.5.
                          const float cx = std::fmod(static_cast<float>(x) + 0.5f, cell) - cell * 0.5f;
                          const float cy = std::fmod(static_cast<float>(y) + 0.5f, cell) - cell * 0.5f;
                          return cx * cx + cy * cy <= radius * radius ? b : a;
                      });
                  });
}

}  // namespace engine
