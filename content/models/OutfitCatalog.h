#pragma once
#include <array>
#include <glm/glm.hpp>

#include "content/models/CharacterMeshes.h"

// What every cosmetic item looks like, as plain data: the outfit models, the dress materials
// and the shop's item icons are all drawn from these entries, so an icon always matches what
// the character then wears. Item i of a list is shop slot i and child i of its container.
namespace OutfitCatalog {

inline constexpr int itemsPerTier = 6;

enum class ClothPattern { Plain, Stripes, Bands, Checks, Dots };

// Hair shapes; the first six suit the girl, the last six the boy, but any model can wear any.
enum class HairShape { Bob, Ponytail, Bun, Pigtails, Long, Curls, Crew, Spikes, Quiff, Mohawk, Afro, Topknot };
enum class HatShape { Cap, TopHat, Beanie, Cowboy, Crown, Bucket };
enum class GlassesShape { Round, Square, Shades, Heart, Star, Visor };
enum class ShoeShape { Sneaker, Boot, Sandal, HighTop, Loafer, Slipper };

struct DressLook {
    const char* name;
    glm::vec4 main;
    glm::vec4 accent;  // the pattern's second colour
    ClothPattern pattern;
};

struct HairLook {
    const char* name;
    HairShape shape;
    glm::vec4 color;
    glm::vec4 accent;  // band, clip or tips
};

struct HatLook {
    const char* name;
    HatShape shape;
    glm::vec4 main;
    glm::vec4 accent;
};

struct GlassesLook {
    const char* name;
    GlassesShape shape;
    glm::vec4 frame;
    glm::vec4 lens;  // alpha below 1 is see-through
};

struct ShoeLook {
    const char* name;
    ShoeShape shape;
    glm::vec4 main;
    glm::vec4 sole;
};

enum class DressTier { Common = 0, Rare = 1, Epic = 2 };

struct GenderCatalog {
    std::array<std::array<DressLook, itemsPerTier>, 3> dresses;  // by DressTier
    std::array<HairLook, itemsPerTier> hairCommon;
    std::array<HairLook, itemsPerTier> hairEpic;
    std::array<HatLook, itemsPerTier> hats;
    std::array<GlassesLook, itemsPerTier> glasses;
    std::array<ShoeLook, itemsPerTier> shoes;

    const std::array<DressLook, itemsPerTier>& Dresses(DressTier tier) const {
        return dresses[static_cast<std::size_t>(tier)];
    }
};

const GenderCatalog& Of(CharacterKind kind);

}  // namespace OutfitCatalog
