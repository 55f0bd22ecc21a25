/*
 * Describes a body as a list of ellipsoids and round cones and finds points on its surface. Eval
 * blends the shapes' signed distances, negative inside, into one value; Gradient differences that
 * value to get the outward direction; Project and March use both to move a point onto the surface.
 */
#include "tools/characters/Sdf.h"

#include <algorithm>
#include <cmath>

namespace characters {
namespace {

// Distances closer than `k` merge into a fillet, up to k/4 below the smaller: equal inputs with k
// = 0.04 give 0.01 less. The early return also avoids dividing by zero.
float SmoothMin(float a, float b, float k) {
    if (k <= 0.0f) return std::min(a, b);
    const float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// A bound of the ellipsoid's distance that is exact on the surface and smooth near it.
float EllipsoidDistance(glm::vec3 p, glm::vec3 r) {
    const float k0 = glm::length(p / r);
    const float k1 = glm::length(p / (r * r));
    // At the centre k1 is zero, so the nearest surface, one smallest radius away, is given
    // directly.
    return k1 > 1e-9f ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, std::min(r.y, r.z));
}

// A capsule whose radius runs from r1 at `a` to r2 at `b`.
float RoundConeDistance(glm::vec3 p, glm::vec3 a, glm::vec3 b, float r1, float r2) {
    const glm::vec3 ba = b - a;
    const float l2 = glm::dot(ba, ba);
    const float rr = r1 - r2;
    const float a2 = l2 - rr * rr;
    const float il2 = 1.0f / l2;
    const glm::vec3 pa = p - a;
    // y and z place the point along the axis; their signs help choose between the cap at `b`, the
    // cap at `a` and the slanted side.
    const float y = glm::dot(pa, ba);
    const float z = y - l2;
    const glm::vec3 xv = pa * l2 - ba * y;
    const float x2 = glm::dot(xv, xv);
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr > 0.0f ? 1.0f : -1.0f) * rr * rr * x2;
    if ((z > 0.0f ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
    if ((y > 0.0f ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

}  // namespace

Shape Ellipsoid(glm::vec3 centre, glm::vec3 radii, int joint, float blend, glm::vec3 color, Region region) {
    Shape s;
    s.kind = Shape::Kind::Ellipsoid;
    s.a = centre;
    s.radii = radii;
    s.joint = joint;
    s.blend = blend;
    s.color = color;
    s.region = region;
    return s;
}

Shape Cone(glm::vec3 a, float ra, glm::vec3 b, float rb, int joint, float blend, glm::vec3 color, Region region) {
    Shape s;
    s.kind = Shape::Kind::RoundCone;
    s.a = a;
    s.b = b;
    s.radii = {ra, rb, 0.0f};
    s.joint = joint;
    s.blend = blend;
    s.color = color;
    s.region = region;
    return s;
}

float Distance(const Shape& s, glm::vec3 p) {
    if (s.kind == Shape::Kind::Ellipsoid) return EllipsoidDistance(p - s.a, s.radii);
    return RoundConeDistance(p, s.a, s.b, s.radii.x, s.radii.y);
}

// Shapes join in list order, each with its own blend, so reordering can change the surface. An
// empty figure gives 1e9.
float Figure::Eval(glm::vec3 p) const {
    float d = 1e9f;
    for (const Shape& s : shapes) d = SmoothMin(d, Distance(s, p), s.blend);
    return d;
}

glm::vec3 Figure::Gradient(glm::vec3 p) const {
    constexpr float e = 0.0005f;
    const glm::vec3 g{Eval(p + glm::vec3(e, 0, 0)) - Eval(p - glm::vec3(e, 0, 0)),
                      Eval(p + glm::vec3(0, e, 0)) - Eval(p - glm::vec3(0, e, 0)),
                      Eval(p + glm::vec3(0, 0, e)) - Eval(p - glm::vec3(0, 0, e))};
    const float len = glm::length(g);
    return len > 1e-12f ? g / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Figure::Project(glm::vec3 p) const {
    for (int i = 0; i < 4; ++i) p -= Gradient(p) * Eval(p);
    return p;
}

// Gives back `p` itself when the line runs nearly along the surface or the search strays beyond
// 0.5.
glm::vec3 Figure::March(glm::vec3 p, glm::vec3 direction) const {
    // Newton along the line; the surfaces are smooth and the starting point is near them.
    float t = 0.0f;
    for (int i = 0; i < 12; ++i) {
        const glm::vec3 q = p + direction * t;
        const float f = Eval(q);
        const float slope = glm::dot(Gradient(q), direction);
        if (std::abs(slope) < 0.05f) return p;
        t -= f / slope;
        if (std::abs(t) > 0.5f) return p;
    }
    return p + direction * t;
}

}  // namespace characters
