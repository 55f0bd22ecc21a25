/*
 * Turns catalog looks into materials. A dress look goes through Pattern, which answers with a
 * texture or null, and Dress picks its tint by that answer; DressTier repeats this for a whole
 * tier.
 */
#include "content/models/OutfitMaterials.h"

#include <string>

#include "engine/graphics/TextureGenerator.h"

using engine::Material;
using engine::TextureGenerator;

namespace OutfitMaterials {
namespace {

// Adding 0.5 makes the cut to whole bytes round to the nearest: 0.5 gives 128 and 1.0 gives 255.
// The clamp keeps values outside 0 to 1 from overflowing a byte.
glm::u8vec4 Bytes(glm::vec4 c) { return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<engine::Texture> Pattern(const OutfitCatalog::DressLook& look) {
    const std::string name = std::string("Cloth") + look.name;
    const glm::u8vec4 a = Bytes(look.main), b = Bytes(look.accent);
    switch (look.pattern) {
        case OutfitCatalog::ClothPattern::Stripes:
            return TextureGenerator::Stripes(name, 64, 8, 12, a, b, true);
        case OutfitCatalog::ClothPattern::Bands:
            return TextureGenerator::Stripes(name, 8, 64, 6, a, b, false);
        case OutfitCatalog::ClothPattern::Checks:
            return TextureGenerator::Checker(name, 64, 64, 8, a, b);
        case OutfitCatalog::ClothPattern::Dots:
            return TextureGenerator::Dots(name, 64, 8, a, b, 0.55f);
        case OutfitCatalog::ClothPattern::Plain:
            break;
    }
    // Null stands for plain cloth, and Dress relies on that. A pattern without a case above would
    // end up here too.
    return nullptr;
}

}  // namespace

std::shared_ptr<Material> Dress(const OutfitCatalog::DressLook& look) {
    auto texture = Pattern(look);
    // A patterned cloth shows its texture's own colours; a plain one its main colour.
    const glm::vec4 tint = texture ? glm::vec4(1.0f) : look.main;
    // The tint has to be settled before this line, because the move empties `texture`.
    return std::make_shared<Material>(std::string("Dress") + look.name, tint, std::move(texture));
}

engine::RendererBase::MaterialList DressTier(CharacterKind kind, OutfitCatalog::DressTier tier) {
    engine::RendererBase::MaterialList list;
    for (const OutfitCatalog::DressLook& look : OutfitCatalog::Of(kind).Dresses(tier)) list.push_back(Dress(look));
    return list;
}

// The order must match the submeshes of the glasses mesh, frame first and lenses second. The frame
// gets no colour here because its vertices carry it.
engine::RendererBase::MaterialList GlassesSlots(const OutfitCatalog::GlassesLook& look) {
    return {std::make_shared<Material>(std::string("GlassesFrame") + look.name),
            std::make_shared<Material>(std::string("GlassesLens") + look.name, look.lens)};
}

}  // namespace OutfitMaterials
