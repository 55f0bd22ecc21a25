/*
 * Paints the interface icons from signed distance shapes and caches them by name. Each public
 * function passes a name and a paint routine to Made, which runs the routine only when that name
 * is new. Inside a routine, later fills cover earlier ones, so the order runs from back to front.
 * Most shapes go through Inked, which lays a dark, slightly larger copy under the coloured one.
 * Coordinates run from -1 to 1 with y up, so a shape plus its outline has to stay inside that
 * square.
 */
#include "content/models/UiIcons.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "engine/ui/ShapePainter.h"

using engine::ShapePainter;
using glm::vec2;
using glm::vec4;
namespace S = engine::Shapes;

namespace {

constexpr int kIconPixels = 128;

// Colour channels are given as 0 to 255, but alpha is already a 0 to 1 fraction and is passed
// through unscaled.
vec4 Rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

// Every icon has a soft dark outline so it reads on the sky, the white track and the sand.
const vec4 kInk = Rgb(40, 30, 45, 0.9f);

// The name alone is the cache key: a second call with a known name returns the stored sprite and
// ignores its paint routine. Two different icons must therefore never share a name. The map has no
// lock, so calls belong on one thread.
engine::Sprite Made(const std::string& name, const std::function<void(ShapePainter&)>& paint) {
    static std::map<std::string, engine::Sprite> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    engine::Sprite sprite = engine::PaintedSprite("icon:" + name, kIconPixels, kIconPixels, paint);
    made.emplace(name, sprite);
    return sprite;
}

// A filled shape with its outline, drawn from one distance.
void Inked(ShapePainter& p, const ShapePainter::Distance& shape, vec4 color, float outline = 0.07f) {
    // Subtracting from a distance moves the shape's edge outwards by that amount: a circle of
    // radius 0.86 gets ink out to 0.93. The ink goes first, so the colour covers all but that rim.
    p.Fill([&](vec2 q) { return shape(q) - outline; }, kInk);
    p.Fill(shape, color);
}

// Ties the star's second size to 45 per cent of the first, so stars of different sizes keep the
// same proportions; 0.46 gives 0.207.
float StarAt(vec2 q, vec2 c, float size) { return S::Star(q, c, size, size * 0.45f); }

}  // namespace

namespace UiIcons {

engine::Sprite Coin() {
    return Made("coin", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                return S::Circle(q, {0, 0}, 0.86f);
            },
            Rgb(232, 160, 20));
        // The face sits 0.04 above the rim's centre, leaving 0.14 of rim at the top and 0.22 at
        // the bottom, which makes the coin look thick.
        p.Fill([](vec2 q) { return S::Circle(q, {0, 0.04f}, 0.68f); }, Rgb(255, 210, 60));
        p.Fill([](vec2 q) { return StarAt(q, {0, 0.02f}, 0.46f); }, Rgb(255, 245, 170));
    });
}

engine::Sprite Heart() {
    return Made("heart", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                return S::Heart(q, {0, 0.02f}, 0.78f);
            },
            Rgb(235, 45, 75));
        p.Fill([](vec2 q) { return S::Circle(q, {-0.36f, 0.34f}, 0.14f); }, Rgb(255, 180, 190, 0.9f));
    });
}

engine::Sprite HeartGlow() {
    return Made("heartGlow", [](ShapePainter& p) {
        // The translucent halo is painted first and without ink, so it stays soft. The heart is
        // smaller than the plain one, 0.7 against 0.78, to leave room for it.
        p.Fill([](vec2 q) { return S::Circle(q, {0, 0}, 0.98f); }, Rgb(255, 140, 170, 0.35f));
        Inked(
            p,
            [](vec2 q) {
                return S::Heart(q, {0, 0.02f}, 0.7f);
            },
            Rgb(255, 90, 130));
        p.Fill([](vec2 q) { return S::Circle(q, {-0.32f, 0.3f}, 0.13f); }, Rgb(255, 220, 230));
    });
}

engine::Sprite Hand() {
    return Made("hand", [](ShapePainter& p) {
        // The parts are joined into one distance before inking, so the outline follows the whole
        // silhouette and no dark seams appear where finger and thumb meet the palm.
        auto hand = [](vec2 q) {
            float d = S::RoundedBox(q, {0.05f, -0.38f}, {0.42f, 0.36f}, 0.22f);       // palm
            d = S::Union(d, S::Capsule(q, {-0.12f, -0.1f}, {-0.12f, 0.72f}, 0.14f));  // pointing finger
            d = S::Union(d, S::Capsule(q, {-0.46f, -0.2f}, {-0.62f, 0.05f}, 0.12f));  // thumb
            return d;
        };
        Inked(p, hand, Rgb(255, 255, 255));
        // Two short grey creases suggest the folded fingers. They lie inside the white shape and
        // need no outline.
        p.Fill([](vec2 q) { return S::Capsule(q, {0.12f, -0.06f}, {0.12f, 0.1f}, 0.025f); }, Rgb(200, 190, 200));
        p.Fill([](vec2 q) { return S::Capsule(q, {0.32f, -0.08f}, {0.32f, 0.06f}, 0.025f); }, Rgb(200, 190, 200));
    });
}

engine::Sprite Video() {
    return Made("video", [](ShapePainter& p) {
        auto body = [](vec2 q) {
            // The triangle's tip at x = 0.3 lies inside the box, whose right edge is at 0.4, so
            // lens and body form one connected shape.
            return S::Union(S::RoundedBox(q, {-0.16f, 0}, {0.56f, 0.42f}, 0.14f),
                            S::Triangle(q, {0.3f, 0.0f}, {0.9f, 0.4f}, {0.9f, -0.4f}));
        };
        Inked(p, body, Rgb(235, 60, 60));
        p.Fill(
            [](vec2 q) {
                return S::Triangle(q, {-0.34f, 0.22f}, {-0.34f, -0.22f}, {0.06f, 0.0f});
            },
            Rgb(255, 255, 255));
    });
}

engine::Sprite Gear() {
    return Made("gear", [](ShapePainter& p) {
        auto gear = [](vec2 q) {
            constexpr float kTeeth = 8.0f;
            const float angle = std::atan2(q.y, q.x);
            // One full turn holds eight periods of the cosine, one per tooth. The count has to be
            // a whole number, or the outline would break where atan2 jumps from pi to -pi.
            const float wave = std::cos(angle * kTeeth);
            // Scaling by 2.5 and clamping flattens the wave's peaks and troughs into
            // square-looking teeth. The radius runs from 0.62 in a gap to 0.78 on a tooth: 0.62 +
            // 0.08, plus or minus 0.08.
            const float rim = 0.62f + 0.16f * std::clamp(wave * 2.5f, -1.0f, 1.0f) * 0.5f + 0.08f;
            // The hole is cut from the distance itself, so the background shows through it and
            // Inked outlines its edge too, narrowing the opening from 0.26 to 0.19.
            return S::Subtract(glm::length(q) - rim, S::Circle(q, {0, 0}, 0.26f));
        };
        Inked(p, gear, Rgb(250, 250, 255));
    });
}

engine::Sprite Lock() {
    return Made("lock", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                // The last argument picks the upper half of the ring, which gives the arch of the
                // shackle.
                return S::Ring(q, {0, 0.12f}, 0.36f, 0.16f, 1);
            },
            Rgb(200, 205, 215));
        p.Fill([](vec2 q) { return S::RoundedBox(q, {0, 0.12f}, {0.44f, 0.05f}, 0.0f) + 1.0f; }, kInk);
        // Painted after the shackle so that it hides the arch's ends: the body's top edge is at
        // 0.16, just above the ring's centre at 0.12.
        Inked(
            p,
            [](vec2 q) {
                return S::RoundedBox(q, {0, -0.3f}, {0.6f, 0.46f}, 0.14f);
            },
            Rgb(250, 190, 40));
        p.Fill(
            [](vec2 q) {
                return S::Union(S::Circle(q, {0, -0.24f}, 0.12f), S::Capsule(q, {0, -0.26f}, {0, -0.5f}, 0.06f));
            },
            Rgb(120, 70, 20));
    });
}

engine::Sprite Shop() {
    return Made("shop", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                return S::Ring(q, {0, 0.28f}, 0.3f, 0.12f, 1);
            },
            Rgb(255, 255, 255));
        // The bag covers the ends of the handle behind it, as its top edge at 0.32 is above the
        // handle's centre at 0.28.
        Inked(
            p,
            [](vec2 q) {
                return S::RoundedBox(q, {0, -0.24f}, {0.66f, 0.56f}, 0.16f);
            },
            Rgb(255, 120, 170));
        p.Fill([](vec2 q) { return StarAt(q, {0, -0.24f}, 0.3f); }, Rgb(255, 240, 120));
    });
}

engine::Sprite Muscle() {
    return Made("muscle", [](ShapePainter& p) {
        auto bell = [](vec2 q) {
            float d = S::Capsule(q, {-0.6f, 0}, {0.6f, 0}, 0.1f);
            d = S::Union(d, S::RoundedBox(q, {-0.56f, 0}, {0.14f, 0.5f}, 0.08f));
            d = S::Union(d, S::RoundedBox(q, {0.56f, 0}, {0.14f, 0.5f}, 0.08f));
            // The outer plate starts at x = -0.74 and the inner one ends at -0.70. The 0.07
            // outline fills that narrow gap with ink, so the plates read as separate but attached.
            d = S::Union(d, S::RoundedBox(q, {-0.82f, 0}, {0.08f, 0.3f}, 0.05f));
            return S::Union(d, S::RoundedBox(q, {0.82f, 0}, {0.08f, 0.3f}, 0.05f));
        };
        Inked(p, bell, Rgb(120, 180, 255));
    });
}

engine::Sprite Crate() {
    return Made("crate", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                return S::RoundedBox(q, {0, 0}, {0.76f, 0.76f}, 0.1f);
            },
            Rgb(190, 125, 60));
        p.Fill([](vec2 q) { return S::RoundedBox(q, {0, 0}, {0.56f, 0.56f}, 0.04f); }, Rgb(160, 100, 45));
        // The two diagonal planks reach slightly past the inner panel, onto the frame, so they
        // look nailed across it. The second one lies over the first.
        p.Fill([](vec2 q) { return S::Capsule(q, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.1f); }, Rgb(205, 140, 70));
        p.Fill([](vec2 q) { return S::Capsule(q, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.1f); }, Rgb(205, 140, 70));
    });
}

engine::Sprite Gift() {
    return Made("gift", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                return S::RoundedBox(q, {0, -0.2f}, {0.66f, 0.56f}, 0.1f);
            },
            Rgb(255, 90, 150));
        // Both ribbons reach exactly to the box's edges and have square corners. They have no
        // outline of their own, so the box's ink still frames them.
        p.Fill([](vec2 q) { return S::RoundedBox(q, {0, -0.2f}, {0.12f, 0.56f}, 0.0f); }, Rgb(255, 230, 90));
        p.Fill([](vec2 q) { return S::RoundedBox(q, {0, 0.1f}, {0.66f, 0.1f}, 0.0f); }, Rgb(255, 230, 90));
        Inked(
            p,
            [](vec2 q) {
                // The loops are 0.04 apart, and the 0.05 outline closes that gap with ink. They
                // dip to y = 0.3, below the box's top at 0.36, so the bow sits on the gift.
                return S::Union(S::Circle(q, {-0.22f, 0.5f}, 0.2f), S::Circle(q, {0.22f, 0.5f}, 0.2f));
            },
            Rgb(255, 230, 90), 0.05f);
    });
}

engine::Sprite StageMark(int index) {
    // Wraps any index into 0 to 4. The second step is needed because % keeps the sign in C++: -1
    // gives -1, then 4 after adding 5, and 7 gives 2. Remainder 4 is handled by the default
    // branch.
    switch (((index % 5) + 5) % 5) {
        case 0:
            return Made("stageStar", [](ShapePainter& p) {
                Inked(
                    p,
                    [](vec2 q) {
                        return S::Circle(q, {0, 0}, 0.9f);
                    },
                    Rgb(90, 170, 255));
                // The emblem on the badge uses a thinner outline than the disc, 0.05 instead of
                // 0.07, because its details are smaller.
                Inked(
                    p,
                    [](vec2 q) {
                        return StarAt(q, {0, 0.02f}, 0.62f);
                    },
                    Rgb(255, 220, 70), 0.05f);
            });
        case 1:
            return Made("stageCrown", [](ShapePainter& p) {
                Inked(
                    p,
                    [](vec2 q) {
                        return S::Circle(q, {0, 0}, 0.9f);
                    },
                    Rgb(255, 120, 170));
                auto crown = [](vec2 q) {
                    float d = S::RoundedBox(q, {0, -0.28f}, {0.5f, 0.14f}, 0.04f);
                    // The spikes start at y = -0.2, below the band's top edge at -0.14, so the
                    // union leaves no gap between them.
                    d = S::Union(d, S::Triangle(q, {-0.5f, -0.2f}, {-0.5f, 0.42f}, {-0.1f, -0.2f}));
                    d = S::Union(d, S::Triangle(q, {0.5f, -0.2f}, {0.1f, -0.2f}, {0.5f, 0.42f}));
                    return S::Union(d, S::Triangle(q, {-0.28f, -0.2f}, {0.0f, 0.5f}, {0.28f, -0.2f}));
                };
                Inked(p, crown, Rgb(255, 215, 60), 0.05f);
            });
        case 2:
            return Made("stageTrophy", [](ShapePainter& p) {
                Inked(
                    p,
                    [](vec2 q) {
                        return S::Circle(q, {0, 0}, 0.9f);
                    },
                    Rgb(120, 200, 120));
                auto cup = [](vec2 q) {
                    // Removing everything from y = 0.22 upwards leaves the lower half of the
                    // circle, a bowl with a flat rim.
                    float d = S::Subtract(S::Circle(q, {0, 0.22f}, 0.4f), S::RoundedBox(q, {0, 0.72f}, {1, 0.5f}, 0));
                    d = S::Union(d, S::RoundedBox(q, {0, -0.28f}, {0.08f, 0.2f}, 0.02f));
                    d = S::Union(d, S::RoundedBox(q, {0, -0.5f}, {0.3f, 0.08f}, 0.04f));
                    return S::Union(d, S::Ring(q, {0, 0.26f}, 0.48f, 0.08f, 1));
                };
                Inked(p, cup, Rgb(255, 215, 60), 0.05f);
            });
        case 3:
            return Made("stageGem", [](ShapePainter& p) {
                Inked(
                    p,
                    [](vec2 q) {
                        return S::Circle(q, {0, 0}, 0.9f);
                    },
                    Rgb(170, 120, 240));
                auto gem = [](vec2 q) {
                    // Both triangles share the edge at y = 0.12. Joining them first keeps an ink
                    // line from crossing the gem there.
                    return S::Union(S::Triangle(q, {-0.5f, 0.12f}, {0.0f, -0.56f}, {0.5f, 0.12f}),
                                    S::Triangle(q, {-0.5f, 0.12f}, {0.5f, 0.12f}, {0.0f, 0.48f}) + 0.0f);
                };
                Inked(p, gem, Rgb(120, 230, 255), 0.05f);
                p.Fill(
                    [](vec2 q) {
                        return S::Triangle(q, {-0.2f, 0.12f}, {0.0f, 0.4f}, {0.2f, 0.12f});
                    },
                    Rgb(220, 250, 255));
            });
        default:
            return Made("stageHeart", [](ShapePainter& p) {
                Inked(
                    p,
                    [](vec2 q) {
                        return S::Circle(q, {0, 0}, 0.9f);
                    },
                    Rgb(255, 170, 80));
                Inked(
                    p,
                    [](vec2 q) {
                        return S::Heart(q, {0, 0}, 0.5f);
                    },
                    Rgb(235, 45, 75), 0.05f);
            });
    }
}

engine::Sprite Check() {
    return Made("check", [](ShapePainter& p) {
        Inked(
            p,
            [](vec2 q) {
                return S::Circle(q, {0, 0}, 0.86f);
            },
            Rgb(80, 200, 110));
        p.Fill(
            [](vec2 q) {
                // The two strokes share the point (-0.1, -0.3), and their round ends make a smooth
                // corner.
                return S::Union(S::Capsule(q, {-0.4f, 0.0f}, {-0.1f, -0.3f}, 0.1f),
                                S::Capsule(q, {-0.1f, -0.3f}, {0.42f, 0.32f}, 0.1f));
            },
            Rgb(255, 255, 255));
    });
}

engine::Sprite Cross() {
    return Made("cross", [](ShapePainter& p) {
        // Filled without an ink outline, so the white cross depends on a darker background to be
        // visible.
        p.Fill(
            [](vec2 q) {
                return S::Union(S::Capsule(q, {-0.45f, -0.45f}, {0.45f, 0.45f}, 0.14f),
                                S::Capsule(q, {-0.45f, 0.45f}, {0.45f, -0.45f}, 0.14f));
            },
            Rgb(255, 255, 255));
    });
}

}  // namespace UiIcons
