/*
 * Sets up small materials in code, each taking its look from a base colour, an emission colour or,
 * for the belt and the ground glow, a generated texture.
 */
#include "content/models/ObstacleMaterials.h"

#include <algorithm>

#include "engine/graphics/TextureGenerator.h"

namespace ObstacleMaterials {

std::shared_ptr<engine::Material> Belt(float length) {
    auto stripes = engine::TextureGenerator::Stripes("BeltStripes", 16, 64, 8, {50, 50, 58, 255}, {90, 90, 100, 255});
    auto material = std::make_shared<engine::Material>("Belt", glm::vec4(1.0f), stripes);
    material->emissionTexture = stripes;
    material->emissionColor = {0.15f, 0.15f, 0.2f, 1.0f};
    // Four metres of belt take one repeat of the texture, so 10 m gives 2.5. The lower limit of
    // 0.5 m keeps a very short or zero length at 0.125 rather than scaling u to nothing. Both maps
    // get the same scale so that the glow stays on its stripes.
    const glm::vec2 repeat{std::max(length, 0.5f) / 4.0f, 1.0f};
    material->SetTextureScale("_BaseMap", repeat);
    material->SetTextureScale("_EmissionMap", repeat);
    return material;
}

std::shared_ptr<engine::Material> Glass() {
    return std::make_shared<engine::Material>("Glass", glm::vec4(0.7f, 0.85f, 1.0f, 0.35f));
}

std::shared_ptr<engine::Material> Plain(const char* name, glm::vec4 color) {
    return std::make_shared<engine::Material>(name, color);
}

std::shared_ptr<engine::Material> Glowing(const char* name) {
    auto material = std::make_shared<engine::Material>(name);
    material->emissionColor = {0.55f, 0.5f, 0.3f, 1.0f};
    return material;
}

std::shared_ptr<engine::Material> Glow(const char* name) {
    auto blot = engine::TextureGenerator::SoftDisc("PadGlowBlot", 64, {255, 210, 90, 255});
    auto material = std::make_shared<engine::Material>(name, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), blot);
    material->emissionColor = {0.6f, 0.45f, 0.15f, 1.0f};
    return material;
}

}  // namespace ObstacleMaterials
