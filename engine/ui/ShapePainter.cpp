/*
 * Rasterises signed distance functions into an RGBA byte buffer. Fill turns the distance at each
 * pixel's centre into coverage and blends the colour over what earlier fills left, so the order of
 * fills decides what lies on top. The Shapes functions supply such distances and can be nested in
 * one another. PaintedSprite wraps a paint callback so that the pixels are made later, and
 * RoundedBoxSprite builds on it and caches its results.
 */
#include "engine/ui/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

namespace engine {

ShapePainter::ShapePainter(int width, int height)
    : pixels_{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 0)},
      pixelSize_(2.0f / static_cast<float>(std::max(1, std::min(width, height)))) {}

void ShapePainter::Fill(const Distance& shape, glm::vec4 color) {
    const glm::vec2 half(static_cast<float>(pixels_.width) * 0.5f, static_cast<float>(pixels_.height) * 0.5f);
    for (int y = 0; y < pixels_.height; ++y)
        for (int x = 0; x < pixels_.width; ++x) {
            // Samples at the pixel's centre. Row 0 has the lowest y, so rows are stored bottom up.
            const glm::vec2 p = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f - half) * pixelSize_;
            // Coverage is 0.5 on the edge, 1 from half a pixel inside and 0 from half a pixel
            // outside.
            const float coverage = std::clamp(0.5f - shape(p) / pixelSize_, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            std::uint8_t* at = &pixels_.rgba[static_cast<std::size_t>((y * pixels_.width + x) * 4)];
            const float a = color.a * coverage;
            const float under = static_cast<float>(at[3]) / 255.0f;
            const float out = a + under * (1.0f - a);
            for (int c = 0; c < 3; ++c) {
                const float below = static_cast<float>(at[c]) / 255.0f;
                // Colours are weighted by alpha and divided by the resulting alpha, so the black
                // of an untouched transparent pixel does not darken a soft edge.
                const float mixed = out > 0.0f ? (color[c] * a + below * under * (1.0f - a)) / out : 0.0f;
                at[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
            }
            at[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255.0f));
        }
}

Sprite PaintedSprite(std::string name, int width, int height, std::function<void(ShapePainter&)> paint,
                     glm::vec4 border, float pixelsPerUnit) {
    auto pixels = std::make_shared<Sprite::Pixels>();
    pixels->width = width;
    pixels->height = height;
    // Runs after this function has returned, so it owns its copies; anything paint refers to must
    // live as long.
    pixels->painter = [width, height, paint = std::move(paint)](std::vector<std::uint8_t>& rgba) {
        ShapePainter painter(width, height);
        paint(painter);
        rgba = painter.TakePixels();
    };
    Sprite sprite{std::move(name), std::move(pixels)};
    sprite.border = border;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

namespace Shapes {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // Folds p into one quadrant, measured from the centre of the corner's arc. Outside, the length
    // term counts; inside, the larger negative component does.
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    // Clamping the position along the line gives the round ends; the small floor lets a == b yield
    // a circle instead of 0/0.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const glm::vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    const glm::vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    auto edge = [](glm::vec2 v, glm::vec2 e) {
        // Nearest point on an edge, clamped to its ends. The corners must differ, or this divides
        // by zero.
        return v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f);
    };
    const glm::vec2 pq0 = edge(v0, e0), pq1 = edge(v1, e1), pq2 = edge(v2, e2);
    // The winding sign makes either corner order work.
    const float s = e0.x * e2.y - e0.y * e2.x > 0.0f ? 1.0f : -1.0f;
    auto pair = [s](glm::vec2 pq, glm::vec2 v, glm::vec2 e) {
        return glm::vec2(glm::dot(pq, pq), s * (v.x * e.y - v.y * e.x));
    };
    // The minimum is taken per component: x becomes the smallest squared distance, y stays
    // positive only when p is inside all three edges.
    const glm::vec2 d = glm::min(glm::min(pair(pq0, v0, e0), pair(pq1, v1, e1)), pair(pq2, v2, e2));
    return d.y > 0.0f ? -std::sqrt(d.x) : std::sqrt(d.x);
}

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float width, int half) {
    const glm::vec2 d = p - centre;
    float ring = std::abs(glm::length(d) - radius) - width * 0.5f;
    if (half != 0) {
        // Below (or above) the centre line the ring is cut off with flat ends.
        const float beyond = -static_cast<float>(half) * d.y;
        if (beyond > 0.0f) ring = std::max(ring, beyond);
    }
    return ring;
}

float Star(glm::vec2 p, glm::vec2 centre, float outer, float inner) {
    // Fold the point into one of the ten half-spikes and measure against its edge.
    constexpr float kPi = std::numbers::pi_v<float>;
    glm::vec2 q = p - centre;
    const float sector = 2.0f * kPi / 5.0f;
    float angle = std::atan2(q.x, q.y);  // 0 straight up
    // Ten pi is a whole number of sectors and keeps fmod's input positive. The result lies within
    // 36 degrees of a spike: 100 degrees becomes 28.
    angle = std::fmod(angle + sector * 0.5f + 10.0f * kPi, sector) - sector * 0.5f;
    const float r = glm::length(q);
    q = glm::vec2(std::abs(std::sin(angle)), std::cos(angle)) * r;
    const glm::vec2 a(0.0f, outer);
    const glm::vec2 b(std::sin(sector * 0.5f) * inner, std::cos(sector * 0.5f) * inner);
    const glm::vec2 ba = b - a, qa = q - a;
    const float h = std::clamp(glm::dot(qa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    const float dist = glm::length(qa - ba * h);
    const float side = ba.x * qa.y - ba.y * qa.x;  // > 0 outside the spike's edge
    return side > 0.0f ? dist : -dist;
}

float Heart(glm::vec2 p, glm::vec2 centre, float size) {
    const glm::vec2 q = (p - centre) / size;
    // Taking abs of x mirrors the right half onto the left.
    const float lobes = Circle({std::abs(q.x), q.y}, {0.5f, 0.25f}, 0.52f);
    const float point = Triangle({std::abs(q.x), q.y}, {0.0f, 0.55f}, {0.0f, -0.95f}, {0.93f, 0.05f});
    // Scaling back to the caller's units keeps the soft edge one pixel wide.
    return std::min(lobes, point) * size;
}

float Union(float a, float b) { return std::min(a, b); }
// Negating cut swaps its inside and outside, so max keeps what is in a but not in cut.
float Subtract(float a, float cut) { return std::max(a, -cut); }

}  // namespace Shapes

Sprite RoundedBoxSprite(float radius, bool lip) {
    static std::map<std::pair<int, bool>, Sprite> made;
    constexpr float kPixelsPerUnit = 3.0f;
    // Radii are keyed in tenths: 4.02 and 4.04 share whichever sprite was made first.
    const int key = static_cast<int>(std::lround(radius * 10.0f));
    if (auto found = made.find({key, lip}); found != made.end()) return found->second;
    // Radius 8 gives a border of 24 + 2 = 26 pixels and a size of 54, leaving two middle pixels to
    // stretch.
    const int border = static_cast<int>(std::ceil(radius * kPixelsPerUnit)) + 2;
    const int size = border * 2 + 2;
    const float unit = 2.0f / static_cast<float>(size);  // shape units per sprite pixel
    const float r = radius * kPixelsPerUnit * unit;
    // One pixel short of the picture's edge, which leaves room for the soft edge.
    const float edge = 1.0f - unit;
    auto paint = [=](ShapePainter& painter) {
        painter.Fill(
            [&](glm::vec2 p) {
                return Shapes::RoundedBox(p, {0, 0}, {edge, edge}, r);
            },
            lip ? glm::vec4(0.72f, 0.72f, 0.72f, 1.0f) : glm::vec4(1.0f));
        if (!lip) return;
        // The face sits a little higher than the shaded base: a raised, pressable look.
        const float rise = std::min(r * 0.45f, 6.0f * unit * kPixelsPerUnit);
        // Moving the centre up by half the rise and shrinking the half height equally keeps the
        // top edge in place and lifts only the bottom, by the full rise.
        painter.Fill(
            [&](glm::vec2 p) {
                return Shapes::RoundedBox(p, {0, rise * 0.5f}, {edge, edge - rise * 0.5f}, r);
            },
            glm::vec4(1.0f));
    };
    const float b = static_cast<float>(border);
    Sprite sprite = PaintedSprite("roundedBox" + std::to_string(key) + (lip ? "lip" : ""), size, size, paint,
                                  {b, b, b, b}, kPixelsPerUnit);
    made.emplace(std::pair{key, lip}, sprite);
    return sprite;
}

}  // namespace engine
