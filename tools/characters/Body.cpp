/*
 * Builds a character's body as a list of cones and ellipsoids tied to joints, then tells where
 * that body is clothed and how its skin is coloured. BodyFigure turns the shape into swell weights
 * and hands them to the torso, head and limb builders, which append to one Figure. AddTorso's
 * Dress tags matter later: ClothField compares distances to tagged and untagged shapes to find the
 * edge of the girl's dress. SkinColor works from the point alone.
 */
#include "tools/characters/Body.h"

#include <cmath>

namespace characters {
namespace {

constexpr glm::vec3 kWhite{1.0f};

glm::vec3 SkinTone(Kind kind) {
    return kind == Kind::Girl ? glm::vec3(0.98f, 0.8f, 0.69f) : glm::vec3(0.91f, 0.68f, 0.53f);
}

// Weights per body area, 0 for the rest size and 1 for the full swell. The builders mostly use
// them as 1 + k * weight, so 0 changes nothing.
struct Swell {
    float belly, hips, chest, limbs, chin, skirt;
};

// Cap gets the same zero weights as Rest; what sets it apart is done in AddHead.
Swell SwellOf(BodyShape shape) {
    if (shape == BodyShape::Fat) return {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

void AddLimbs(Figure& f, Kind kind, const std::array<glm::vec3, kJointCount>& j, const Swell& s) {
    const glm::vec3 skin = SkinTone(kind);
    const float arm = kind == Kind::Boy ? 1.1f : 1.0f;
    // At full swell the girl's upper arm starts at 0.078 * 1.45 = 0.113.
    const float fatArm = 1.0f + 0.45f * s.limbs;
    const float fatLeg = 1.0f + 0.55f * s.limbs;
    for (bool right : {true, false}) {
        const int upper = right ? UpperArmR : UpperArmL, fore = right ? ForearmR : ForearmL,
                  hand = right ? HandR : HandL;
        const int thigh = right ? ThighR : ThighL, shin = right ? ShinR : ShinL, foot = right ? FootR : FootL;
        const auto at = [&](int joint) { return j[std::size_t(joint)]; };
        f.shapes.push_back(Cone(at(upper) + glm::vec3(right ? -0.03f : 0.03f, 0.0f, 0.0f), 0.078f * arm * fatArm,
                                at(fore), 0.064f * arm * fatArm, upper, 0.03f, skin));
        // The forearm starts at the radius the upper arm ended with, so the elbow has no step. The
        // wrist end leaves out fatArm, so a fat arm still tapers to a hand of normal size.
        f.shapes.push_back(Cone(at(fore), 0.064f * arm * fatArm, at(hand), 0.052f * arm, fore, 0.02f, skin));
        // The hand carries on the forearm's line. The two joints must not coincide, or there is no
        // direction to normalize.
        const glm::vec3 dir = glm::normalize(at(hand) - at(fore));
        f.shapes.push_back(
            Ellipsoid(at(hand) + dir * 0.05f, glm::vec3(0.062f, 0.066f, 0.052f) * arm, hand, 0.03f, skin));
        f.shapes.push_back(Ellipsoid(at(hand) + dir * 0.02f + glm::vec3(0.0f, 0.0f, 0.05f),
                                     glm::vec3(0.024f, 0.024f, 0.034f) * arm, hand, 0.015f, skin));
        const float leg = kind == Kind::Boy ? 1.12f : 1.0f;
        f.shapes.push_back(Cone(at(thigh) + glm::vec3(0.0f, 0.04f, 0.0f), 0.1f * leg * fatLeg, at(shin),
                                0.078f * leg * fatLeg, thigh, 0.04f, skin));
        f.shapes.push_back(Cone(at(shin), 0.078f * leg * fatLeg, at(foot), 0.058f * leg, shin, 0.03f, skin));
        f.shapes.push_back(Ellipsoid(at(foot) + glm::vec3(0.0f, -0.055f, 0.045f),
                                     glm::vec3(0.064f, 0.05f, 0.105f) * leg, foot, 0.04f, skin));
    }
}

void AddTorso(Figure& f, Kind kind, const Swell& s) {
    const bool girl = kind == Kind::Girl;
    const glm::vec3 skin = SkinTone(kind);
    const Region top = girl ? Region::Dress : Region::Skin;
    const glm::vec3 topColor = girl ? kWhite : skin;
    const float w = girl ? 1.0f : 1.1f;
    f.shapes.push_back(Ellipsoid({0.0f, 0.84f, 0.0f},
                                 glm::vec3(0.19f * w, 0.15f, 0.155f) * glm::vec3(1.0f + 0.5f * s.hips), Hips, 0.06f,
                                 kWhite, Region::Dress));
    // At full swell the girl's belly is 0.225 * 1.85 = 0.416 in half-width, and its centre moves
    // 0.1 forward and 0.04 down, so the growth hangs out in front.
    f.shapes.push_back(Ellipsoid({0.0f, 0.98f - 0.04f * s.belly, 0.02f + 0.1f * s.belly},
                                 glm::vec3(0.225f * w, 0.21f, 0.195f * w) *
                                     glm::vec3(1.0f + 0.85f * s.belly, 1.0f + 0.4f * s.belly, 1.0f + 1.1f * s.belly),
                                 Spine, 0.08f, topColor, top));
    f.shapes.push_back(Ellipsoid({0.0f, 1.17f, 0.0f},
                                 glm::vec3(0.2f * w, 0.17f, 0.145f) * glm::vec3(1.0f + 0.3f * s.chest), Chest, 0.09f,
                                 topColor, top));
    if (girl)
        f.shapes.push_back(Cone({0.0f, 0.94f, 0.0f}, 0.19f * (1.0f + 0.6f * s.skirt), {0.0f, 0.67f, 0.0f},
                                0.3f * (1.0f + 0.45f * s.skirt), Hips, 0.06f, kWhite, Region::Dress));
    f.shapes.push_back(Cone({0.0f, 1.26f, 0.0f}, (girl ? 0.06f : 0.075f) * (1.0f + 0.3f * s.chin), {0.0f, 1.46f, 0.0f},
                            girl ? 0.055f : 0.07f, Neck, 0.05f, skin));
}

void AddHead(Figure& f, Kind kind, BodyShape shape, const Swell& s) {
    const glm::vec3 skin = SkinTone(kind);
    const bool girl = kind == Kind::Girl;
    // The cap tucks the skull's crown in, so a cap sits snug on the boy's head.
    const float crown = shape == BodyShape::Cap ? 0.93f : 1.0f;
    // Under a cap the skull's top drops from 1.6 + 0.195 = 1.795 to 1.59 + 0.181 = 1.771.
    f.shapes.push_back(Ellipsoid(headCentre + glm::vec3(0.0f, shape == BodyShape::Cap ? -0.01f : 0.0f, 0.0f),
                                 {girl ? 0.2f : 0.205f, 0.195f * crown, 0.19f}, Head, 0.05f, skin));
    // Round cheeks and chin; the fat shape gives a double chin.
    f.shapes.push_back(Ellipsoid(headCentre + glm::vec3(0.0f, -0.075f - 0.02f * s.chin, 0.035f),
                                 glm::vec3(girl ? 0.155f : 0.165f, 0.12f, 0.15f) * glm::vec3(1.0f + 0.15f * s.chin),
                                 Head, 0.06f, skin));
    f.shapes.push_back(Ellipsoid(headCentre + glm::vec3(0.0f, -0.03f, 0.19f),
                                 girl ? glm::vec3(0.026f, 0.022f, 0.024f) : glm::vec3(0.032f, 0.027f, 0.03f), Head,
                                 0.025f, skin));
    for (float side : {-1.0f, 1.0f})
        f.shapes.push_back(Ellipsoid(headCentre + glm::vec3(side * 0.195f, -0.01f, -0.01f), {0.032f, 0.048f, 0.026f},
                                     Head, 0.03f, skin));
}

}  // namespace

// The joints depend on the kind alone, and the shape alters just sizes and offsets. Figures of one
// kind therefore hold the same shapes in the same order, 24 for the girl and 23 for the boy.
Figure BodyFigure(Kind kind, BodyShape shape) {
    const Swell s = SwellOf(shape);
    Figure f;
    AddTorso(f, kind, s);
    AddHead(f, kind, shape, s);
    AddLimbs(f, kind, RestPositions(kind), s);
    return f;
}

float ClothField(Kind kind, const Figure& figure, glm::vec3 p) {
    if (kind == Kind::Boy) {
        // Sumo trunks: a band from the belly's underside to the tops of the thighs.
        return std::min(0.93f - p.y, p.y - 0.55f);
    }
    // The dress covers the shapes made of cloth up to a round neckline; arms, legs and the
    // neck stay bare, the edge running where a bare shape becomes the nearer one.
    float cloth = 1e9f, bare = 1e9f;
    for (const Shape& s : figure.shapes) {
        const float d = Distance(s, p);
        if (s.region == Region::Dress)
            cloth = std::min(cloth, d);
        else
            bare = std::min(bare, d);
    }
    // The neckline is at height 1.28 where z is 0 or less and dips to 1.22 at z = 0.14. A point at
    // height 1.25 gives +0.03 in the first place and -0.03 in the second.
    const float neckline = 1.28f - 0.06f * std::max(0.0f, p.z) / 0.14f - p.y;
    return std::min(bare - cloth, neckline);
}

glm::vec3 SkinColor(Kind kind, glm::vec3 p) {
    const glm::vec3 skin = SkinTone(kind);
    if (kind != Kind::Girl) return skin;
    float blush = 0.0f;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 cheek = headCentre + glm::vec3(side * 0.12f, -0.06f, 0.14f);
        const float d = glm::length(p - cheek) / 0.05f;
        // The blush is full at the cheek's centre and 0.37 of that 0.05 away, where the final mix
        // is 0.55 * 0.37 = 0.20. Taking the larger of the two cheeks keeps the weight at 1 or
        // below.
        blush = std::max(blush, std::exp(-d * d));
    }
    return glm::mix(skin, glm::vec3(0.98f, 0.58f, 0.6f), 0.55f * blush);
}

}  // namespace characters
