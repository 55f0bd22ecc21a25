/*
 * Builds the face as a mesh of small half-ellipsoids standing out of the head. FaceParts lists the
 * parts for a kind and an expression, with MoodOf supplying how the expression differs from rest.
 * BuildFace drops each part onto the head's surface and adds its grid of vertices and triangles.
 * An expression moves and resizes parts but does not add or drop any, so with the same kind,
 * segments and plain setting the vertices match one to one between expressions.
 */
#include "tools/characters/Face.h"

#include <cmath>

#include "tools/characters/Body.h"

namespace characters {
namespace {

constexpr glm::vec3 kEyeWhite{0.98f, 0.98f, 0.98f};
constexpr glm::vec3 kPupil{0.05f, 0.04f, 0.05f};
constexpr glm::vec3 kLash{0.12f, 0.07f, 0.06f};

struct Mood {
    float eyeOpen = 1.0f;   // share of the eye's height left open
    float browLift = 0.0f;  // metres
    float browRoll = 0.0f;  // degrees, inner ends up when positive
    glm::vec2 mouthSize{1.0f};
    float mouthBend = 0.0f;
};

Mood MoodOf(Expression e) {
    switch (e) {
        case Expression::Rest:
            return {1.0f, 0.0f, 0.0f, {1.0f, 1.0f}, 0.0f};
        case Expression::Blink:
            return {0.1f, -0.004f, 0.0f, {1.0f, 1.0f}, 0.0f};
        case Expression::Smile:
            return {0.75f, 0.008f, 0.0f, {1.3f, 2.2f}, 1.2f};
        case Expression::Effort:
            return {0.55f, -0.012f, -22.0f, {1.3f, 0.6f}, -0.5f};
        case Expression::Hurt:
            return {0.45f, 0.006f, 24.0f, {0.8f, 2.4f}, -1.0f};
        case Expression::KnockedOut:
            return {0.08f, 0.012f, 10.0f, {0.7f, 2.8f}, 0.0f};
    }
    // Reached for a value outside the listed expressions; the default Mood has the same values as
    // Rest.
    return {};
}

}  // namespace

std::vector<FacePart> FaceParts(Kind kind, Expression expression, bool plain) {
    const bool girl = kind == Kind::Girl;
    const Mood m = MoodOf(expression);
    const Mood rest = MoodOf(Expression::Rest);
    std::vector<FacePart> parts;
    const glm::vec3 iris = girl ? glm::vec3(0.36f, 0.22f, 0.14f) : glm::vec3(0.2f, 0.26f, 0.4f);
    const glm::vec3 brow = girl ? glm::vec3(0.4f, 0.22f, 0.12f) : glm::vec3(0.12f, 0.09f, 0.08f);
    for (float side : {1.0f, -1.0f}) {
        const float x = side * 0.08f;
        // An eye closes towards its lower lid.
        const float open = m.eyeOpen;
        const float eyeH = 0.06f;
        // Sizes are half-extents. At Blink the half-height is 0.006 and the centre drops 0.9 *
        // 0.06 * 0.6 = 0.032, so the upper edge falls by 0.086 while the lower edge rises by just
        // 0.022.
        const float drop = (1.0f - open) * eyeH * 0.6f;
        parts.push_back({{x, -0.025f - drop}, {0.048f, eyeH * open}, 0.012f, 0.0f, 0.0f, 0.0f, kEyeWhite});
        if (!plain) parts.push_back({{x, -0.031f - drop}, {0.036f, 0.046f * open}, 0.008f, 0.004f, 0.0f, 0.0f, iris});
        // Depth plus lift orders the layers: the white's front stands 0.012 off the skin, the
        // pupil's 0.013 and the highlight's 0.014.
        parts.push_back({{x, -0.031f - drop}, {0.021f, 0.027f * open}, 0.006f, 0.007f, 0.0f, 0.0f, kPupil});
        // An eye half shut or more shrinks the highlight to a twentieth instead of leaving it out,
        // which keeps the vertex count the same. The 0.014 offset is not mirrored, so both eyes
        // catch the light on the same side.
        if (!plain)
            parts.push_back({{x + 0.014f, -0.009f - drop * 1.4f},
                             glm::vec2(0.011f) * (open > 0.5f ? 1.0f : 0.05f),
                             0.004f,
                             0.01f,
                             0.0f,
                             0.0f,
                             kEyeWhite});
        // The inner end of each brow points at the nose: positive roll lifts it.
        const float roll = side * -(m.browRoll - rest.browRoll) + side * -8.0f;
        // Hurt rolls the brow at +x by -24 - 8 = -32 degrees and the other by +32, raising both
        // inner ends. The bend of -0.6 lowers a brow's ends, which arches it.
        parts.push_back({{side * 0.085f, 0.062f + m.browLift},
                         girl ? glm::vec2(0.036f, 0.008f) : glm::vec2(0.042f, 0.013f),
                         0.007f,
                         0.0f,
                         -0.6f,
                         roll,
                         brow});
        if (girl && !plain)
            for (int lash = 0; lash < 2; ++lash) {
                const float ang = lash == 0 ? 30.0f : 55.0f;
                // The lashes follow the upper lid down: a blink lowers them by 0.9 * 0.06 * 1.4 =
                // 0.076.
                parts.push_back({{side * (0.08f + 0.04f + 0.008f * float(lash)),
                                  0.017f - 0.014f * float(lash) - (1.0f - open) * eyeH * 1.4f},
                                 {0.014f, 0.004f},
                                 0.004f,
                                 0.002f,
                                 0.0f,
                                 side * ang,
                                 kLash});
            }
    }
    const glm::vec3 lips = girl ? glm::vec3(0.9f, 0.26f, 0.36f) : glm::vec3(0.5f, 0.2f, 0.18f);
    const glm::vec2 mouth = girl ? glm::vec2(0.03f, 0.009f) : glm::vec2(0.028f, 0.007f);
    // A positive bend raises the corners: Smile gives 0.3 + 1.2 = 1.5, while Hurt gives 0.3 - 1.0
    // = -0.7 and pulls them down.
    parts.push_back({{0.0f, -0.115f}, mouth * m.mouthSize, 0.008f, 0.0f, 0.3f + m.mouthBend, 0.0f, lips});
    return parts;
}

FaceMesh BuildFace(Kind kind, Expression expression, const Figure& head, int segments, bool plain) {
    FaceMesh out;
    // With segments = 12 there are 8 rings and 6 steps around, so 9 * 7 = 63 vertices per part.
    const int rings = std::max(4, segments * 2 / 3);
    // Only the half of each part that stands out of the skin is built: the other half lies
    // inside the head, where nothing sees it.
    const int around = std::max(2, segments / 2);
    for (const FacePart& part : FaceParts(kind, expression, plain)) {
        const glm::vec3 start = headCentre + glm::vec3(part.at.x, part.at.y, 0.3f);
        // The ray starts in front of the face and runs straight back, so x and y alone place a
        // part and the head's surface decides its depth.
        const glm::vec3 anchor = head.March(start, {0.0f, 0.0f, -1.0f});
        const glm::vec3 n = head.Gradient(anchor);
        // n must be of unit length, since yAxis is not normalized, and must not point straight up
        // or down, where this cross product is zero.
        const glm::vec3 xAxis = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), n));
        const glm::vec3 yAxis = glm::cross(n, xAxis);
        const float roll = glm::radians(part.rollDegrees);
        const float c = std::cos(roll), s = std::sin(roll);
        const auto first = static_cast<std::uint32_t>(out.positions.size());
        const glm::vec3 centre = anchor + n * part.lift;
        for (int r = 0; r <= rings; ++r) {
            const float theta = float(M_PI) * float(r) / float(rings);
            for (int k = 0; k <= around; ++k) {
                const float phi = float(M_PI) * float(k) / float(around);
                const glm::vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
                float lx = unit.x * part.size.x, ly = unit.y * part.size.y;
                // unit.x squared is 0 in the middle and 1 at both ends, so the bend shifts the
                // ends and leaves the middle in place. Bending before the roll makes the curve
                // tilt with the part.
                ly += part.bend * unit.x * unit.x * part.size.y;
                const float rx = lx * c - ly * s, ry = lx * s + ly * c;
                const float lz = unit.z * part.depth;
                out.positions.push_back(centre + xAxis * rx + yAxis * ry + n * lz);
                out.normals.push_back(glm::normalize(xAxis * (unit.x / part.size.x) + yAxis * (unit.y / part.size.y) +
                                                     n * (unit.z / part.depth)));
                out.colors.push_back(part.color);
                out.anchors.push_back(anchor);
            }
        }
        const auto row = std::uint32_t(around + 1);
        for (int r = 0; r < rings; ++r)
            for (int k = 0; k < around; ++k) {
                // a and b are neighbours on one ring, d and e the vertices below them on the next.
                // With 6 steps around, row is 7, so r = 1 and k = 2 give first + 9, 10, 16 and 17.
                const std::uint32_t a = first + std::uint32_t(r) * row + std::uint32_t(k), b = a + 1, d = a + row,
                                    e = d + 1;
                const std::uint32_t tris[2][3] = {{a, d, b}, {b, d, e}};
                for (const auto& t : tris) {
                    if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
                    out.indices.insert(out.indices.end(), {t[0], t[1], t[2]});
                }
            }
        // Each triangle faces away from its part's centre.
        for (std::size_t t = 0; t + 2 < out.indices.size(); t += 3) {
            // Triangles of earlier parts were turned by their own centres; testing them against
            // this one could flip them inwards.
            if (out.indices[t] < first) continue;
            const glm::vec3 a = out.positions[out.indices[t]], b = out.positions[out.indices[t + 1]],
                            cc = out.positions[out.indices[t + 2]];
            if (glm::dot(glm::cross(b - a, cc - a), (a + b + cc) / 3.0f - centre) < 0.0f)
                std::swap(out.indices[t + 1], out.indices[t + 2]);
        }
    }
    return out;
}

}  // namespace characters
