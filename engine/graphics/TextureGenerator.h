#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

// Deterministic procedural images for content (belts, floors, clothes). Sizes below 1 become 1;
// counts below 1 become 1. Patterns are painted when first drawn and shared for the whole process
// by everyone asking for the same one: never write to them. A Solid image is each caller's own.
class TextureGenerator {
public:
    static std::shared_ptr<Texture> Solid(std::string name, glm::u8vec4 color, int size = 4);
    // `cells` squares along each side, alternating a and b, a in the bottom-left corner.
    static std::shared_ptr<Texture> Checker(std::string name, int width, int height, int cells, glm::u8vec4 a,
                                            glm::u8vec4 b);
    // `stripes` bands of alternating colour across x (vertical stripes) or across y.
    static std::shared_ptr<Texture> Stripes(std::string name, int width, int height, int stripes, glm::u8vec4 a,
                                            glm::u8vec4 b, bool vertical = true);
    // Round dots of b on a, `cells` dots along each side, each filling `fill` (0..1) of its cell.
    // A round blot of `color` whose alpha falls smoothly from the middle to nothing at the edge
    // (soft shadows, glows).
    static std::shared_ptr<Texture> SoftDisc(std::string name, int size, glm::u8vec4 color);
    // `count` soft rays of `color` spreading from the middle, fading toward the edge (a stage's
    // light behind a prize).
    static std::shared_ptr<Texture> Rays(std::string name, int size, int count, glm::u8vec4 color);
    static std::shared_ptr<Texture> Dots(std::string name, int size, int cells, glm::u8vec4 a, glm::u8vec4 b,
                                         float fill = 0.6f);
};

}  // namespace engine
