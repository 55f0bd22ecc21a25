/*
 * Builds the body, head and hair of the two characters from simple solids and hands out shared
 * meshes. The body stands with its feet near y = 0, while head and hair are modelled around the
 * centre of the head. LookOf supplies the colours and proportions that keep the three matching.
 * The body also carries a blend shape that swells it around the belly, computed from the finished
 * mesh.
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

struct Look {
    glm::vec4 skin;
    glm::vec4 hair;
    float girth;       // torso width factor
    float bellyBulge;  // how far the fat shape pushes the middle out, metres
};

Look LookOf(CharacterKind kind) {
    if (kind == CharacterKind::Girl) return {Rgb(247, 205, 180), Rgb(120, 62, 30), 1.0f, 0.17f};
    return {Rgb(228, 180, 146), Rgb(25, 20, 20), 1.15f, 0.21f};
}

// How much the fat shape inflates a point: strongest around the belly and hips, more in
// front than behind, fading out towards the chest and the knees.
float FatAmount(const glm::vec3& p, float bulge) {
    // Distance from the belly line in units of 0.3 m. At y = 0.95 the factor below is 1; at 0.65
    // or 1.25 it has dropped to 0.37.
    const float band = (p.y - 0.95f) / 0.3f;
    const float vertical = std::exp(-band * band);
    // Grows from 1 at z = 0, and the cap of 2 below takes hold from about z = 0.17; points behind
    // count as z = 0. At belly height the girl's shape therefore moves 0.17 * 2 * 0.6 = 0.2 m in
    // front and half of that behind.
    const float front = 1.0f + 1.5f * std::max(p.z, 0.0f) / 0.25f;
    return bulge * vertical * std::min(front, 2.0f) * 0.6f;
}

void AddLimbs(MeshBuilder& b, const Look& look) {
    const Mesh leg = Primitives::Capsule(0.085f, 0.8f, 12, 3);
    AddPart(b, leg, look.skin, {{-0.1f, 0.42f, 0.0f}});
    AddPart(b, leg, look.skin, {{0.1f, 0.42f, 0.0f}});
    const Mesh arm = Primitives::Capsule(0.06f, 0.62f, 10, 3);
    // Girth moves the arms out along with the chest: 0.29 for the girl, 0.33 for the boy.
    AddPart(b, arm, look.skin, {{-0.29f * look.girth, 1.1f, 0.0f}, {0.0f, 0.0f, -10.0f}});
    AddPart(b, arm, look.skin, {{0.29f * look.girth, 1.1f, 0.0f}, {0.0f, 0.0f, 10.0f}});
    AddPart(b, Primitives::Cylinder(0.065f, 0.16f, 10), look.skin, {{0.0f, 1.47f, 0.0f}});
}

// Submesh 0 is the skin, submesh 1 the clothes the dress material colours (white vertices, so
// the material shows as it is): the girl's dress from the chest to the skirt, the boy's shorts
// and belt.
void AddTorso(MeshBuilder& b, const Look& look, bool girl) {
    const glm::vec4 cloth(1.0f);
    const Mesh chest = Primitives::Capsule(0.19f, 0.62f, 16, 4);
    const ModelParts::Placement chestAt{{0.0f, 1.13f, 0.0f}, {}, {look.girth * 1.05f, 1.0f, 0.85f}};
    const Mesh belly = Primitives::Sphere(0.18f, 16, 10);
    const ModelParts::Placement bellyAt{{0.0f, 1.0f, 0.05f}, {}, {look.girth, 0.9f, 1.0f}};
    const Mesh hips = Primitives::Sphere(0.21f, 16, 10);
    const ModelParts::Placement hipsAt{{0.0f, 0.86f, 0.0f}, {}, {look.girth * 1.15f, 0.75f, 0.95f}};
    // Skin has to be added before the submesh changes. The girl's chest and belly are left out
    // here because her dress uses the very same solids, and two surfaces in one place would
    // flicker.
    if (!girl) {
        AddPart(b, chest, look.skin, chestAt);
        AddPart(b, belly, look.skin, bellyAt);
    }
    b.BeginSubMesh();
    if (girl) {
        AddPart(b, chest, cloth, chestAt);
        AddPart(b, belly, cloth, bellyAt);
        AddPart(b, hips, cloth, hipsAt);
        // The skirt around the hips.
        AddPart(b, Primitives::Cylinder(0.25f, 0.3f, 16), cloth, {{0.0f, 0.78f, 0.0f}, {}, {1.0f, 1.0f, 0.9f}});
    } else {
        AddPart(b, hips, cloth, hipsAt);
        // The legs of the shorts share the x of the skin legs and are 2 cm larger in radius, 0.105
        // against 0.085, so the skin stays inside.
        for (float side : {-1.0f, 1.0f})
            AddPart(b, Primitives::Cylinder(0.105f, 0.22f, 12), cloth, {{side * 0.1f, 0.72f, 0.0f}});
        // The sumo belt.
        AddPart(b, Primitives::Cylinder(0.245f, 0.16f, 16), cloth, {{0.0f, 0.84f, 0.0f}, {}, {look.girth, 1.0f, 0.9f}});
    }
}

Mesh BuildBody(CharacterKind kind) {
    const Look look = LookOf(kind);
    MeshBuilder b;
    // Limbs go first: they are skin, and after AddTorso they would land in the clothes submesh.
    AddLimbs(b, look);
    AddTorso(b, look, kind == CharacterKind::Girl);
    Mesh body = b.Build(kind == CharacterKind::Girl ? "GirlBody" : "BoyBody");
    const float bulge = look.bellyBulge;
    // Needs the finished mesh, since the shape is worked out from its points. It covers both
    // submeshes, so shorts and belt swell along with the skin.
    body.blendShapes.push_back(MeshBuilder::InflateShape(body, CharacterMeshes::fatShapeName,
                                                         [bulge](const glm::vec3& p) { return FatAmount(p, bulge); }));
    return body;
}

Mesh BuildHead(CharacterKind kind) {
    const Look look = LookOf(kind);
    MeshBuilder b;
    AddPart(b, Primitives::Sphere(0.16f, 16, 10), look.skin, {});
    const Mesh eye = Primitives::Sphere(0.025f, 6, 4);
    const glm::vec4 eyeColor = Rgb(30, 30, 40);
    // The eye centres lie about 0.156 from the middle, just inside the head's radius of 0.16, so
    // the eyes stay attached and stand out by some 2 cm.
    AddPart(b, eye, eyeColor, {{-0.055f, 0.02f, 0.145f}});
    AddPart(b, eye, eyeColor, {{0.055f, 0.02f, 0.145f}});
    AddPart(b, Primitives::Sphere(0.03f, 6, 4), Rgb(220, 90, 90), {{0.0f, -0.06f, 0.14f}, {}, {1.4f, 0.5f, 0.6f}});
    return b.Build(kind == CharacterKind::Girl ? "GirlHead" : "BoyHead");
}

Mesh BuildHair(CharacterKind kind) {
    const Look look = LookOf(kind);
    MeshBuilder b;
    if (kind == CharacterKind::Girl) {
        // The sphere is larger than the head but set back: its front reaches z = 0.147 and leaves
        // the face at 0.16 free, while its sides at 0.172 cover the head.
        AddPart(b, Primitives::Sphere(0.172f, 16, 10), look.hair, {{0.0f, 0.03f, -0.025f}, {}, {1.0f, 0.95f, 1.0f}});
        AddPart(b, Primitives::Capsule(0.06f, 0.34f, 10, 3), look.hair, {{0.0f, -0.05f, -0.19f}, {-20.0f, 0.0f, 0.0f}});
    } else {
        AddPart(b, Primitives::Sphere(0.166f, 16, 10), look.hair, {{0.0f, 0.045f, -0.02f}, {}, {1.0f, 0.7f, 1.0f}});
        AddPart(b, Primitives::Sphere(0.06f, 10, 6), look.hair, {{0.0f, 0.17f, -0.03f}, {}, {1.0f, 0.8f, 1.3f}});
    }
    return b.Build(kind == CharacterKind::Girl ? "GirlHair" : "BoyHair");
}

// Both characters' versions of one mesh, built on first use. The meshes are read-only, so every
// scene shares them.
struct MeshPair {
    std::shared_ptr<const Mesh> girl;
    std::shared_ptr<const Mesh> boy;

    // Builds both characters at once, so the first request for either one pays for the pair.
    explicit MeshPair(Mesh (*build)(CharacterKind))
        : girl(std::make_shared<const Mesh>(build(CharacterKind::Girl))),
          boy(std::make_shared<const Mesh>(build(CharacterKind::Boy))) {}
    const std::shared_ptr<const Mesh>& Of(CharacterKind kind) const { return kind == CharacterKind::Girl ? girl : boy; }
};

}  // namespace

namespace CharacterMeshes {

std::shared_ptr<const Mesh> Body(CharacterKind kind) {
    static const MeshPair bodies(BuildBody);
    return bodies.Of(kind);
}

std::shared_ptr<const Mesh> Head(CharacterKind kind) {
    static const MeshPair heads(BuildHead);
    return heads.Of(kind);
}

std::shared_ptr<const Mesh> Hair(CharacterKind kind) {
    static const MeshPair hairs(BuildHair);
    return hairs.Of(kind);
}

}  // namespace CharacterMeshes
