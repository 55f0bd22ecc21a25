/*
 * Builds the two characters' own hair from primitives and hands out shared, read-only meshes. Hair
 * keeps one MeshPair for the process; the first call builds both characters' meshes through
 * BuildHair, and later calls only pick one.
 */
#include "content/models/CharacterMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/models/ModelParts.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;
using ModelParts::AddPart;
using ModelParts::Rgb;

namespace {

glm::vec4 HairColor(CharacterKind kind) { return kind == CharacterKind::Girl ? Rgb(120, 62, 30) : Rgb(25, 20, 20); }

Mesh BuildHair(CharacterKind kind) {
    const glm::vec4 hair = HairColor(kind);
    MeshBuilder b;
    if (kind == CharacterKind::Girl) {
        AddPart(b, Primitives::Sphere(0.172f, 16, 10), hair, {{0.0f, 0.03f, -0.025f}, {}, {1.0f, 0.95f, 1.0f}});
        // The ponytail hangs behind the head at z -0.19, tilted 20 degrees from upright.
        AddPart(b, Primitives::Capsule(0.06f, 0.34f, 10, 3), hair, {{0.0f, -0.05f, -0.19f}, {-20.0f, 0.0f, 0.0f}});
    } else {
        AddPart(b, Primitives::Sphere(0.166f, 16, 10), hair, {{0.0f, 0.045f, -0.02f}, {}, {1.0f, 0.7f, 1.0f}});
        // The topknot is squashed to 0.8 in height and drawn out to 1.3 from front to back.
        AddPart(b, Primitives::Sphere(0.06f, 10, 6), hair, {{0.0f, 0.17f, -0.03f}, {}, {1.0f, 0.8f, 1.3f}});
    }
    return b.Build(kind == CharacterKind::Girl ? "GirlHair" : "BoyHair");
}

// Both characters' versions of one mesh, built on first use. The meshes are read-only, so every
// scene shares them.
struct MeshPair {
    std::shared_ptr<const Mesh> girl;
    std::shared_ptr<const Mesh> boy;

    // Takes the build function as a parameter and runs it once per character, so neither pointer
    // is ever null.
    explicit MeshPair(Mesh (*build)(CharacterKind))
        : girl(std::make_shared<const Mesh>(build(CharacterKind::Girl))),
          boy(std::make_shared<const Mesh>(build(CharacterKind::Boy))) {}
    // The reference points into the pair, so it is valid only as long as the pair lives; Hair
    // copies it out of a static one.
    const std::shared_ptr<const Mesh>& Of(CharacterKind kind) const { return kind == CharacterKind::Girl ? girl : boy; }
};

}  // namespace

namespace CharacterMeshes {

std::shared_ptr<const Mesh> Hair(CharacterKind kind) {
    static const MeshPair hairs(BuildHair);
    return hairs.Of(kind);
}

}  // namespace CharacterMeshes
