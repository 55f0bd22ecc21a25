#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

// A small square picture drawn from filled shapes, for the shop's item icons and marks.
// Coordinates are pixels of a `size` grid from the bottom-left corner, as sprites store their
// rows; the picture itself holds `detail` pixels for each of them, so curved and slanted edges
// stay smooth however large the icon is shown.
class ShopPixelCanvas {
public:
    explicit ShopPixelCanvas(int size, int detail = 1);

    int size() const { return size_; }
    void Put(int x, int y, glm::u8vec4 color);
    void Rect(int x0, int y0, int x1, int y1, glm::u8vec4 color);  // inclusive corners
    void Ellipse(float cx, float cy, float rx, float ry, glm::u8vec4 color);
    void Ring(float cx, float cy, float rx, float ry, float thickness, glm::u8vec4 color);
    // A trapezoid between two rows: [bottomLeft, bottomRight] at y0 and [topLeft, topRight] at y1.
    void Trapezoid(int y0, int y1, float bottomLeft, float bottomRight, float topLeft, float topRight,
                   glm::u8vec4 color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::u8vec4 color);
    // A rectangle with rounded corners of radius `r`.
    void RoundedRect(int x0, int y0, int x1, int y1, int r, glm::u8vec4 color);

    engine::Sprite::Pixels Take() { return std::move(pixels_); }

private:
    // Paints every picture pixel whose centre, in grid coordinates, passes `inside`.
    template <typename Inside>
    void Fill(glm::vec2 low, glm::vec2 high, Inside inside, glm::u8vec4 color);
    void Set(int px, int py, glm::u8vec4 color);

    int size_;
    int detail_;
    engine::Sprite::Pixels pixels_;
};

// `c` lighter (t > 0, toward white) or darker (t < 0, toward black).
glm::u8vec4 Tint(glm::u8vec4 c, float t);
