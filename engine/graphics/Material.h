#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

// Surface look, shared by the renderers that list it (std::shared_ptr<Material>): changing a
// shared material changes every renderer using it; MeshRenderer::material() hands out a
// per-renderer copy when that is not wanted.
//
// Texture offsets and scales are kept per property name ("_BaseMap", "_EmissionMap"); a name
// the renderer does not know is stored all the same, so game code can read back what it wrote.
class Material {
public:
    Material() = default;
    explicit Material(std::string materialName, glm::vec4 baseColor = glm::vec4(1.0f),
                      std::shared_ptr<Texture> baseTexture = nullptr)
        : name(std::move(materialName)), color(baseColor), texture(std::move(baseTexture)) {}

    std::string name;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;  // the base map; null draws the plain colour
    glm::vec4 emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture> emissionTexture;

    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    // (0, 0) for a property never set.
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, glm::vec2 scale);
    // (1, 1) for a property never set.
    glm::vec2 GetTextureScale(std::string_view property) const;
    bool HasTextureProperty(std::string_view property) const { return Find(property) != nullptr; }

    // A copy with its own name, for a renderer that must not share its changes.
    std::shared_ptr<Material> Clone(std::string newName) const;

private:
    struct TextureTransform {
        std::string property;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    const TextureTransform* Find(std::string_view property) const;
    TextureTransform& FindOrAdd(std::string_view property);

    // A handful of properties per material: a linear search beats a map.
    std::vector<TextureTransform> transforms_;
};

}  // namespace engine
