/*
 * Builds the obstacle shapes from primitives and hand-made triangles, painting the composed ones
 * through vertex colours. The builder functions lay out parts in model space, and each public
 * function keeps its result in a local static, so a mesh is built on the first call and later
 * calls hand out the same object. Since callers share it, the mesh is const, and a size or tint
 * that differs between obstacles has to come from the object's transform or material.
 */
#include "content/models/ObstacleMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;

namespace {

// Channels run from 0 to 255 and are not clamped: (245, 140, 40) becomes about (0.96, 0.55, 0.16),
// with alpha fixed at 1.
glm::vec4 Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

std::shared_ptr<const Mesh> Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

// Applies `turn` about the part's own origin first and moves the result to `at` afterwards. `turn`
// may carry an offset of its own, as the fan's blades do. The colour is set before the append so
// that it reaches this part's vertices.
void AddPart(MeshBuilder& b, const Mesh& part, const glm::vec4& color, const glm::vec3& at,
             const glm::mat4& turn = glm::mat4(1.0f)) {
    b.SetColor(color);
    b.Append(part, glm::translate(glm::mat4(1.0f), at) * turn);
}

Mesh BuildRamp() {
    // A wedge: flat bottom, sloping top rising towards +z, upright back face.
    MeshBuilder b;
    b.SetColor(Rgb(245, 140, 40));
    // The slope climbs along (0, 1, 1), so (0, 1, -1) stands at right angles to it, pointing up
    // and back towards the foot.
    const glm::vec3 slopeNormal = glm::normalize(glm::vec3(0.0f, 1.0f, -1.0f));
    // Corners must run counter-clockwise as seen from outside, so that the winding agrees with
    // `n`. Each face adds its own vertices: a shared vertex holds one normal, and the wedge's
    // edges would shade as if rounded.
    auto quad = [&b](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 n) {
        const auto a = b.AddVertex(p0, n, {0, 0}), c = b.AddVertex(p1, n, {1, 0});
        const auto d = b.AddVertex(p2, n, {1, 1}), e = b.AddVertex(p3, n, {0, 1});
        b.AddTriangle(a, c, d);
        b.AddTriangle(a, d, e);
    };
    const float h = 0.5f;
    quad({h, 0, -h}, {-h, 0, -h}, {-h, 1, h}, {h, 1, h}, slopeNormal);  // slope
    quad({-h, 0, h}, {h, 0, h}, {h, 1, h}, {-h, 1, h}, {0, 0, 1});      // back
    quad({-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}, {0, -1, 0});   // bottom
    auto tri = [&b](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 n) {
        // C++ leaves the order of these three AddVertex calls open, so the indices may differ
        // between compilers. Each index still lands in its own argument, so the winding holds.
        b.AddTriangle(b.AddVertex(p0, n, {0, 0}), b.AddVertex(p1, n, {1, 0}), b.AddVertex(p2, n, {1, 1}));
    };
    tri({h, 0, -h}, {h, 1, h}, {h, 0, h}, {1, 0, 0});
    tri({-h, 0, -h}, {-h, 0, h}, {-h, 1, h}, {-1, 0, 0});
    return b.Build("Ramp");
}

// Three chevrons pointing up the ramp's slope, lying just above it: the pad's "jump here" mark.
Mesh BuildRampArrows() {
    MeshBuilder b;
    b.SetColor(Rgb(255, 248, 200));
    const glm::vec3 slopeNormal = glm::normalize(glm::vec3(0.0f, 1.0f, -1.0f));
    // A point of the slope: x across, t from its foot (0) to its top (1), lifted off the face.
    const auto on = [&](float x, float t) { return glm::vec3(x, t, t - 0.5f) + slopeNormal * 0.01f; };
    // `width` is half the bar's extent along t, so 0.045 gives a band of 0.09. The ends must run
    // from smaller to larger x, because the triangle order below faces away from the slope only
    // then.
    const auto bar = [&](float x0, float t0, float x1, float t1, float width) {
        const glm::vec3 a = on(x0, t0 - width), c = on(x1, t1 - width), d = on(x1, t1 + width), e = on(x0, t0 + width);
        const auto ia = b.AddVertex(a, slopeNormal, {0, 0}), ic = b.AddVertex(c, slopeNormal, {1, 0});
        const auto id = b.AddVertex(d, slopeNormal, {1, 1}), ie = b.AddVertex(e, slopeNormal, {0, 1});
        b.AddTriangle(ia, id, ic);
        b.AddTriangle(ia, ie, id);
    };
    // The first chevron climbs from t = 0.17 at its outer ends to 0.35 at its tip. Its two bars
    // share an edge at x = 0, so they join without a gap, and the last tip ends at 0.895, still on
    // the slope.
    for (const float tip : {0.35f, 0.6f, 0.85f}) {
        bar(-0.3f, tip - 0.18f, 0.0f, tip, 0.045f);
        bar(0.0f, tip, 0.3f, tip - 0.18f, 0.045f);
    }
    return b.Build("RampArrows");
}

// The parts meet end to end: base from 0 to 0.3, column to 0.8, cap to 1. A change to one height
// means moving the parts above it.
Mesh BuildSpringPad() {
    MeshBuilder b;
    AddPart(b, Primitives::Cylinder(0.5f, 0.3f, 20), Rgb(70, 70, 80), {0.0f, 0.15f, 0.0f});
    AddPart(b, Primitives::Cylinder(0.3f, 0.5f, 16), Rgb(200, 200, 210), {0.0f, 0.55f, 0.0f});
    AddPart(b, Primitives::Cylinder(0.48f, 0.2f, 20), Rgb(240, 90, 60), {0.0f, 0.9f, 0.0f});
    return b.Build("SpringPad");
}

// With a height of 1, the object's y scale is the platform's thickness in metres.
Mesh BuildDisc() {
    MeshBuilder b;
    AddPart(b, Primitives::Cylinder(0.5f, 1.0f, 32), Rgb(230, 210, 80), glm::vec3(0.0f));
    return b.Build("Disc");
}

// Each post is centred at 0.47 and reaches 0.03 further out, which puts the outer faces at 0.5 and
// makes the frame exactly 1 m wide.
Mesh BuildPoleFrame() {
    MeshBuilder b;
    const glm::vec4 metal = Rgb(180, 185, 195);
    AddPart(b, Primitives::Box({0.06f, 1.0f, 0.06f}), metal, {-0.47f, 0.5f, 0.0f});
    AddPart(b, Primitives::Box({0.06f, 1.0f, 0.06f}), metal, {0.47f, 0.5f, 0.0f});
    AddPart(b, Primitives::Box({1.0f, 0.05f, 0.05f}), Rgb(230, 60, 60), {0.0f, 0.97f, 0.0f});
    return b.Build("PoleFrame");
}

Mesh BuildFan() {
    MeshBuilder b;
    AddPart(b, Primitives::Box({0.3f, 0.5f, 0.3f}), Rgb(90, 90, 100), {0.0f, 0.25f, 0.0f});
    // The housing faces along x: a drum turned onto its side.
    const glm::mat4 sideways = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    // A radius of 0.45 around y = 0.95 puts the drum's lowest point at 0.5, the top of the stand.
    AddPart(b, Primitives::Cylinder(0.45f, 0.25f, 24), Rgb(120, 170, 220), {0.0f, 0.95f, 0.0f}, sideways);
    for (int blade = 0; blade < 3; ++blade) {
        const glm::mat4 turn =
            glm::rotate(glm::mat4(1.0f), glm::radians(120.0f * static_cast<float>(blade)), glm::vec3(1.0f, 0.0f, 0.0f));
        // The blade is first pushed out by half its length, so its inner end sits on the axis, and
        // then turned by 0, 120 or 240 degrees. At x = 0.14 its back touches the drum's face at
        // 0.125.
        AddPart(b, Primitives::Box({0.03f, 0.38f, 0.1f}), Rgb(240, 240, 245), {0.14f, 0.95f, 0.0f},
                turn * glm::translate(glm::mat4(1.0f), {0.0f, 0.19f, 0.0f}));
    }
    return b.Build("Fan");
}

Mesh BuildShards() {
    // A fixed scatter, so every broken pane looks alike and the mesh stays deterministic.
    const glm::vec3 shards[] = {{-0.3f, 0.3f, 0.02f},     {0.05f, 0.35f, -0.03f},   {0.32f, 0.25f, 0.04f},
                                {-0.25f, -0.05f, -0.02f}, {0.1f, 0.0f, 0.05f},      {0.35f, -0.1f, -0.04f},
                                {-0.35f, -0.35f, 0.03f},  {-0.02f, -0.32f, -0.05f}, {0.28f, -0.38f, 0.02f}};
    MeshBuilder b;
    // Each shard turns 37 degrees further than the one before, from 10 up to 306, so no two of
    // them lie at the same angle.
    float tilt = 10.0f;
    for (const glm::vec3& at : shards) {
        const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(tilt), glm::normalize(glm::vec3(1, 2, 0.5f)));
        AddPart(b, Primitives::Box({0.2f, 0.22f, 0.02f}), {0.75f, 0.9f, 1.0f, 0.5f}, at, turn);
        tilt += 37.0f;
    }
    return b.Build("Shards");
}

// Legs span 0 to 0.8, the body 0.75 to 1.45 and the head 1.42 to 1.74. The small overlaps close
// the joints, so moving one part can open a gap.
Mesh BuildWalker() {
    MeshBuilder b;
    AddPart(b, Primitives::Capsule(0.12f, 0.8f, 8, 2), Rgb(60, 60, 80), {-0.1f, 0.4f, 0.0f});
    AddPart(b, Primitives::Capsule(0.12f, 0.8f, 8, 2), Rgb(60, 60, 80), {0.1f, 0.4f, 0.0f});
    AddPart(b, Primitives::Capsule(0.25f, 0.7f, 10, 3), Rgb(200, 70, 70), {0.0f, 1.1f, 0.0f});
    AddPart(b, Primitives::Sphere(0.16f, 10, 6), Rgb(235, 195, 165), {0.0f, 1.58f, 0.0f});
    return b.Build("Walker");
}

}  // namespace

namespace ObstacleMeshes {

// C++ initialises a local static once, even when several threads make the first call together. The
// functions below rely on the same rule.
std::shared_ptr<const Mesh> UnitBox() {
    static const std::shared_ptr<const Mesh> mesh = Shared(Primitives::Box(glm::vec3(1.0f)));
    return mesh;
}

std::shared_ptr<const Mesh> Ramp() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildRamp());
    return mesh;
}

// Lies on the slope only when drawn with the same transform as the ramp; the small lift off the
// face scales along with it.
std::shared_ptr<const Mesh> RampArrows() {
    static const std::shared_ptr<const Mesh> mesh = std::make_shared<const Mesh>(BuildRampArrows());
    return mesh;
}

std::shared_ptr<const Mesh> GroundGlow() {
    static const std::shared_ptr<const Mesh> mesh = std::make_shared<const Mesh>(Primitives::Plane(1.0f, 1.0f));
    return mesh;
}

std::shared_ptr<const Mesh> SpringPad() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildSpringPad());
    return mesh;
}

std::shared_ptr<const Mesh> Disc() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildDisc());
    return mesh;
}

std::shared_ptr<const Mesh> PoleFrame() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildPoleFrame());
    return mesh;
}

std::shared_ptr<const Mesh> Fan() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildFan());
    return mesh;
}

std::shared_ptr<const Mesh> Shards() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildShards());
    return mesh;
}

std::shared_ptr<const Mesh> Walker() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildWalker());
    return mesh;
}

}  // namespace ObstacleMeshes
