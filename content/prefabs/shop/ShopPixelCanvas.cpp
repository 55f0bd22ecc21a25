#include "content/prefabs/shop/ShopPixelCanvas.h"

#include <algorithm>
#include <cmath>

ShopPixelCanvas::ShopPixelCanvas(int size)
    : size_(size), pixels_{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), 0)} {}

void ShopPixelCanvas::Put(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return;
    const auto at = static_cast<std::size_t>((y * size_ + x) * 4);
    pixels_.rgba[at] = c.r;
    pixels_.rgba[at + 1] = c.g;
    pixels_.rgba[at + 2] = c.b;
    pixels_.rgba[at + 3] = c.a;
}

void ShopPixelCanvas::Rect(int x0, int y0, int x1, int y1, glm::u8vec4 c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Put(x, y, c);
}

void ShopPixelCanvas::Ellipse(float cx, float cy, float rx, float ry, glm::u8vec4 c) {
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Put(x, y, c);
        }
}

void ShopPixelCanvas::Ring(float cx, float cy, float rx, float ry, float thickness, glm::u8vec4 c) {
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const float px = static_cast<float>(x) + 0.5f - cx;
            const float py = static_cast<float>(y) + 0.5f - cy;
            const float outer = (px * px) / (rx * rx) + (py * py) / (ry * ry);
            const float irx = std::max(rx - thickness, 0.5f);
            const float iry = std::max(ry - thickness, 0.5f);
            const float inner = (px * px) / (irx * irx) + (py * py) / (iry * iry);
            if (outer <= 1.0f && inner > 1.0f) Put(x, y, c);
        }
}

void ShopPixelCanvas::Trapezoid(int y0, int y1, float bottomLeft, float bottomRight, float topLeft, float topRight,
                                glm::u8vec4 c) {
    for (int y = y0; y <= y1; ++y) {
        const float t = y1 == y0 ? 0.0f : static_cast<float>(y - y0) / static_cast<float>(y1 - y0);
        const float left = bottomLeft + (topLeft - bottomLeft) * t;
        const float right = bottomRight + (topRight - bottomRight) * t;
        for (int x = static_cast<int>(std::round(left)); x <= static_cast<int>(std::round(right)); ++x) Put(x, y, c);
    }
}

void ShopPixelCanvas::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::u8vec4 color) {
    auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float area = edge(a, b, c);
    if (area == 0.0f) return;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
            if (w0 >= 0.0f && w1 >= 0.0f && w2 >= 0.0f) Put(x, y, color);
        }
}

void ShopPixelCanvas::RoundedRect(int x0, int y0, int x1, int y1, int r, glm::u8vec4 c) {
    Rect(x0 + r, y0, x1 - r, y1, c);
    Rect(x0, y0 + r, x1, y1 - r, c);
    const float rf = static_cast<float>(r);
    for (glm::vec2 corner :
         {glm::vec2(x0 + r, y0 + r), glm::vec2(x1 - r, y0 + r), glm::vec2(x0 + r, y1 - r), glm::vec2(x1 - r, y1 - r)})
        Ellipse(corner.x + 0.5f, corner.y + 0.5f, rf + 0.5f, rf + 0.5f, c);
}

glm::u8vec4 Tint(glm::u8vec4 c, float t) {
    auto mix = [t](std::uint8_t v) {
        const float f = static_cast<float>(v);
        return static_cast<std::uint8_t>(std::clamp(t >= 0.0f ? f + (255.0f - f) * t : f * (1.0f + t), 0.0f, 255.0f));
    };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}
