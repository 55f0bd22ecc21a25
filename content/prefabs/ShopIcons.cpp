/*
 * Draws the shop's pictures in code on small pixel canvases and keeps each finished sprite for
 * reuse. The public functions choose a name, a size and a draw function and pass them to Make,
 * which runs the drawing only when the name is new. Shapes are painted back to front, so the order
 * of calls decides what covers what, and y grows upwards. Item drawings reduce their style number
 * by a remainder, so any non-negative style gives a picture.
 */
#include "content/prefabs/ShopIcons.h"

#include <map>
#include <memory>
#include <string>

#include "content/prefabs/ShopPixelCanvas.h"

namespace {

constexpr int kIcon = 64;
constexpr glm::u8vec4 kInk{45, 35, 40, 255};
constexpr glm::u8vec4 kSkin{236, 190, 160, 255};

using Draw = void (*)(ShopPixelCanvas&, int style, glm::u8vec4 color);

// The remainder by 3 picks the skirt pattern and styles from 3 up add the bow, giving six
// different dresses: 0 to 2 without a bow, 3 to 5 with one. Style 6 looks like style 3 again.
void DrawDress(ShopPixelCanvas& p, int style, glm::u8vec4 c) {
    const glm::u8vec4 dark = Tint(c, -0.35f);
    const glm::u8vec4 light = Tint(c, 0.45f);
    p.Rect(25, 50, 27, 58, dark);  // straps
    p.Rect(37, 50, 39, 58, dark);
    p.Trapezoid(38, 50, 22, 42, 24, 40, c);  // bodice
    p.Rect(22, 36, 42, 38, dark);            // waist band
    p.Trapezoid(6, 35, 8, 56, 22, 42, c);    // skirt
    switch (style % 3) {
        case 1:
            for (int y = 10; y < 34; y += 7) {
                // The inset grows with y because the skirt narrows upwards: at y = 10 the band
                // starts at x = 13.5, inside the skirt's edge near 9.9.
                const float inset = 9.0f + static_cast<float>(y) * 0.45f;
                p.Trapezoid(y, y + 2, inset, 64.0f - inset, inset, 64.0f - inset, light);
            }
            break;
        case 2:
            for (int y = 12; y < 34; y += 8)
                for (float x = 16.0f + static_cast<float>((y / 8) % 2 * 5); x < 50.0f; x += 10.0f)
                    p.Ellipse(x, static_cast<float>(y), 2.2f, 2.2f, light);
            break;
        default:
            p.Trapezoid(6, 9, 8, 56, 9, 55, dark);  // hem
    }
    if (style >= 3) p.Ellipse(32, 44, 3.0f, 3.0f, light);  // a bow on the bodice
}

// Two switches on the same style: the first paints hair that belongs behind the face, the second
// adds what lies over it. Curls (5) use both. The eyes come near the end because the crown ellipse
// covers y 26 to 50 and would hide them at 27 to 30.
void DrawHair(ShopPixelCanvas& p, int style, glm::u8vec4 c) {
    const glm::u8vec4 dark = Tint(c, -0.3f);
    switch (style % 6) {
        case 1: p.Rect(16, 6, 48, 34, c); break;                                // long
        case 3: p.Ellipse(50, 22, 6.0f, 14.0f, c); break;                        // ponytail
        case 5:
            for (int i = 0; i < 7; ++i) p.Ellipse(14.0f + 6.0f * static_cast<float>(i), i % 2 ? 26.0f : 22.0f, 6.0f, 6.0f, c);
            break;
        default: break;
    }
    p.Ellipse(32, 28, 13.0f, 15.0f, kSkin);  // face
    p.Ellipse(32, 38, 17.0f, 12.0f, c);      // crown of the head
    p.Rect(15, 24, 19, 38, c);               // sides
    p.Rect(45, 24, 49, 38, c);
    switch (style % 6) {
        case 0: p.Rect(15, 18, 20, 26, c), p.Rect(44, 18, 49, 26, c); break;  // bob
        case 2: p.Ellipse(32, 55, 8.0f, 7.0f, c), p.Ellipse(32, 55, 3.0f, 3.0f, dark); break;  // bun
        case 4:
            for (float x = 15.0f; x < 50.0f; x += 7.0f) p.Triangle({x, 44}, {x + 7.0f, 44}, {x + 3.5f, 58}, c);  // spikes
            break;
        case 5:
            for (float x = 18.0f; x < 50.0f; x += 7.0f) p.Ellipse(x, 48, 5.0f, 5.0f, c);
            break;
        default: break;
    }
    p.Rect(24, 38, 40, 40, dark);  // fringe line
    p.Rect(26, 27, 28, 30, kInk);  // eyes
    p.Rect(36, 27, 38, 30, kInk);
    p.Rect(29, 20, 35, 21, Tint(kSkin, -0.35f));
}

// Here too the order inside a case counts. For the bowler, the zero-colour rectangle cuts away
// everything from y = 4 to 17, including the lower part of the brim at 13 to 23, so the brim is
// painted a second time.
void DrawHat(ShopPixelCanvas& p, int style, glm::u8vec4 c) {
    const glm::u8vec4 dark = Tint(c, -0.35f);
    const glm::u8vec4 light = Tint(c, 0.5f);
    switch (style % 6) {
        case 0:  // top hat
            p.Rect(8, 14, 56, 19, dark), p.Rect(18, 19, 46, 52, c), p.Rect(18, 22, 46, 27, light);
            break;
        case 1:  // cap
            p.Ellipse(30, 22, 20.0f, 20.0f, c), p.Rect(8, 8, 52, 21, glm::u8vec4(0)), p.Rect(36, 18, 60, 23, dark);
            p.Rect(10, 18, 50, 21, c);
            break;
        case 2:  // beanie
            p.Ellipse(32, 24, 22.0f, 22.0f, c), p.Rect(6, 4, 58, 17, glm::u8vec4(0)), p.Rect(10, 16, 54, 24, light);
            p.Ellipse(32, 48, 6.0f, 6.0f, light);
            break;
        case 3:  // wide brim
            p.Ellipse(32, 20, 28.0f, 7.0f, dark), p.Trapezoid(20, 44, 18, 46, 22, 42, c), p.Rect(18, 22, 46, 26, light);
            break;
        case 4:  // crown
            p.Rect(12, 14, 52, 30, c);
            // Five points, starting at x = 12, 20, 28, 36 and 44, span exactly the 12 to 52 width
            // of the base.
            for (float x = 12.0f; x < 50.0f; x += 8.0f) p.Triangle({x, 30}, {x + 8.0f, 30}, {x + 4.0f, 48}, c);
            for (float x = 20.0f; x < 50.0f; x += 12.0f) p.Ellipse(x, 22, 3.0f, 3.0f, light);
            break;
        default:  // bowler
            p.Ellipse(32, 18, 26.0f, 5.0f, dark), p.Ellipse(32, 26, 17.0f, 18.0f, c), p.Rect(6, 4, 58, 17, glm::u8vec4(0));
            p.Ellipse(32, 18, 26.0f, 5.0f, dark), p.Rect(15, 20, 49, 24, light);
    }
}

// The lens centres, 18 and 46, lie equally far from the middle at 32. Style 3 is the square frame
// of style 1 with dark lenses, and styles 0 and 5 share the round frame, 5 adding the brow bar.
// The frame is painted first and a smaller lens on top, which leaves the rim visible.
void DrawGlasses(ShopPixelCanvas& p, int style, glm::u8vec4 c) {
    const glm::u8vec4 lens{170, 215, 240, 200};
    const glm::u8vec4 tinted{40, 40, 60, 235};
    const int s = style % 6;
    const glm::u8vec4 fill = s == 3 ? tinted : lens;
    p.Rect(4, 34, 10, 37, c);   // arms
    p.Rect(54, 34, 60, 37, c);
    p.Rect(28, 33, 36, 36, c);  // bridge
    for (float cx : {18.0f, 46.0f}) {
        if (s == 1 || s == 3) {
            p.Rect(static_cast<int>(cx) - 11, 24, static_cast<int>(cx) + 11, 42, c);
            p.Rect(static_cast<int>(cx) - 8, 27, static_cast<int>(cx) + 8, 39, fill);
        } else if (s == 2) {
            p.Triangle({cx - 13, 42}, {cx + 12, 44}, {cx, 22}, c);
            p.Triangle({cx - 8, 39}, {cx + 8, 40}, {cx, 27}, fill);
        } else if (s == 4) {
            p.Ellipse(cx - 5, 36, 7.0f, 7.0f, c), p.Ellipse(cx + 5, 36, 7.0f, 7.0f, c);
            p.Triangle({cx - 12, 34}, {cx + 12, 34}, {cx, 20}, c);
            p.Ellipse(cx, 33, 5.0f, 5.0f, fill);
        } else {
            p.Ellipse(cx, 33, 11.0f, 11.0f, c);
            p.Ellipse(cx, 33, 8.0f, 8.0f, fill);
        }
    }
    if (s == 5) p.Rect(6, 44, 58, 46, c);  // brow bar
}

// Even styles get a pale sole and odd ones a dark sole. As 6 is even, the sole repeats with the
// shape, so there are six different shoes in all.
void DrawShoes(ShopPixelCanvas& p, int style, glm::u8vec4 c) {
    const glm::u8vec4 sole = style % 2 == 0 ? glm::u8vec4{245, 245, 245, 255} : glm::u8vec4{60, 45, 40, 255};
    const glm::u8vec4 light = Tint(c, 0.45f);
    const int s = style % 6;
    const int top = s == 2 || s == 5 ? 46 : 30;  // boots and high tops reach higher
    p.Rect(14, 14, 30, top, c);                 // heel part and shaft
    p.Ellipse(38, 20, 22.0f, 9.0f, c);          // toe
    p.Rect(6, 8, 60, 13, sole);                 // sole
    if (s == 3) p.Rect(12, 0, 18, 12, sole);    // heel
    if (s == 1 || s == 5)
        for (int x = 30; x < 48; x += 6) p.Rect(x, 22, x + 3, 27, light);  // laces
    if (s == 4) p.Rect(30, 24, 50, 26, light);  // strap
    // Measured from `top`, so the dark cuff sits at the shaft's edge for both low (28 to 30) and
    // high (44 to 46) shoes.
    p.Rect(14, top - 2, 30, top, Tint(c, -0.3f));
}

// The name alone is the cache key: size, draw function, style and colour are ignored once a name
// is known. Callers must therefore put into the name whatever can change the picture, or a later
// request gets the earlier one.
engine::Sprite Make(const std::string& name, int size, Draw draw, int style, glm::u8vec4 color) {
    static std::map<std::string, engine::Sprite> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    ShopPixelCanvas canvas(size);
    draw(canvas, style, color);
    engine::Sprite sprite{name, std::make_shared<const engine::Sprite::Pixels>(canvas.Take())};
    made.emplace(name, sprite);
    return sprite;
}

// Turns a colour into part of a cache name, for example 245_140_170. Alpha is left out, so colours
// that differ only in alpha count as the same.
std::string ColorName(glm::u8vec4 c) {
    return std::to_string(c.r) + "_" + std::to_string(c.g) + "_" + std::to_string(c.b);
}

}  // namespace

namespace ShopIcons {

engine::Sprite ItemIcon(Item item, int style, int variant, glm::u8vec4 color) {
    // Both arrays are indexed by the Item value, so their order must match the enum, and a new
    // item needs an entry in each.
    static constexpr Draw draws[] = {DrawDress, DrawHair, DrawHat, DrawGlasses, DrawShoes};
    static constexpr const char* names[] = {"dress", "hair", "hat", "glasses", "shoes"};
    const auto kind = static_cast<std::size_t>(item);
    // Style and variant are simply added, so style 3 with variant 0 and style 1 with variant 2
    // give the same shape, and in the same colour also the same cached sprite.
    const int shape = style + variant;
    return Make(std::string("shopIcon_") + names[kind] + "_" + std::to_string(shape) + "_" + ColorName(color), kIcon,
                draws[kind], shape, color);
}

engine::Sprite Lock() {
    return Make("shopLock", 32, [](ShopPixelCanvas& p, int, glm::u8vec4) {
        // The shackle goes first so that the body, reaching up to y = 18, covers the lower part of
        // the ring and leaves an arch.
        p.Ring(16, 19, 8.0f, 9.0f, 3.0f, {220, 220, 230, 255});
        p.RoundedRect(6, 2, 26, 18, 3, {250, 200, 60, 255});
        p.Rect(15, 7, 17, 12, {90, 60, 20, 255});
    }, 0, {});
}

engine::Sprite Video() {
    return Make("shopVideo", 32, [](ShopPixelCanvas& p, int, glm::u8vec4) {
        p.RoundedRect(1, 5, 30, 26, 5, {225, 55, 50, 255});
        p.Triangle({12, 10}, {12, 21}, {22, 15.5f}, {255, 255, 255, 255});
    }, 0, {});
}

engine::Sprite Coin() {
    return Make("shopCoin", 32, [](ShopPixelCanvas& p, int, glm::u8vec4) {
        p.Ellipse(16, 16, 15.0f, 15.0f, {215, 160, 30, 255});
        p.Ellipse(16, 16, 11.5f, 11.5f, {250, 205, 60, 255});
        p.Rect(14, 9, 18, 23, {215, 160, 30, 255});
    }, 0, {});
}

engine::Sprite Frame() {
    return Make("shopFrame", 64, [](ShopPixelCanvas& p, int, glm::u8vec4) {
        const glm::u8vec4 white{255, 255, 255, 255};
        p.Rect(0, 0, 63, 4, white), p.Rect(0, 59, 63, 63, white);
        p.Rect(0, 0, 4, 63, white), p.Rect(59, 0, 63, 63, white);
    }, 0, {});
}

// The key contains the name but not the colour, so each name has to stand for one colour. The face
// starts 5 pixels above the darker shape's bottom and 2 in from its sides, which leaves a shaded
// lip below.
engine::Sprite ButtonFace(const char* name, glm::u8vec4 color) {
    return Make(std::string("shopButton_") + name, 64, [](ShopPixelCanvas& p, int, glm::u8vec4 c) {
        p.RoundedRect(0, 0, 63, 63, 12, Tint(c, -0.25f));
        p.RoundedRect(2, 5, 61, 63, 11, c);
    }, 0, color);
}

}  // namespace ShopIcons
