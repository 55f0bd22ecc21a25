/*
 * Builds the materials for character bodies and the track surfaces. Dress materials come from the
 * outfit catalogue, flat ones from Plain, and the floor and finish band from generated checker
 * textures under a white tint, which leaves the texture colours as they are.
 */
#include "content/models/ModelMaterials.h"

#include <utility>

#include "content/models/OutfitMaterials.h"
#include "engine/graphics/TextureGenerator.h"

using engine::Material;
using engine::TextureGenerator;

namespace ModelMaterials {

std::shared_ptr<Material> Plain(std::string name, glm::vec4 color) {
    return std::make_shared<Material>(std::move(name), color);
}

engine::RendererBase::MaterialList BodySlots(CharacterKind kind) {
    const bool girl = kind == CharacterKind::Girl;
    return {Plain(girl ? "GirlSkin" : "BoySkin"), DefaultDress(kind)};
}

std::shared_ptr<Material> DefaultDress(CharacterKind kind) {
    // Takes slot 0 of the common tier, so reordering that list changes the default: CherryPink for
    // the girl and NavyBelt for the boy.
    return OutfitMaterials::Dress(OutfitCatalog::Of(kind).Dresses(OutfitCatalog::DressTier::Common)[0]);
}

engine::RendererBase::MaterialList DressChoices(CharacterKind kind) {
    const std::string prefix = kind == CharacterKind::Girl ? "GirlDress" : "BoyBelt";
    return {DefaultDress(kind), Plain(prefix + "Red", {0.9f, 0.25f, 0.25f, 1.0f}),
            Plain(prefix + "Green", {0.3f, 0.8f, 0.35f, 1.0f}), Plain(prefix + "Gold", {0.95f, 0.8f, 0.3f, 1.0f})};
}

// A 20 m track gets a v scale of 20 / 5 = 4, while u stays at 1, one texture width across the
// track.
std::shared_ptr<Material> TrackFloor(float trackLength) {
    auto texture = TextureGenerator::Checker("TrackFloor", 64, 64, 4, {235, 235, 240, 255}, {200, 205, 215, 255});
    auto material = std::make_shared<Material>("TrackFloor", glm::vec4(1.0f), std::move(texture));
    // The floor repeats every 5 m along the track instead of stretching over its length.
    material->SetTextureScale("_BaseMap", {1.0f, trackLength / 5.0f});
    return material;
}

std::shared_ptr<Material> FinishBand() {
    auto texture = TextureGenerator::Checker("FinishBand", 64, 16, 8, {20, 20, 20, 255}, {250, 250, 250, 255});
    return std::make_shared<Material>("FinishBand", glm::vec4(1.0f), std::move(texture));
}

}  // namespace ModelMaterials
