/*
 * Paints the shop's item pictures and marks out of simple shapes. Each public function gives Make
 * a name and a drawing closure; Make returns a sprite at once and leaves the painting to a
 * callback that runs later. Item icons copy their catalog look into that closure, and the Draw
 * functions then layer shapes from back to front, so the order of their calls decides what stays
 * visible. Sprites are remembered by name, so a name must stand for one picture.
 */
#include "content/prefabs/shop/ShopIcons.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "content/prefabs/shop/ShopPixelCanvas.h"

namespace {

// The item drawings have their coordinates written for this 64 by 64 grid, with y growing upwards.
// A larger value alone would not scale them, just leave them in a corner.
constexpr int kIcon = 64;
constexpr glm::u8vec4 kInk{45, 35, 40, 255};
constexpr glm::u8vec4 kSkin{236, 190, 160, 255};

// Clamping comes first because a float beyond the byte's range has no defined conversion. Adding
// 0.5 rounds to nearest: 0.5 gives 127.5, then 128; 1.7 gives 255.
glm::u8vec4 U8(glm::vec4 c) {
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

using OutfitCatalog::ClothPattern;
using OutfitCatalog::GlassesShape;
using OutfitCatalog::HairShape;
using OutfitCatalog::HatShape;
using OutfitCatalog::ShoeShape;

// The cloth's pattern over the box from (x0, y0) to (x1, y1), drawn in pieces that stay inside
// the garment part `part` (a column of the box) says is cloth.
template <typename Part>
void DrawPattern(ShopPixelCanvas& p, const OutfitCatalog::DressLook& look, int x0, int y0, int x1, int y1, Part part) {
    const glm::u8vec4 accent = U8(look.accent);
    switch (look.pattern) {
        case ClothPattern::Stripes:
            for (int x = x0 + 4; x < x1; x += 8)
                if (part(x) && part(x + 1)) p.Rect(x, y0, x + 1, y1, accent);
            break;
        // Goes column by column, so a band breaks off at the gap between the shorts' legs instead
        // of crossing it.
        case ClothPattern::Bands:
            for (int y = y0 + 4; y < y1; y += 8)
                for (int x = x0; x <= x1; ++x)
                    if (part(x)) p.Rect(x, y, x, y + 1, accent);
            break;
        // Testing a patch's two end columns is enough: they lie 4 apart, while the shorts' legs,
        // ending at 29 and starting at 35, lie 6 apart, so no patch can bridge them.
        case ClothPattern::Checks:
            // Every second row is shifted by half a step. On the dress y runs 12, 18, 24, 30, so y
            // / 6 is 2, 3, 4, 5 and the first patch starts at x 15, 21, 15, 21.
            for (int y = y0 + 2; y + 3 <= y1; y += 6)
                for (int x = x0 + 2 + (y / 6) % 2 * 6; x + 4 <= x1; x += 12)
                    if (part(x) && part(x + 4)) p.Rect(x, y, x + 4, y + 3, accent);
            break;
        case ClothPattern::Dots:
            for (int y = y0 + 5; y + 3 <= y1; y += 8)
                for (int x = x0 + 5 + (y / 8) % 2 * 5; x + 3 <= x1; x += 10)
                    if (part(x - 2) && part(x + 2))
                        p.Ellipse(static_cast<float>(x), static_cast<float>(y), 2.2f, 2.2f, accent);
            break;
        case ClothPattern::Plain:
            for (int x = x0; x <= x1; ++x)
                if (part(x)) p.Rect(x, y0, x, y0 + 2, accent);  // hem
    }
}

// The girl's dress as she wears it: strapless, fitted at the chest, a little flared to the thigh.
void DrawDress(ShopPixelCanvas& p, const OutfitCatalog::DressLook& look) {
    const glm::u8vec4 c = U8(look.main);
    const glm::u8vec4 dark = Tint(c, -0.35f);
    p.Trapezoid(38, 54, 21, 43, 22, 42, c);  // bodice
    p.Trapezoid(8, 37, 12, 52, 21, 43, c);   // skirt
    const auto skirt = [](int x) { return x >= 14 && x <= 50; };
    DrawPattern(p, look, 13, 10, 51, 35, skirt);
    p.Rect(22, 52, 42, 54, dark);  // the top's edge
    // Comes after the cloth: rows 36 to 38 hide the joint where the skirt ends at 37 and the
    // bodice starts at 38.
    p.Rect(21, 36, 43, 38, dark);  // waist
}

// The boy's "dress" as he wears it: shorts, the cloth on two legs below a waistband.
void DrawShorts(ShopPixelCanvas& p, const OutfitCatalog::DressLook& look) {
    const glm::u8vec4 c = U8(look.main);
    const glm::u8vec4 dark = Tint(c, -0.35f);
    p.Rect(14, 40, 50, 48, c);               // seat
    p.Trapezoid(12, 40, 10, 30, 14, 31, c);  // left leg
    p.Trapezoid(12, 40, 34, 54, 33, 50, c);  // right leg
    const auto legs = [](int x) { return (x >= 12 && x <= 29) || (x >= 35 && x <= 52); };
    DrawPattern(p, look, 11, 13, 53, 39, legs);
    p.Rect(14, 46, 50, 49, dark);  // waistband
    // Covers the narrow gap that the two leg shapes leave between them near the top, from row 34
    // up into the seat.
    p.Rect(31, 34, 33, 45, dark);  // seam
}

// The face has to come after the hanging hair, or long hair and the afro would hide it, and before
// the crown, whose lower edge forms the fringe.
void DrawHair(ShopPixelCanvas& p, const OutfitCatalog::HairLook& look) {
    const glm::u8vec4 c = U8(look.color);
    const glm::u8vec4 accent = U8(look.accent);
    const HairShape shape = look.shape;
    // What hangs behind the face.
    if (shape == HairShape::Long) p.Rect(15, 6, 49, 34, c);
    if (shape == HairShape::Ponytail) p.Ellipse(51, 24, 6.0f, 14.0f, c);
    // The comma keeps both calls under the one unbraced if; a semicolon there would give every
    // shape the second pigtail.
    if (shape == HairShape::Pigtails) p.Ellipse(10, 26, 6.0f, 11.0f, c), p.Ellipse(54, 26, 6.0f, 11.0f, c);
    if (shape == HairShape::Afro) p.Ellipse(32, 36, 26.0f, 24.0f, c);
    if (shape == HairShape::Curls)
        for (int i = 0; i < 7; ++i)
            p.Ellipse(14.0f + 6.0f * static_cast<float>(i), i % 2 ? 24.0f : 20.0f, 6.0f, 6.0f, c);
    p.Ellipse(32, 28, 13.0f, 15.0f, kSkin);  // face
    // Short cuts get no side hair. A crew cut has a crown of radius 8 instead of 11, and a mohawk
    // has no crown, just its strip.
    const bool shortCut = shape == HairShape::Crew || shape == HairShape::Mohawk;
    if (shape != HairShape::Mohawk) p.Ellipse(32, 38, 16.0f, shortCut ? 8.0f : 11.0f, c);  // crown
    if (!shortCut) p.Rect(15, 26, 19, 38, c), p.Rect(45, 26, 49, 38, c);                   // sides
    switch (shape) {
        case HairShape::Bob:
            p.Rect(15, 18, 20, 27, c), p.Rect(44, 18, 49, 27, c);
            break;
        case HairShape::Bun:
        case HairShape::Topknot:
            p.Ellipse(32, shape == HairShape::Bun ? 53.0f : 56.0f, 7.0f, 6.0f, c);
            p.Rect(27, 47, 37, 48, accent);
            break;
        case HairShape::Spikes:
            for (float x = 16.0f; x < 46.0f; x += 7.0f) p.Triangle({x, 42}, {x + 7.0f, 42}, {x + 3.5f, 57}, c);
            break;
        case HairShape::Quiff:
            p.Ellipse(26, 48, 11.0f, 6.0f, c);
            break;
        case HairShape::Mohawk:
            p.Rect(29, 38, 35, 56, c), p.Rect(29, 52, 35, 56, accent);
            break;
        case HairShape::Ponytail:
        case HairShape::Pigtails:
            p.Rect(44, 34, 48, 38, accent);
            break;
        default:
            break;
    }
    // The features go on last: the crown reaches down to 38 - 11 = 27, into the eyes' rows 27 to
    // 30, and would paint over them.
    p.Rect(26, 27, 28, 30, kInk);  // eyes
    p.Rect(36, 27, 38, 30, kInk);
    p.Rect(29, 20, 35, 21, Tint(kSkin, -0.35f));
}

void DrawHat(ShopPixelCanvas& p, const OutfitCatalog::HatLook& look) {
    const glm::u8vec4 c = U8(look.main);
    const glm::u8vec4 accent = U8(look.accent);
    const glm::u8vec4 dark = Tint(c, -0.3f);
    switch (look.shape) {
        case HatShape::TopHat:
            p.Rect(8, 14, 56, 19, dark), p.Rect(18, 19, 46, 52, c), p.Rect(18, 22, 46, 27, accent);
            break;
        case HatShape::Cap:
            // The dome is the top half of a full ellipse; rows 0 to 19 are wiped with zero alpha,
            // which depends on Rect replacing pixels and not blending. The peak must follow the
            // wipe, since it starts at row 16.
            p.Ellipse(30, 20, 20.0f, 20.0f, c), p.Rect(6, 0, 56, 19, glm::u8vec4(0)), p.Rect(34, 16, 60, 21, dark);
            p.Ellipse(30, 38, 3.0f, 3.0f, accent);
            break;
        case HatShape::Beanie:
            p.Ellipse(32, 22, 22.0f, 22.0f, c), p.Rect(6, 0, 58, 15, glm::u8vec4(0)), p.Rect(10, 14, 54, 22, accent);
            p.Ellipse(32, 46, 6.0f, 6.0f, accent);
            break;
        case HatShape::Cowboy:
            p.Ellipse(32, 20, 28.0f, 7.0f, dark), p.Trapezoid(20, 44, 18, 46, 22, 42, c),
                p.Rect(18, 22, 46, 26, accent);
            break;
        case HatShape::Crown:
            p.Rect(12, 14, 52, 30, c);
            // Five points start at x 12, 20, 28, 36 and 44; the last ends at 52, flush with the
            // band below.
            for (float x = 12.0f; x < 50.0f; x += 8.0f) p.Triangle({x, 30}, {x + 8.0f, 30}, {x + 4.0f, 48}, c);
            for (float x = 20.0f; x < 50.0f; x += 12.0f) p.Ellipse(x, 22, 3.0f, 3.0f, accent);
            break;
        case HatShape::Bucket:
            p.Trapezoid(12, 18, 6, 58, 12, 52, dark), p.Trapezoid(18, 42, 14, 50, 20, 44, c),
                p.Rect(15, 20, 49, 24, accent);
            break;
    }
}

void DrawGlasses(ShopPixelCanvas& p, const OutfitCatalog::GlassesLook& look) {
    const glm::u8vec4 c = U8(look.frame);
    // Raises a nearly clear lens to an alpha that shows in the icon: 0.2 becomes 0.55, while 0.8
    // stays.
    const glm::u8vec4 fill = U8({look.lens.r, look.lens.g, look.lens.b, std::max(look.lens.a, 0.55f)});
    p.Rect(4, 34, 10, 37, c);  // arms
    p.Rect(54, 34, 60, 37, c);
    if (look.shape == GlassesShape::Visor) {
        p.RoundedRect(6, 24, 58, 42, 6, c);
        p.RoundedRect(9, 27, 55, 39, 4, fill);
        return;
    }
    p.Rect(28, 33, 36, 36, c);  // bridge
    for (float cx : {18.0f, 46.0f}) {
        const int x = static_cast<int>(cx);
        switch (look.shape) {
            case GlassesShape::Square:
            case GlassesShape::Shades:
                p.Rect(x - 11, 24, x + 11, 42, c), p.Rect(x - 8, 27, x + 8, 39, fill);
                break;
            case GlassesShape::Heart:
                p.Ellipse(cx - 5, 37, 7.0f, 7.0f, c), p.Ellipse(cx + 5, 37, 7.0f, 7.0f, c);
                p.Triangle({cx - 12, 35}, {cx + 12, 35}, {cx, 20}, c);
                p.Ellipse(cx, 33, 5.0f, 5.0f, fill);
                break;
            case GlassesShape::Star:
                p.Triangle({cx - 12, 37}, {cx + 12, 37}, {cx, 22}, c),
                    p.Triangle({cx - 12, 29}, {cx + 12, 29}, {cx, 44}, c);
                p.Ellipse(cx, 33, 5.0f, 5.0f, fill);
                break;
            default:
                p.Ellipse(cx, 33, 11.0f, 11.0f, c), p.Ellipse(cx, 33, 8.0f, 8.0f, fill);
        }
    }
}

void DrawShoes(ShopPixelCanvas& p, const OutfitCatalog::ShoeLook& look) {
    const glm::u8vec4 c = U8(look.main);
    const glm::u8vec4 sole = U8(look.sole);
    const ShoeShape shape = look.shape;
    // The shaft and the dark cuff both end at this row, so a change here moves them together.
    const int top = shape == ShoeShape::Boot || shape == ShoeShape::HighTop ? 46 : 30;
    if (shape == ShoeShape::Sandal) {
        p.Rect(6, 8, 60, 13, sole);
        for (int x = 16; x < 56; x += 12) p.Rect(x, 13, x + 5, 26, c);
        p.Rect(12, 24, 56, 27, c);
        return;
    }
    p.Rect(14, 14, 30, top, c);         // heel part and shaft
    p.Ellipse(38, 20, 22.0f, 9.0f, c);  // toe
    // Painted after the toe, whose ellipse dips to row 11, so that the shoe gets a flat lower
    // edge.
    p.Rect(6, 8, 60, 13, sole);         // sole
    if (shape == ShoeShape::Sneaker || shape == ShoeShape::HighTop)
        for (int x = 30; x < 48; x += 6) p.Rect(x, 22, x + 3, 27, sole);  // laces
    if (shape == ShoeShape::Loafer) p.Rect(30, 24, 50, 26, sole);
    if (shape == ShoeShape::Slipper) p.Ellipse(36, 27, 10.0f, 5.0f, sole);
    p.Rect(14, top - 2, 30, top, Tint(c, -0.3f));
}

// Icons are painted with this many picture pixels for each of their grid's: smooth when shown
// large (the gift's and the win card's hair icons), and only when first drawn, so a headless
// run never paints one.
constexpr int kDetail = 4;

template <typename Draw>
engine::Sprite Make(const std::string& name, int size, Draw draw) {
    // Each drawing lambda has its own type and so its own copy of this map. A hit compares the
    // name alone and ignores the drawing passed in.
    static std::map<std::string, engine::Sprite> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    auto pixels = std::make_shared<engine::Sprite::Pixels>();
    // Set before any painting, and must match what the canvas yields: a 64 grid gives 256 by 256
    // pixels, a 32 grid 128 by 128.
    pixels->width = pixels->height = size * kDetail;
    // Runs after Make has returned, so it keeps size and draw by value; references to them would
    // dangle.
    pixels->painter = [size, draw](std::vector<std::uint8_t>& rgba) {
        ShopPixelCanvas canvas(size, kDetail);
        draw(canvas);
        rgba = canvas.Take().rgba;
    };
    engine::Sprite sprite{name, std::move(pixels)};
    made.emplace(name, sprite);
    return sprite;
}

}  // namespace

namespace ShopIcons {

// The two prefixes keep the dress and the shorts of one catalog entry apart, as both use the same
// look name.
engine::Sprite Dress(const OutfitCatalog::DressLook& look, bool shorts) {
    if (shorts)
        return Make(std::string("shopShorts_") + look.name, kIcon, [look](ShopPixelCanvas& p) { DrawShorts(p, look); });
    return Make(std::string("shopDress_") + look.name, kIcon, [look](ShopPixelCanvas& p) { DrawDress(p, look); });
}
engine::Sprite Hair(const OutfitCatalog::HairLook& look) {
    return Make(std::string("shopHair_") + look.name, kIcon, [look](ShopPixelCanvas& p) { DrawHair(p, look); });
}
engine::Sprite Hat(const OutfitCatalog::HatLook& look) {
    return Make(std::string("shopHat_") + look.name, kIcon, [look](ShopPixelCanvas& p) { DrawHat(p, look); });
}
engine::Sprite Glasses(const OutfitCatalog::GlassesLook& look) {
    return Make(std::string("shopGlasses_") + look.name, kIcon, [look](ShopPixelCanvas& p) { DrawGlasses(p, look); });
}
engine::Sprite Shoes(const OutfitCatalog::ShoeLook& look) {
    return Make(std::string("shopShoes_") + look.name, kIcon, [look](ShopPixelCanvas& p) { DrawShoes(p, look); });
}

// The body is painted over the ring, which reaches down to row 10, so that just the upper arc
// shows as the shackle.
engine::Sprite Lock() {
    return Make("shopLock", 32, [](ShopPixelCanvas& p) {
        p.Ring(16, 19, 8.0f, 9.0f, 3.0f, {220, 220, 230, 255});
        p.RoundedRect(6, 2, 26, 18, 3, {250, 200, 60, 255});
        p.Rect(15, 7, 17, 12, {90, 60, 20, 255});
    });
}

engine::Sprite Video() {
    return Make("shopVideo", 32, [](ShopPixelCanvas& p) {
        p.RoundedRect(1, 5, 30, 26, 5, {225, 55, 50, 255});
        p.Triangle({12, 10}, {12, 21}, {22, 15.5f}, {255, 255, 255, 255});
    });
}

engine::Sprite Coin() {
    return Make("shopCoin", 32, [](ShopPixelCanvas& p) {
        p.Ellipse(16, 16, 15.0f, 15.0f, {215, 160, 30, 255});
        p.Ellipse(16, 16, 11.5f, 11.5f, {250, 205, 60, 255});
        p.Rect(14, 9, 18, 23, {215, 160, 30, 255});
    });
}

engine::Sprite Frame() {
    return Make("shopFrame", 64, [](ShopPixelCanvas& p) {
        const glm::u8vec4 white{255, 255, 255, 255};
        p.Rect(0, 0, 63, 4, white), p.Rect(0, 59, 63, 63, white);
        p.Rect(0, 0, 4, 63, white), p.Rect(59, 0, 63, 63, white);
    });
}

// The colour is not part of the name, so a second call with the same name and another colour
// returns the first picture. The lighter face starts at row 5 above a darker one, leaving a dark
// lip along the bottom.
engine::Sprite ButtonFace(const char* name, glm::u8vec4 color) {
    return Make(std::string("shopButton_") + name, 64, [color](ShopPixelCanvas& p) {
        const glm::u8vec4 c = color;
        p.RoundedRect(0, 0, 63, 63, 12, Tint(c, -0.25f));
        p.RoundedRect(2, 5, 61, 63, 11, c);
    });
}

}  // namespace ShopIcons
