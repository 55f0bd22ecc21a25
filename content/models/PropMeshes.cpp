/*
 * Builds the prop models in code from coloured primitives. Each private Build function adds its
 * parts to a MeshBuilder, in metres with y up, and returns the finished Mesh. The public functions
 * keep that result in a function-local static shared pointer, so the first call builds the mesh
 * and later calls hand out the same one. Callers share a single object, which is why it is const.
 */
#include "content/models/PropMeshes.h"

#include <utility>

#include "content/models/ModelParts.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;
using ModelParts::AddPart;
using ModelParts::Rgb;

namespace {

Mesh BuildBurger() {
    MeshBuilder b;
    const glm::vec4 bun = Rgb(222, 150, 64);
    // Parts are placed by their centre, so a layer's y is the height beneath it plus half its own
    // thickness. The lower bun spans 0 to 0.1, which puts the 0.08 thick layer above it at 0.14.
    AddPart(b, Primitives::Cylinder(0.28f, 0.1f, 16), bun, {{0.0f, 0.05f, 0.0f}});
    AddPart(b, Primitives::Cylinder(0.31f, 0.08f, 16), Rgb(110, 56, 30), {{0.0f, 0.14f, 0.0f}});
    // Turned by 45 degrees, the square reaches about 0.40 at its corners, past the 0.31 radius of
    // the layer below, so its tips stick out.
    AddPart(b, Primitives::Box({0.56f, 0.02f, 0.56f}), Rgb(250, 200, 40), {{0.0f, 0.19f, 0.0f}, {0.0f, 45.0f, 0.0f}});
    AddPart(b, Primitives::Cylinder(0.32f, 0.025f, 16), Rgb(90, 180, 60), {{0.0f, 0.21f, 0.0f}});
    AddPart(b, Primitives::Sphere(0.29f, 16, 8), bun, {{0.0f, 0.22f, 0.0f}, {}, {1.0f, 0.55f, 1.0f}});
    return b.Build("Burger");
}

Mesh BuildCucumber() {
    MeshBuilder b;
    // The 90 degree roll lays the upright capsule along x. Its centre height equals its radius, so
    // it just touches y = 0.
    AddPart(b, Primitives::Capsule(0.12f, 0.8f, 12, 3), Rgb(50, 130, 50), {{0.0f, 0.12f, 0.0f}, {0.0f, 0.0f, 90.0f}});
    // Pale ends where the cucumber was cut.
    const Mesh end = Primitives::Cylinder(0.09f, 0.01f, 10);
    AddPart(b, end, Rgb(190, 230, 150), {{-0.4f, 0.12f, 0.0f}, {0.0f, 0.0f, 90.0f}});
    AddPart(b, end, Rgb(190, 230, 150), {{0.4f, 0.12f, 0.0f}, {0.0f, 0.0f, 90.0f}});
    return b.Build("Cucumber");
}

Mesh BuildArena() {
    MeshBuilder b;
    const glm::vec4 clay = Rgb(214, 186, 130);
    AddPart(b, Primitives::Cylinder(3.5f, 0.4f, 32), clay, {{0.0f, 0.2f, 0.0f}});
    // A white ring line painted on the top, drawn as a thin disc under a slightly smaller one.
    AddPart(b, Primitives::Cylinder(3.0f, 0.01f, 32), Rgb(250, 250, 250), {{0.0f, 0.405f, 0.0f}});
    // The tops of the two discs lie at 0.41 and 0.415, far enough apart not to flicker. White
    // stays visible between radius 2.9 and 3.0.
    AddPart(b, Primitives::Cylinder(2.9f, 0.01f, 32), clay, {{0.0f, 0.41f, 0.0f}});
    return b.Build("Arena");
}

Mesh BuildCrate() {
    MeshBuilder b;
    AddPart(b, Primitives::Box(glm::vec3(1.2f)), Rgb(170, 112, 60), {});
    // Darker planks across the front and the back.
    const Mesh plank = Primitives::Box({1.22f, 0.12f, 1.22f});
    // 0.02 wider than the crate, so each plank stands 0.01 out from the sides instead of sharing
    // their plane.
    AddPart(b, plank, Rgb(120, 76, 40), {{0.0f, 0.35f, 0.0f}});
    AddPart(b, plank, Rgb(120, 76, 40), {{0.0f, -0.35f, 0.0f}});
    return b.Build("Crate");
}

Mesh BuildCratePiece() {
    MeshBuilder b;
    AddPart(b, Primitives::Box(glm::vec3(0.6f)), Rgb(170, 112, 60), {});
    return b.Build("CratePiece");
}

Mesh BuildSpectator() {
    MeshBuilder b;
    AddPart(b, Primitives::Capsule(0.22f, 1.2f, 10, 3), Rgb(90, 110, 170), {{0.0f, 0.6f, 0.0f}});
    AddPart(b, Primitives::Sphere(0.16f, 10, 6), Rgb(235, 195, 165), {{0.0f, 1.38f, 0.0f}});
    return b.Build("Spectator");
}

std::shared_ptr<const Mesh> Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace

namespace PropMeshes {

std::shared_ptr<const Mesh> Crate() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildCrate());
    return mesh;
}

std::shared_ptr<const Mesh> CratePiece() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildCratePiece());
    return mesh;
}

std::shared_ptr<const Mesh> Spectator() {
    static const std::shared_ptr<const Mesh> mesh = Shared(BuildSpectator());
    return mesh;
}

std::shared_ptr<const Mesh> Burger() {
    static const std::shared_ptr<const Mesh> mesh = std::make_shared<const Mesh>(BuildBurger());
    return mesh;
}

std::shared_ptr<const Mesh> Cucumber() {
    static const std::shared_ptr<const Mesh> mesh = std::make_shared<const Mesh>(BuildCucumber());
    return mesh;
}

std::shared_ptr<const Mesh> Arena() {
    static const std::shared_ptr<const Mesh> mesh = std::make_shared<const Mesh>(BuildArena());
    return mesh;
}

}  // namespace PropMeshes
