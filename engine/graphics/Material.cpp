/*
 * Keeps texture offsets and scales in a list searched by property name. Setters add an entry on
 * first use, while getters add nothing and fall back to neutral values.
 */
#include "engine/graphics/Material.h"

namespace engine {

const Material::TextureTransform* Material::Find(std::string_view property) const {
    for (const TextureTransform& t : transforms_)
        if (t.property == property) return &t;
    return nullptr;
}

// A new entry starts with offset 0 and scale 1, so setting one leaves the other neutral. The
// reference holds until the next addition, which may move the vector.
Material::TextureTransform& Material::FindOrAdd(std::string_view property) {
    for (TextureTransform& t : transforms_)
        if (t.property == property) return t;
    transforms_.push_back({std::string(property)});
    return transforms_.back();
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) { FindOrAdd(property).offset = offset; }

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureTransform* t = Find(property);
    return t ? t->offset : glm::vec2(0.0f);
}

void Material::SetTextureScale(std::string_view property, glm::vec2 scale) { FindOrAdd(property).scale = scale; }

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureTransform* t = Find(property);
    return t ? t->scale : glm::vec2(1.0f);
}

// The copy has its own offsets and scales but still shares the textures.
std::shared_ptr<Material> Material::Clone(std::string newName) const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = std::move(newName);
    return copy;
}

}  // namespace engine
