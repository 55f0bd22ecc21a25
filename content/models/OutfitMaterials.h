#pragma once
#include <memory>

#include "content/models/OutfitCatalog.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RendererBase.h"

// Materials of the outfit items, made anew on every call (a scene may change them in place).
namespace OutfitMaterials {

// The cloth of one dress: its main colour, patterned with the accent where the look has one.
std::shared_ptr<engine::Material> Dress(const OutfitCatalog::DressLook& look);
// The six dresses of one tier, in shop order.
engine::RendererBase::MaterialList DressTier(CharacterKind kind, OutfitCatalog::DressTier tier);
// Slot 0 plain, slot 1 the tinted, see-through lenses.
engine::RendererBase::MaterialList GlassesSlots(const OutfitCatalog::GlassesLook& look);

}  // namespace OutfitMaterials
