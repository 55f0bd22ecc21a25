/*
 * Composes foods, vegetables and walls of vegetables out of coloured primitives. The item
 * functions stack or lay parts in model space; Food and Veggie each build their whole set on the
 * first call and keep it in an array indexed by kind. VeggieWall works on demand instead:
 * BuildWall copies the mesh that Veggie returns into a grid, and the result is remembered by kind
 * and size. Callers share these objects, so the meshes are const.
 */
#include "content/models/PickupMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "content/models/ModelParts.h"
#include "content/models/PropMeshes.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;
using ModelParts::AddPart;
using ModelParts::Rgb;

namespace {

using SharedMesh = std::shared_ptr<const Mesh>;

SharedMesh Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

bool ValidKind(int kind) { return kind >= 0 && kind < PickupMeshes::kinds; }

// ---- Foods: discs stacked from y = 0 upwards --------------------------------------------------

// Adds a disc of `radius` and `height` on top of `top` and raises `top` past it.
void Layer(MeshBuilder& b, float& top, float radius, float height, glm::vec4 color) {
    // The cylinder is centred on its own origin, hence the half height: with `top` at 0.08 and a
    // height of 0.07, the centre goes to 0.115 and `top` moves on to 0.15.
    AddPart(b, Primitives::Cylinder(radius, height, 16), color, {{0.0f, top + height * 0.5f, 0.0f}});
    top += height;
}

// Squashes a whole sphere centred at `top`, so it rises `height` above that level and reaches just
// as far below it. `top` is passed by value and does not move; a dome is the last thing on a
// stack.
void Dome(MeshBuilder& b, float top, float radius, float height, glm::vec4 color) {
    AddPart(b, Primitives::Sphere(radius, 16, 8), color, {{0.0f, top, 0.0f}, {}, {1.0f, height / radius, 1.0f}});
}

Mesh DoubleCheeseburger() {
    MeshBuilder b;
    const glm::vec4 bun = Rgb(214, 140, 58);
    const glm::vec4 patty = Rgb(96, 50, 28);
    const glm::vec4 cheese = Rgb(252, 196, 30);
    float top = 0.0f;
    Layer(b, top, 0.28f, 0.08f, bun);
    Layer(b, top, 0.31f, 0.07f, patty);
    // The slice's half side of 0.29 stays inside the patty's radius of 0.31, but its corners reach
    // 0.41 and stick out. AddPart leaves `top` alone, so the slice's thickness is added by hand.
    // The second slice is turned differently so that the corners do not line up.
    AddPart(b, Primitives::Box({0.58f, 0.02f, 0.58f}), cheese, {{0.0f, top + 0.01f, 0.0f}, {0.0f, 30.0f, 0.0f}});
    top += 0.02f;
    Layer(b, top, 0.31f, 0.07f, patty);
    AddPart(b, Primitives::Box({0.58f, 0.02f, 0.58f}), cheese, {{0.0f, top + 0.01f, 0.0f}, {0.0f, 60.0f, 0.0f}});
    top += 0.02f;
    Dome(b, top, 0.29f, 0.15f, bun);
    return b.Build("DoubleCheeseburger");
}

Mesh ChickenBurger() {
    MeshBuilder b;
    const glm::vec4 bun = Rgb(240, 190, 110);
    float top = 0.0f;
    Layer(b, top, 0.28f, 0.08f, bun);
    Layer(b, top, 0.32f, 0.025f, Rgb(110, 200, 70));  // lettuce
    Layer(b, top, 0.30f, 0.09f, Rgb(230, 170, 70));   // breaded chicken
    Layer(b, top, 0.26f, 0.03f, Rgb(220, 40, 40));    // tomato
    Dome(b, top, 0.29f, 0.16f, bun);
    // Sesame seeds on the crown.
    const Mesh seed = Primitives::Sphere(0.018f, 6, 4);
    // Steps of 0.785, about a quarter of pi, carry the eight seeds once round the circle,
    // alternating between an inner and an outer ring.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.785f;
        const float r = i % 2 == 0 ? 0.12f : 0.2f;
        const float dropped = r * r / 0.29f * 0.45f;  // the dome falls away from the middle
        AddPart(b, seed, Rgb(250, 245, 225), {{r * std::cos(angle), top + 0.15f - dropped, r * std::sin(angle)}});
    }
    return b.Build("ChickenBurger");
}

Mesh PancakeStack() {
    MeshBuilder b;
    float top = 0.0f;
    // Each pancake is 5 mm smaller in radius than the one below, from 0.3 down to 0.285, which
    // leaves a visible step between them.
    for (int i = 0; i < 4; ++i) Layer(b, top, 0.3f - 0.005f * static_cast<float>(i), 0.05f, Rgb(235, 190, 120));
    Layer(b, top, 0.27f, 0.015f, Rgb(120, 60, 20));  // syrup
    AddPart(b, Primitives::Box({0.1f, 0.05f, 0.1f}), Rgb(255, 235, 120),
            {{0.0f, top + 0.025f, 0.0f}, {0.0f, 20.0f, 0.0f}});
    return b.Build("PancakeStack");
}

Mesh Macaron() {
    MeshBuilder b;
    const glm::vec4 shell = Rgb(245, 130, 170);
    // The lower dome reaches down to y = 0 and the upper one rises to 0.29. Between them the three
    // discs meet exactly at 0.11 and 0.18, so their centres and heights must change together.
    Dome(b, 0.1f, 0.3f, 0.1f, shell);
    AddPart(b, Primitives::Cylinder(0.3f, 0.02f, 16), shell, {{0.0f, 0.1f, 0.0f}});
    AddPart(b, Primitives::Cylinder(0.27f, 0.07f, 16), Rgb(255, 248, 240), {{0.0f, 0.145f, 0.0f}});
    AddPart(b, Primitives::Cylinder(0.3f, 0.02f, 16), shell, {{0.0f, 0.19f, 0.0f}});
    Dome(b, 0.19f, 0.3f, 0.1f, shell);
    return b.Build("Macaron");
}

// ---- Vegetables: lying along x ------------------------------------------------------------------

constexpr glm::vec3 kAlongX{0.0f, 0.0f, 90.0f};

Mesh Pickle() {
    MeshBuilder b;
    const glm::vec4 skin = Rgb(120, 140, 40);
    // Primitives stand along y, and kAlongX tips them over onto x. The centre's height equals the
    // radius, so the body rests on y = 0; the other vegetables here follow the same rule.
    AddPart(b, Primitives::Capsule(0.15f, 0.6f, 12, 3), skin, {{0.0f, 0.15f, 0.0f}, kAlongX});
    // Warts along the top and the sides.
    const Mesh wart = Primitives::Sphere(0.03f, 6, 4);
    for (int i = 0; i < 5; ++i) {
        // Top warts sit at x = -0.2 to 0.2, and the side ones are shifted by half a step. Their
        // centres lie just inside or near the skin, so only part of each wart shows.
        const float x = -0.2f + 0.1f * static_cast<float>(i);
        AddPart(b, wart, Rgb(150, 170, 60), {{x, 0.29f, 0.0f}});
        AddPart(b, wart, Rgb(150, 170, 60), {{x + 0.05f, 0.16f, 0.14f}});
        AddPart(b, wart, Rgb(150, 170, 60), {{x + 0.05f, 0.16f, -0.14f}});
    }
    return b.Build("Pickle");
}

Mesh Zucchini() {
    MeshBuilder b;
    AddPart(b, Primitives::Capsule(0.11f, 0.82f, 12, 3), Rgb(30, 85, 35), {{0.0f, 0.11f, 0.0f}, kAlongX});
    // The body ends at x = 0.41 and the stem starts at 0.40, so the two overlap slightly instead
    // of leaving a crack.
    AddPart(b, Primitives::Cylinder(0.04f, 0.1f, 8), Rgb(120, 100, 50), {{0.45f, 0.11f, 0.0f}, kAlongX});
    return b.Build("Zucchini");
}

Mesh CucumberSlices() {
    MeshBuilder b;
    const Mesh rind = Primitives::Cylinder(0.14f, 0.1f, 14);
    // Flesh and seeds are each 2 mm longer than the layer around them, so their end faces stand 1
    // mm proud. With equal lengths the faces would share a plane and flicker.
    const Mesh flesh = Primitives::Cylinder(0.12f, 0.102f, 14);
    const Mesh seeds = Primitives::Cylinder(0.05f, 0.104f, 10);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at{-0.3f + 0.2f * static_cast<float>(i), 0.14f, 0.0f};
        AddPart(b, rind, Rgb(40, 120, 45), {at, kAlongX});
        AddPart(b, flesh, Rgb(200, 235, 160), {at, kAlongX});
        AddPart(b, seeds, Rgb(235, 245, 200), {at, kAlongX});
    }
    return b.Build("CucumberSlices");
}

Mesh StripedCucumber() {
    MeshBuilder b;
    AddPart(b, Primitives::Capsule(0.12f, 0.8f, 12, 3), Rgb(140, 200, 90), {{0.0f, 0.12f, 0.0f}, kAlongX});
    // The radius is 5 mm larger than the body's, which keeps the bands visible. The outermost ones
    // end at x = 0.27, just within the straight part of the capsule, which ends at 0.28.
    const Mesh band = Primitives::Cylinder(0.125f, 0.06f, 12);
    for (int i = 0; i < 5; ++i)
        AddPart(b, band, Rgb(40, 110, 40), {{-0.24f + 0.12f * static_cast<float>(i), 0.12f, 0.0f}, kAlongX});
    return b.Build("StripedCucumber");
}

// ---- Walls ----------------------------------------------------------------------------------------

constexpr float kVeggieLength = 0.8f;
// A nominal row pitch used for all kinds; the wall's row count and stretch come from it and not
// from the mesh's real height.
constexpr float kRowHeight = 0.24f;

// `kind` must be valid, since the mesh is dereferenced without a check; VeggieWall tests it first.
Mesh BuildWall(int kind, glm::vec2 size) {
    const SharedMesh veggie = PickupMeshes::Veggie(kind);
    MeshBuilder b;
    // A wall of 2 by 1 m gets 4 rows of 2 pieces, stretched by 1.25 along x and about 1.04 along
    // y. At least one row and one piece are kept, so a wall smaller than a single piece shrinks it
    // instead of dividing by zero.
    const int rows = std::max(1, static_cast<int>(std::floor(size.y / kRowHeight)));
    const int perRow = std::max(1, static_cast<int>(std::floor(size.x / kVeggieLength)));
    // Stretch the pieces a little so the rows fill the wall exactly.
    const glm::vec3 stretch{size.x / (static_cast<float>(perRow) * kVeggieLength),
                            size.y / (static_cast<float>(rows) * kRowHeight), 1.0f};
    const float pieceWidth = size.x / static_cast<float>(perRow);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < perRow; ++i) {
            // Centres each piece in its own cell: in the 2 m wall they go to -0.5 and 0.5. The row
            // height below needs no half step, because the vegetables rest on their origin.
            const float x = -size.x * 0.5f + pieceWidth * (static_cast<float>(i) + 0.5f);
            const float y = static_cast<float>(row) * kRowHeight * stretch.y;
            // Alternate rows turn round so the wall does not look printed.
            const glm::vec3 turn{0.0f, row % 2 == 0 ? 0.0f : 180.0f, 0.0f};
            // Appends directly rather than through AddPart, which would paint the whole vegetable
            // in one colour.
            b.Append(*veggie, ModelParts::MatrixOf({{x, y, 0.0f}, turn, stretch}));
        }
    }
    return b.Build("VeggieWall" + std::to_string(kind));
}

}  // namespace

namespace PickupMeshes {

SharedMesh Food(int kind) {
    // The position in this list is the kind. If `kinds` grows without a new entry here, the extra
    // slots hold null.
    static const std::array<SharedMesh, kinds> meshes{PropMeshes::Burger(), Shared(DoubleCheeseburger()),
                                                      Shared(ChickenBurger()), Shared(PancakeStack()),
                                                      Shared(Macaron())};
    return ValidKind(kind) ? meshes[static_cast<std::size_t>(kind)] : nullptr;
}

SharedMesh Veggie(int kind) {
    static const std::array<SharedMesh, kinds> meshes{PropMeshes::Cucumber(), Shared(Pickle()), Shared(Zucchini()),
                                                      Shared(CucumberSlices()), Shared(StripedCucumber())};
    return ValidKind(kind) ? meshes[static_cast<std::size_t>(kind)] : nullptr;
}

SharedMesh VeggieWall(int kind, glm::vec2 size) {
    // Turns bad kinds away before the map is touched, so they leave no entry behind.
    if (!ValidKind(kind)) return nullptr;
    // Keyed by centimetres: level files give sizes to that precision at most.
    const auto key = std::make_tuple(kind, std::lround(size.x * 100.0f), std::lround(size.y * 100.0f));
    static std::map<std::tuple<int, long, long>, SharedMesh> walls;
    // A new key creates a null entry, which the next line fills. Sizes that round to the same
    // centimetre, such as 2.0 and 2.004, share the wall built for whichever came first. The
    // reference stays good during the build, as BuildWall does not touch this map.
    SharedMesh& mesh = walls[key];
    if (!mesh) mesh = Shared(BuildWall(kind, size));
    return mesh;
}

}  // namespace PickupMeshes
