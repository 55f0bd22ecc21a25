/*
 * Holds the looks of the outfit items as tables, one catalogue per character. Girl and Boy each
 * fill a GenderCatalog: dresses and hair are written out there, while hats, glasses and shoes come
 * from helpers that take a flag for the palette. Of builds both catalogues on its first call and
 * then hands out references to them. A row's position is its shop slot, so reordering rows changes
 * which item a slot stands for.
 */
#include "content/models/OutfitCatalog.h"

#include "content/models/ModelParts.h"

using ModelParts::Rgb;

namespace OutfitCatalog {
namespace {

using P = ClothPattern;
using H = HairShape;
using T = HatShape;
using G = GlassesShape;
using S = ShoeShape;

// Compile-time constants, so the constexpr tables below can use them. Rgb sets alpha to 1, which
// makes them opaque.
constexpr glm::vec4 kWhite = Rgb(250, 250, 250);
constexpr glm::vec4 kBlack = Rgb(30, 30, 36);
constexpr glm::vec4 kGold = Rgb(245, 196, 60);

// Hats, glasses and shoes fit either character; each gets its own colours.
constexpr std::array<HatLook, itemsPerTier> Hats(bool girl) {
    if (girl)
        return {{{"PinkCap", T::Cap, Rgb(244, 120, 170), kWhite},
                 {"LilacTopHat", T::TopHat, Rgb(150, 110, 200), Rgb(250, 210, 90)},
                 {"MintBeanie", T::Beanie, Rgb(120, 215, 180), kWhite},
                 {"TanCowboy", T::Cowboy, Rgb(200, 150, 90), Rgb(120, 70, 40)},
                 {"GoldCrown", T::Crown, kGold, Rgb(230, 60, 90)},
                 {"SunBucket", T::Bucket, Rgb(255, 220, 90), Rgb(250, 140, 60)}}};
    return {{{"BlueCap", T::Cap, Rgb(50, 110, 210), kWhite},
             {"BlackTopHat", T::TopHat, kBlack, Rgb(200, 40, 50)},
             {"RedBeanie", T::Beanie, Rgb(210, 60, 60), kWhite},
             {"BrownCowboy", T::Cowboy, Rgb(140, 90, 50), Rgb(60, 40, 25)},
             {"KingCrown", T::Crown, kGold, Rgb(60, 120, 220)},
             {"OliveBucket", T::Bucket, Rgb(120, 140, 70), Rgb(230, 220, 170)}}};
}

constexpr std::array<GlassesLook, itemsPerTier> Glasses(bool girl) {
    // Lenses given through Rgb are opaque, which the two shades use. The others need a written-out
    // alpha, 0.45 to 0.6 here, to stay see-through.
    const glm::vec4 clear{0.75f, 0.9f, 1.0f, 0.45f};
    if (girl)
        return {{{"RoundRose", G::Round, Rgb(230, 90, 140), clear},
                 {"SquareBlack", G::Square, kBlack, clear},
                 {"ShadesWhite", G::Shades, kWhite, Rgb(40, 40, 60)},
                 {"HeartRed", G::Heart, Rgb(225, 40, 70), {1.0f, 0.5f, 0.6f, 0.6f}},
                 {"StarGold", G::Star, kGold, {1.0f, 0.85f, 0.3f, 0.5f}},
                 {"VisorTeal", G::Visor, Rgb(40, 180, 180), {0.3f, 0.9f, 0.9f, 0.55f}}}};
    return {{{"RoundTortoise", G::Round, Rgb(130, 80, 40), clear},
             {"SquareNavy", G::Square, Rgb(30, 50, 110), clear},
             {"ShadesBlack", G::Shades, kBlack, Rgb(25, 25, 30)},
             {"HeartOrange", G::Heart, Rgb(240, 120, 40), {1.0f, 0.7f, 0.4f, 0.6f}},
             {"StarSilver", G::Star, Rgb(200, 205, 215), {0.8f, 0.85f, 0.95f, 0.5f}},
             {"VisorLime", G::Visor, Rgb(140, 210, 50), {0.7f, 1.0f, 0.4f, 0.55f}}}};
}

// The colours are main, then sole. Both are vec4, so swapping them would compile unnoticed.
constexpr std::array<ShoeLook, itemsPerTier> Shoes(bool girl) {
    if (girl)
        return {{{"PinkSneaker", S::Sneaker, Rgb(245, 130, 180), kWhite},
                 {"RedBoot", S::Boot, Rgb(200, 40, 60), kBlack},
                 {"GoldSandal", S::Sandal, kGold, Rgb(150, 100, 40)},
                 {"SkyHighTop", S::HighTop, Rgb(110, 180, 240), kWhite},
                 {"LilacLoafer", S::Loafer, Rgb(170, 130, 220), Rgb(90, 60, 120)},
                 {"FluffySlipper", S::Slipper, Rgb(255, 235, 240), Rgb(240, 150, 190)}}};
    return {{{"WhiteSneaker", S::Sneaker, kWhite, Rgb(220, 60, 60)},
             {"BrownBoot", S::Boot, Rgb(120, 75, 40), kBlack},
             {"BlueSandal", S::Sandal, Rgb(60, 110, 200), Rgb(40, 40, 50)},
             {"RedHighTop", S::HighTop, Rgb(210, 50, 50), kWhite},
             {"BlackLoafer", S::Loafer, kBlack, Rgb(90, 60, 40)},
             {"GreySlipper", S::Slipper, Rgb(170, 175, 185), Rgb(90, 95, 110)}}};
}

GenderCatalog Girl() {
    // The braces clear every member first, so a list left unfilled below would hold null names
    // rather than garbage.
    GenderCatalog c{};
    // Index 0 is DressTier::Common, as Dresses casts the tier straight to the index. The first row
    // is also what ModelMaterials::DefaultDress picks.
    c.dresses[0] = {{{"CherryPink", Rgb(236, 72, 140), kWhite, P::Plain},
                     {"SkyStripes", Rgb(110, 180, 240), kWhite, P::Stripes},
                     {"LemonDots", Rgb(250, 220, 80), kWhite, P::Dots},
                     {"MintBands", Rgb(120, 215, 170), Rgb(60, 150, 120), P::Bands},
                     {"CoralPlain", Rgb(250, 120, 95), kWhite, P::Plain},
                     {"LilacChecks", Rgb(180, 140, 230), kWhite, P::Checks}}};
    // The rare tier. Patterns repeat within a tier and do not follow the order of ClothPattern, so
    // read the pattern from the row and never from the slot: Dots is in slots 0 and 5 here.
    c.dresses[1] = {{{"RubyDots", Rgb(200, 30, 60), Rgb(255, 200, 210), P::Dots},
                     {"OceanBands", Rgb(30, 110, 190), Rgb(120, 210, 240), P::Bands},
                     {"SunsetStripes", Rgb(250, 130, 50), Rgb(250, 210, 90), P::Stripes},
                     {"ForestChecks", Rgb(40, 130, 80), Rgb(200, 230, 180), P::Checks},
                     {"MagentaPlain", Rgb(205, 40, 160), kWhite, P::Plain},
                     {"TealDots", Rgb(20, 160, 160), Rgb(230, 250, 250), P::Dots}}};
    // The epic tier, the one where dresses use kGold, as main colour or as accent.
    c.dresses[2] = {{{"GoldStar", kGold, Rgb(255, 250, 210), P::Dots},
                     {"RoyalViolet", Rgb(110, 50, 180), kGold, P::Bands},
                     {"MidnightSilver", Rgb(30, 35, 70), Rgb(200, 205, 220), P::Stripes},
                     {"RoseGold", Rgb(235, 160, 150), kGold, P::Checks},
                     {"EmeraldGlow", Rgb(20, 170, 110), kGold, P::Bands},
                     {"RainbowPop", Rgb(240, 80, 200), Rgb(90, 220, 250), P::Stripes}}};
    // Hair names must differ across both lists and both characters, because OutfitMeshes::Hair
    // caches meshes by name alone: a second BlondeBob in another colour would come out in the
    // colours of the one built first.
    c.hairCommon = {{{"BrownPonytail", H::Ponytail, Rgb(120, 62, 30), Rgb(236, 72, 140)},
                     {"BlondeBob", H::Bob, Rgb(240, 200, 100), Rgb(250, 250, 250)},
                     {"BlackBun", H::Bun, Rgb(35, 30, 30), Rgb(220, 60, 80)},
                     {"GingerPigtails", H::Pigtails, Rgb(210, 100, 40), Rgb(120, 200, 120)},
                     {"ChestnutLong", H::Long, Rgb(100, 50, 30), Rgb(250, 210, 90)},
                     {"AuburnCurls", H::Curls, Rgb(150, 55, 40), Rgb(250, 250, 250)}}};
    // Epic hair repeats the six common shapes in another order and new colours, so slot 0 is Long
    // here and Ponytail above.
    c.hairEpic = {{{"PinkLong", H::Long, Rgb(250, 120, 190), kGold},
                   {"BlueBun", H::Bun, Rgb(80, 140, 240), kWhite},
                   {"PurpleCurls", H::Curls, Rgb(150, 80, 210), kGold},
                   {"SilverBob", H::Bob, Rgb(215, 220, 230), Rgb(120, 200, 250)},
                   {"MintPigtails", H::Pigtails, Rgb(120, 230, 190), Rgb(250, 120, 170)},
                   {"FlamePonytail", H::Ponytail, Rgb(250, 80, 40), kGold}}};
    // The flag must match the catalogue: both palettes have the same type, so the wrong value
    // would compile and fill in the boy's items.
    c.hats = Hats(true);
    c.glasses = Glasses(true);
    c.shoes = Shoes(true);
    return c;
}

GenderCatalog Boy() {
    GenderCatalog c{};
    // NavyBelt must stay in slot 0 to remain the boy's default, just as CherryPink does for the
    // girl.
    c.dresses[0] = {{{"NavyBelt", Rgb(40, 70, 160), kWhite, P::Plain},
                     {"RedStripes", Rgb(200, 50, 50), kWhite, P::Stripes},
                     {"GreenBands", Rgb(60, 150, 80), Rgb(200, 240, 200), P::Bands},
                     {"OrangePlain", Rgb(240, 140, 40), kWhite, P::Plain},
                     {"GreyChecks", Rgb(120, 125, 135), Rgb(220, 220, 225), P::Checks},
                     {"SkyDots", Rgb(100, 180, 240), kWhite, P::Dots}}};
    c.dresses[1] = {{{"CamoChecks", Rgb(90, 110, 60), Rgb(160, 150, 100), P::Checks},
                     {"FireBands", Rgb(220, 60, 30), Rgb(250, 200, 60), P::Bands},
                     {"IceStripes", Rgb(160, 220, 250), Rgb(40, 110, 190), P::Stripes},
                     {"PurpleDots", Rgb(110, 60, 170), Rgb(230, 210, 250), P::Dots},
                     {"TealPlain", Rgb(20, 150, 150), kWhite, P::Plain},
                     {"CherryChecks", Rgb(180, 30, 60), Rgb(250, 220, 220), P::Checks}}};
    c.dresses[2] = {{{"GoldChampion", kGold, Rgb(200, 40, 40), P::Bands},
                     {"BlackDragon", Rgb(25, 25, 30), Rgb(220, 40, 40), P::Stripes},
                     {"SilverStar", Rgb(200, 205, 215), Rgb(60, 100, 200), P::Dots},
                     {"RoyalBlue", Rgb(30, 60, 200), kGold, P::Checks},
                     {"JadeMaster", Rgb(30, 160, 100), kGold, P::Bands},
                     {"NeonPop", Rgb(250, 60, 160), Rgb(80, 240, 200), P::Stripes}}};
    // BoyStyle draws no accent for Crew, Quiff and Afro, so those three rows repeat the main
    // colour. Topknot, Spikes and Mohawk do use theirs: for the tie, every second spike and the
    // crest.
    c.hairCommon = {{{"BlackTopknot", H::Topknot, Rgb(25, 20, 20), Rgb(200, 40, 40)},
                     {"BrownCrew", H::Crew, Rgb(100, 60, 30), Rgb(100, 60, 30)},
                     {"BlondeQuiff", H::Quiff, Rgb(235, 195, 100), Rgb(235, 195, 100)},
                     {"GingerSpikes", H::Spikes, Rgb(210, 100, 40), Rgb(250, 180, 80)},
                     {"BlackAfro", H::Afro, Rgb(30, 25, 25), Rgb(30, 25, 25)},
                     {"AshMohawk", H::Mohawk, Rgb(130, 125, 120), Rgb(60, 60, 60)}}};
    // A mohawk's crest is drawn in the accent alone, so RedMohawk is a red cap under a near-black
    // crest.
    c.hairEpic = {{{"BlueSpikes", H::Spikes, Rgb(60, 120, 240), kWhite},
                   {"RedMohawk", H::Mohawk, Rgb(220, 40, 40), Rgb(30, 30, 30)},
                   {"GreenQuiff", H::Quiff, Rgb(60, 200, 100), kGold},
                   {"WhiteAfro", H::Afro, Rgb(240, 240, 245), Rgb(150, 200, 250)},
                   {"PurpleTopknot", H::Topknot, Rgb(140, 70, 210), kGold},
                   {"GoldCrew", H::Crew, kGold, Rgb(250, 240, 200)}}};
    c.hats = Hats(false);
    c.glasses = Glasses(false);
    c.shoes = Shoes(false);
    return c;
}

}  // namespace

// Both catalogues are built on the first call, whichever kind is asked for, and last until the
// program ends, so a caller may keep the reference or the address of a row. As function statics
// they are ready even when a static initialiser in another source file asks first. A kind other
// than Girl gets the boy's.
const GenderCatalog& Of(CharacterKind kind) {
    static const GenderCatalog girl = Girl();
    static const GenderCatalog boy = Boy();
    return kind == CharacterKind::Girl ? girl : boy;
}

}  // namespace OutfitCatalog
