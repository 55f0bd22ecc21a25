#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

// Paints crisp pictures from signed distance functions: each shape is given as the distance
// from a point to its edge (negative inside) in a square space from -1 to 1, y up, and is
// laid over what is already painted with a one-pixel soft edge. Icons, faces and rounded boxes
// come out smooth at any size they are drawn, as long as the picture is large enough.
class ShapePainter {
public:
    using Distance = std::function<float(glm::vec2)>;

    ShapePainter(int width, int height);

    // Lays `shape` over the picture in `color` (straight alpha).
    void Fill(const Distance& shape, glm::vec4 color);

    // Hands the painted pixels over (the painter is left empty).
    std::vector<std::uint8_t> TakePixels() { return std::move(pixels_.rgba); }

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }

private:
    Sprite::Pixels pixels_;
    float pixelSize_;  // shape units per pixel
};

// Distances of the usual shapes, for ShapePainter.
namespace Shapes {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
// A box of half-size `half` with corners rounded by `radius`.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius);
// A thick line from a to b with round ends.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
// A ring from `radius - width/2` to `radius + width/2`, only the part above (or below) the
// horizontal line through its centre when `half` is +1 (or -1); 0 keeps it whole.
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float width, int half = 0);
// A five-pointed star, point up.
float Star(glm::vec2 p, glm::vec2 centre, float outer, float inner);
// A heart whose width is about 2 * size.
float Heart(glm::vec2 p, glm::vec2 centre, float size);
float Union(float a, float b);
float Subtract(float a, float cut);
}  // namespace Shapes

// A sprite of width x height whose pixels `paint` makes on first use (when it is drawn).
Sprite PaintedSprite(std::string name, int width, int height, std::function<void(ShapePainter&)> paint,
                     glm::vec4 border = glm::vec4(0.0f), float pixelsPerUnit = 1.0f);

// A white rounded box for sliced images: `radius` canvas units round, drawn at three sprite
// pixels a unit. With `lip` the bottom edge is shaded, so a tinted box reads as a raised button.
Sprite RoundedBoxSprite(float radius, bool lip);

}  // namespace engine
