/*
 * Paints discs and faces for the interface and caches them by name. Disc and both Face overloads
 * end in Cached, which looks the name up and otherwise paints a disc, then eyes and a mouth if an
 * expression was given. Each feature is filled over the disc, so PaintDisc has to run first.
 */
#include "content/models/UiSprites.h"

#include <algorithm>
#include <map>

#include "engine/ui/ShapePainter.h"

using engine::ShapePainter;
using glm::vec2;
using glm::vec4;
namespace S = engine::Shapes;

namespace {

constexpr int kSize = 128;
const vec4 kInk{0.18f, 0.11f, 0.12f, 1.0f};
const vec4 kOutline{0.18f, 0.11f, 0.12f, 0.85f};

vec4 Colour(glm::u8vec4 c) { return vec4(c) / 255.0f; }

void PaintDisc(ShapePainter& p, glm::u8vec4 color) {
    // The darker disc is 0.07 larger in radius than the coloured one painted over it, and that rim
    // is the outline.
    p.Fill([](vec2 q) { return S::Circle(q, {0, 0}, 0.94f); }, kOutline);
    p.Fill([](vec2 q) { return S::Circle(q, {0, 0}, 0.87f); }, Colour(color));
    // A light from the upper left: a soft shine.
    p.Fill([](vec2 q) { return S::Circle(q, {-0.36f, 0.42f}, 0.2f); }, {1.0f, 1.0f, 1.0f, 0.35f});
}

void Eyes(ShapePainter& p, UiSprites::Expression e) {
    using E = UiSprites::Expression;
    // Each eye is placed by the sign of side, so one pass draws both. Only a wink treats them
    // differently: it closes the eye at positive x.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at{0.3f * side, 0.2f};
        if (e == E::StarEyes) {
            p.Fill([&](vec2 q) { return S::Star(q, at, 0.22f, 0.1f); }, {0.95f, 0.2f, 0.3f, 1.0f});
        } else if ((e == E::Wink && side > 0) || e == E::Laugh) {
            // Closed eyes: a small arch.
            p.Fill([&](vec2 q) { return S::Ring(q, at - vec2(0, 0.04f), 0.11f, 0.06f, 1); }, kInk);
        } else {
            p.Fill([&](vec2 q) { return S::RoundedBox(q, at, {0.075f, 0.12f}, 0.075f); }, kInk);
            p.Fill([&](vec2 q) { return S::Circle(q, at + vec2(-0.025f, 0.05f), 0.03f); }, vec4(1.0f));
        }
        if (e == E::Worried)
            p.Fill(
                [&](vec2 q) {
                    // Multiplying x by side mirrors the brows. The inner end is at +0.22 and the
                    // outer at +0.16, so both slope down and away from the nose.
                    return S::Capsule(q, at + vec2(-0.1f * side, 0.22f), at + vec2(0.1f * side, 0.16f), 0.025f);
                },
                kInk);
    }
}

void Mouth(ShapePainter& p, UiSprites::Expression e) {
    using E = UiSprites::Expression;
    const vec4 mouth{0.55f, 0.12f, 0.18f, 1.0f};
    switch (e) {
        case E::Grin:
        case E::Laugh:
        case E::StarEyes: {
            // An open smile: the lower half of a disc with a tongue.
            auto open = [](vec2 q) { return std::max(S::Circle(q, {0, -0.14f}, 0.4f), q.y + 0.14f); };
            p.Fill(open, mouth);
            p.Fill(
                [&](vec2 q) {
                    // Intersecting with the mouth clips the tongue, whose circle reaches down to
                    // -0.80 while the mouth ends at -0.54.
                    return std::max(open(q) + 0.0f, S::Circle(q, {0, -0.58f}, 0.22f));
                },
                {0.95f, 0.45f, 0.5f, 1.0f});
            break;
        }
        case E::Sad:
        case E::Worried:
            // The upper half of a ring bends down at its ends and makes a frown; the default case
            // takes the lower half for a smile.
            p.Fill([](vec2 q) { return S::Ring(q, {0, -0.58f}, 0.28f, 0.08f, 1); }, kInk);
            break;
        default:
            p.Fill([](vec2 q) { return S::Ring(q, {0, -0.04f}, 0.36f, 0.08f, -1); }, kInk);
            break;
    }
    if (e != E::Sad && e != E::Worried)
        for (float side : {-1.0f, 1.0f})
            p.Fill([&](vec2 q) { return S::Circle(q, {0.52f * side, -0.12f}, 0.12f); }, {1.0f, 0.45f, 0.5f, 0.45f});
}

// Only the name is compared, so a known name returns its first picture even if the colour or
// expression differs. Names must therefore encode both. A null expression means a plain disc.
engine::Sprite Cached(const std::string& name, glm::u8vec4 color, const UiSprites::Expression* expression) {
    static std::map<std::string, engine::Sprite> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    const bool face = expression != nullptr;
    // Copied out of the pointer so that the paint routine holds a value and not the address of the
    // caller's parameter.
    const UiSprites::Expression e = face ? *expression : UiSprites::Expression::Smile;
    engine::Sprite sprite = engine::PaintedSprite(name, kSize, kSize, [color, face, e](ShapePainter& painter) {
        PaintDisc(painter, color);
        if (!face) return;
        Eyes(painter, e);
        Mouth(painter, e);
    });
    made.emplace(name, sprite);
    return sprite;
}

}  // namespace

namespace UiSprites {

engine::Sprite Disc(const std::string& name, glm::u8vec4 color) { return Cached(name, color, nullptr); }

engine::Sprite Face(const std::string& name, glm::u8vec4 color, bool happy) {
    return Face(name, color, happy ? Expression::Smile : Expression::Sad);
}

engine::Sprite Face(const std::string& name, glm::u8vec4 color, Expression expression) {
    return Cached(name, color, &expression);
}

}  // namespace UiSprites
