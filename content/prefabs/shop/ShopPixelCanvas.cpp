/*
 * Draws filled shapes into a square RGBA byte picture. Shapes end up as a bounding box and an
 * inside test in grid coordinates; Fill tries the picture pixels in that box and Set stores the
 * ones that pass. A new colour replaces the old one, alpha included, so shapes must be drawn back
 * to front. Take moves the picture out, so it comes after the last shape.
 */
#include "content/prefabs/shop/ShopPixelCanvas.h"

#include <algorithm>
#include <cmath>

// Detail is raised to at least 1 because Fill divides by it. The zeroed bytes start the picture
// fully transparent; size 32 with detail 4 gives 128 by 128 pixels, 65536 bytes.
ShopPixelCanvas::ShopPixelCanvas(int size, int detail) : size_(size), detail_(std::max(detail, 1)) {
    const int side = size_ * detail_;
    pixels_ = {side, side,
               std::vector<std::uint8_t>(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 0)};
}

void ShopPixelCanvas::Set(int px, int py, glm::u8vec4 c) {
    const int side = size_ * detail_;
    if (px < 0 || py < 0 || px >= side || py >= side) return;
    // Four bytes a pixel, row after row: with side 8, pixel (3, 2) starts at byte (2 * 8 + 3) * 4
    // = 76.
    const auto at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(side) + static_cast<std::size_t>(px)) * 4;
    pixels_.rgba[at] = c.r;
    pixels_.rgba[at + 1] = c.g;
    pixels_.rgba[at + 2] = c.b;
    pixels_.rgba[at + 3] = c.a;
}

template <typename Inside>
void ShopPixelCanvas::Fill(glm::vec2 low, glm::vec2 high, Inside inside, glm::u8vec4 color) {
    const float d = static_cast<float>(detail_);
    const int side = size_ * detail_;
    // Rounds outward so edge pixels are still tested, then clips to the picture. With detail 4, x
    // from 1.3 to 2.6 tries pixels 5 to 10.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x * d))),
              x1 = std::min(side, static_cast<int>(std::ceil(high.x * d)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y * d))),
              y1 = std::min(side, static_cast<int>(std::ceil(high.y * d)));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px)
            if (inside(glm::vec2((static_cast<float>(px) + 0.5f) / d, (static_cast<float>(py) + 0.5f) / d)))
                Set(px, py, color);
}

void ShopPixelCanvas::Put(int x, int y, glm::u8vec4 c) { Rect(x, y, x, y, c); }

void ShopPixelCanvas::Rect(int x0, int y0, int x1, int y1, glm::u8vec4 c) {
    const glm::vec2 low(static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)));
    // The far corner is inclusive, hence the added 1: columns 2 to 4 cover 2.0 to 5.0, three whole
    // cells.
    const glm::vec2 high(static_cast<float>(std::max(x0, x1) + 1), static_cast<float>(std::max(y0, y1) + 1));
    Fill(
        low, high, [](glm::vec2) { return true; }, c);
}

void ShopPixelCanvas::Ellipse(float cx, float cy, float rx, float ry, glm::u8vec4 c) {
    Fill(
        {cx - rx, cy - ry}, {cx + rx, cy + ry},
        [=](glm::vec2 p) {
            const float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        },
        c);
}

void ShopPixelCanvas::Ring(float cx, float cy, float rx, float ry, float thickness, glm::u8vec4 c) {
    // The hole keeps a radius of at least 0.5, so a thickness as large as the radius cannot cause
    // a division by zero below.
    const float irx = std::max(rx - thickness, 0.5f);
    const float iry = std::max(ry - thickness, 0.5f);
    Fill(
        {cx - rx, cy - ry}, {cx + rx, cy + ry},
        [=](glm::vec2 p) {
            const float px = p.x - cx, py = p.y - cy;
            const float outer = (px * px) / (rx * rx) + (py * py) / (ry * ry);
            const float inner = (px * px) / (irx * irx) + (py * py) / (iry * iry);
            return outer <= 1.0f && inner > 1.0f;
        },
        c);
}

void ShopPixelCanvas::Trapezoid(int y0, int y1, float bottomLeft, float bottomRight, float topLeft, float topRight,
                                glm::u8vec4 c) {
    // The rows from y0 to y1 inclusive, each spanning from its left edge to its right edge's pixel.
    const float bottom = static_cast<float>(y0), top = static_cast<float>(y1);
    const float left = std::min(bottomLeft, topLeft) - 0.5f, right = std::max(bottomRight, topRight) + 1.5f;
    Fill(
        {left, bottom}, {right, top + 1.0f},
        [=](glm::vec2 p) {
            // Runs from 0 at the centre of row y0 to 1 at the centre of row y1: for rows 2 to 6,
            // p.y = 4.5 gives 0.5. A single row would divide by zero, so it takes the bottom
            // edges.
            const float t = y1 == y0 ? 0.0f : std::clamp((p.y - 0.5f - bottom) / (top - bottom), 0.0f, 1.0f);
            const float l = bottomLeft + (topLeft - bottomLeft) * t;
            const float r = bottomRight + (topRight - bottomRight) * t;
            return p.x >= l && p.x <= r + 1.0f;
        },
        c);
}

void ShopPixelCanvas::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::u8vec4 color) {
    auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float area = edge(a, b, c);
    if (area == 0.0f) return;
    Fill(
        glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)),
        [=](glm::vec2 p) {
            // Dividing by the signed area makes the weights positive inside for either winding
            // order of the corners.
            const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
            return w0 >= 0.0f && w1 >= 0.0f && w2 >= 0.0f;
        },
        color);
}

void ShopPixelCanvas::RoundedRect(int x0, int y0, int x1, int y1, int r, glm::u8vec4 c) {
    Rect(x0 + r, y0, x1 - r, y1, c);
    Rect(x0, y0 + r, x1, y1 - r, c);
    const float rf = static_cast<float>(r);
    // The two bars leave the corners open. Each disc is centred on a cell and reaches the outer
    // edge exactly: x0 = 0 and r = 2 give centre 2.5 and radius 2.5.
    for (glm::vec2 corner :
         {glm::vec2(x0 + r, y0 + r), glm::vec2(x1 - r, y0 + r), glm::vec2(x0 + r, y1 - r), glm::vec2(x1 - r, y1 - r)})
        Ellipse(corner.x + 0.5f, corner.y + 0.5f, rf + 0.5f, rf + 0.5f, c);
}

glm::u8vec4 Tint(glm::u8vec4 c, float t) {
    auto mix = [t](std::uint8_t v) {
        const float f = static_cast<float>(v);
        // The fraction is cut off: 100 becomes 177 at t = 0.5 and 50 at t = -0.5.
        return static_cast<std::uint8_t>(std::clamp(t >= 0.0f ? f + (255.0f - f) * t : f * (1.0f + t), 0.0f, 255.0f));
    };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}
