/*
 * Builds the meshes of worn hats, glasses and shoes out of primitive solids, each placed by an
 * offset, a rotation in degrees and a scale. The public functions pass a look and its build
 * function to Cached, which returns the shared mesh kept under the look's name or builds it on
 * first use. Each builder switches on the look's shape, and a shape without a case of its own
 * takes the default one. Colours go into the vertices, except for the lenses, which form a second
 * submesh tinted by their material.
 */
#include <cmath>
#include <map>
#include <string>

#include "content/models/ModelParts.h"
#include "content/models/OutfitMeshes.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;
using ModelParts::AddPart;
using ModelParts::Rgb;
using namespace OutfitCatalog;

namespace {

// Each look is built once and shared; names are unique across the catalog.
template <typename Look>
std::shared_ptr<const Mesh> Cached(const Look& look, const char* kind, void (*build)(MeshBuilder&, const Look&)) {
    // Each look type instantiates its own map. The key is the name alone, so a second look with
    // the same kind and name would get the first one's mesh, whatever its shape or colours.
    static std::map<std::string, std::shared_ptr<const Mesh>> built;
    const std::string name = std::string(kind) + look.name;
    // The lookup inserts a null pointer for a new name and the reference lets the build fill it in
    // place. If the build throws, the entry stays null and the next call tries again.
    auto& mesh = built[name];
    if (!mesh) {
        MeshBuilder b;
        build(b, look);
        mesh = std::make_shared<const Mesh>(b.Build(name));
    }
    return mesh;
}

void BuildHat(MeshBuilder& b, const HatLook& look) {
    const glm::vec4 m = look.main, a = look.accent;
    switch (look.shape) {
        case HatShape::Cap:
            // The 0.62 scale flattens the sphere to about 0.11 m high above its centre, so the
            // dome ends near y 0.18, where the button sits.
            AddPart(b, Primitives::Sphere(0.178f, 16, 10), m, {{0.0f, 0.07f, -0.01f}, {}, {1.0f, 0.62f, 1.0f}});
            AddPart(b, Primitives::Box({0.22f, 0.02f, 0.14f}), m, {{0.0f, 0.07f, 0.18f}, {-8.0f, 0.0f, 0.0f}});
            AddPart(b, Primitives::Sphere(0.025f, 8, 5), a, {{0.0f, 0.185f, -0.01f}});
            break;
        case HatShape::TopHat:
            AddPart(b, Primitives::Cylinder(0.22f, 0.02f, 20), m, {{0.0f, 0.13f, 0.0f}});
            AddPart(b, Primitives::Cylinder(0.125f, 0.26f, 16), m, {{0.0f, 0.27f, 0.0f}});
            // The band's radius is 3 mm larger than the crown's, 0.128 against 0.125; at the same
            // radius the two surfaces would coincide and flicker. The other hats' bands keep a
            // similar margin.
            AddPart(b, Primitives::Cylinder(0.128f, 0.045f, 16), a, {{0.0f, 0.165f, 0.0f}});
            break;
        case HatShape::Beanie:
            AddPart(b, Primitives::Sphere(0.18f, 16, 10), m, {{0.0f, 0.06f, -0.01f}, {}, {1.0f, 0.82f, 1.0f}});
            AddPart(b, Primitives::Cylinder(0.183f, 0.05f, 16), a, {{0.0f, 0.05f, -0.01f}});
            AddPart(b, Primitives::Sphere(0.05f, 10, 6), a, {{0.0f, 0.22f, -0.01f}});
            break;
        case HatShape::Cowboy:
            AddPart(b, Primitives::Cylinder(0.3f, 0.02f, 20), m, {{0.0f, 0.12f, 0.0f}, {}, {1.0f, 1.0f, 0.85f}});
            AddPart(b, Primitives::Cylinder(0.13f, 0.15f, 16), m, {{0.0f, 0.2f, 0.0f}, {}, {1.0f, 1.0f, 0.9f}});
            AddPart(b, Primitives::Cylinder(0.133f, 0.03f, 16), a, {{0.0f, 0.145f, 0.0f}, {}, {1.0f, 1.0f, 0.9f}});
            break;
        case HatShape::Crown:
            AddPart(b, Primitives::Cylinder(0.13f, 0.08f, 16), m, {{0.0f, 0.17f, 0.0f}});
            for (int i = 0; i < 6; ++i) {
                // Six points, 60 degrees apart on a circle of radius 0.12. For i = 1 the point
                // stands at x 0.104, z 0.06.
                const float t = glm::radians(60.0f * static_cast<float>(i));
                AddPart(
                    b, Primitives::Box({0.04f, 0.07f, 0.04f}), m,
                    {{std::sin(t) * 0.12f, 0.235f, std::cos(t) * 0.12f}, {0.0f, 60.0f * static_cast<float>(i), 45.0f}});
                // Centred 2 mm outside the band's 0.13 radius, so about half of each jewel shows.
                AddPart(b, Primitives::Sphere(0.02f, 6, 4), a, {{std::sin(t) * 0.132f, 0.17f, std::cos(t) * 0.132f}});
            }
            break;
        case HatShape::Bucket:
        default:
            AddPart(b, Primitives::Cylinder(0.24f, 0.02f, 20), m, {{0.0f, 0.09f, 0.0f}});
            AddPart(b, Primitives::Cylinder(0.17f, 0.14f, 16), m, {{0.0f, 0.16f, 0.0f}});
            AddPart(b, Primitives::Cylinder(0.173f, 0.03f, 16), a, {{0.0f, 0.115f, 0.0f}});
            break;
    }
}

// A lens or frame disc facing forward at one eye.
ModelParts::Placement Eye(float side, float z, glm::vec3 scale = glm::vec3(1.0f)) {
    // Cylinders stand along y, so the 90 degree pitch turns their flat face to +z, the way the
    // face looks.
    return {{side * 0.06f, 0.02f, z}, {90.0f, 0.0f, 0.0f}, scale};
}

// Draws both eyes' shapes at depth z. `grow` widens the outline so that one routine gives both
// frame and lens: boxes add it in full, cylinders add half because they take a radius. With 0.014,
// a round shape grows from 0.076 to 0.09 across.
void LensShape(MeshBuilder& b, GlassesShape shape, glm::vec4 color, float z, float grow) {
    for (float side : {-1.0f, 1.0f}) {
        switch (shape) {
            case GlassesShape::Square:
                AddPart(b, Primitives::Box({0.085f + grow, 0.06f + grow, 0.01f}), color, {{side * 0.06f, 0.02f, z}});
                break;
            case GlassesShape::Shades:
                AddPart(b, Primitives::Box({0.095f + grow, 0.055f + grow, 0.01f}), color,
                        {{side * 0.06f, 0.025f, z}, {0.0f, 0.0f, side * -8.0f}});
                break;
            case GlassesShape::Heart:
                AddPart(b, Primitives::Cylinder(0.024f + grow * 0.5f, 0.01f, 12), color, Eye(side, z));
                AddPart(b, Primitives::Cylinder(0.024f + grow * 0.5f, 0.01f, 12), color,
                        {{side * 0.06f + 0.03f, 0.03f, z}, {90.0f, 0.0f, 0.0f}});
                // The box sits midway between the two discs in x, and its 45 degree turn makes the
                // lower corner the heart's point.
                AddPart(b, Primitives::Box({0.045f + grow, 0.045f + grow, 0.01f}), color,
                        {{side * 0.06f + 0.015f, 0.005f, z}, {0.0f, 0.0f, 45.0f}});
                break;
            case GlassesShape::Star:
                AddPart(b, Primitives::Cylinder(0.035f + grow * 0.5f, 0.01f, 5), color, Eye(side, z));
                for (int i = 0; i < 5; ++i)
                    AddPart(b, Primitives::Box({0.018f + grow * 0.5f, 0.06f + grow, 0.01f}), color,
                            {{side * 0.06f, 0.02f, z}, {0.0f, 0.0f, 72.0f * static_cast<float>(i)}});
                break;
            case GlassesShape::Visor:
                // The visor is one piece across both eyes, so only one pass of the loop adds it;
                // the other would lay a second copy in the same place.
                if (side > 0.0f)
                    AddPart(b, Primitives::Box({0.22f + grow, 0.05f + grow, 0.01f}), color, {{0.0f, 0.025f, z}});
                break;
            case GlassesShape::Round:
            default:
                AddPart(b, Primitives::Cylinder(0.038f + grow * 0.5f, 0.01f, 16), color, Eye(side, z));
                break;
        }
    }
}

void BuildGlasses(MeshBuilder& b, const GlassesLook& look) {
    // Submesh 0: the frame, drawn in its vertex colours.
    LensShape(b, look.shape, look.frame, 0.158f, 0.014f);
    AddPart(b, Primitives::Box({0.04f, 0.012f, 0.012f}), look.frame, {{0.0f, 0.03f, 0.16f}});
    // The arms run back along the sides of the head, from z 0.15 to -0.01.
    for (float side : {-1.0f, 1.0f})
        AddPart(b, Primitives::Box({0.01f, 0.012f, 0.16f}), look.frame, {{side * 0.155f, 0.03f, 0.07f}});
    // Submesh 1: the lenses, white so that their material gives the tint.
    b.BeginSubMesh();
    // Lies 8 mm in front of the frame's discs and boxes, so it is not hidden by them. The frame's
    // extra 0.014 shows as a rim of 7 mm on each side.
    LensShape(b, look.shape, glm::vec4(1.0f), 0.166f, 0.0f);
}

// Every part is centred on x = 0 and has no left or right side, so one mesh fits either foot.
void BuildShoe(MeshBuilder& b, const ShoeLook& look) {
    const glm::vec4 m = look.main, s = look.sole;
    switch (look.shape) {
        case ShoeShape::Boot:
            AddPart(b, Primitives::Box({0.1f, 0.07f, 0.2f}), m, {{0.0f, 0.045f, 0.03f}});
            AddPart(b, Primitives::Cylinder(0.06f, 0.22f, 12), m, {{0.0f, 0.15f, -0.01f}});
            // The sole is 5 mm wider and 10 mm longer than the upper, so its edge shows all round.
            AddPart(b, Primitives::Box({0.105f, 0.02f, 0.21f}), s, {{0.0f, 0.01f, 0.03f}});
            break;
        case ShoeShape::Sandal:
            AddPart(b, Primitives::Box({0.1f, 0.025f, 0.21f}), s, {{0.0f, 0.012f, 0.03f}});
            for (float z : {0.08f, -0.01f}) AddPart(b, Primitives::Box({0.105f, 0.05f, 0.02f}), m, {{0.0f, 0.04f, z}});
            break;
        case ShoeShape::HighTop:
            AddPart(b, Primitives::Box({0.1f, 0.08f, 0.2f}), m, {{0.0f, 0.05f, 0.03f}});
            AddPart(b, Primitives::Cylinder(0.058f, 0.12f, 12), m, {{0.0f, 0.12f, -0.01f}});
            AddPart(b, Primitives::Box({0.106f, 0.025f, 0.21f}), s, {{0.0f, 0.012f, 0.03f}});
            break;
        case ShoeShape::Loafer:
            // The stretched sphere makes a shoe about 0.11 wide and 0.22 long. There is no
            // separate sole here; the sole colour goes to the strip on top.
            AddPart(b, Primitives::Sphere(0.06f, 12, 8), m, {{0.0f, 0.04f, 0.03f}, {}, {0.9f, 0.7f, 1.8f}});
            AddPart(b, Primitives::Box({0.06f, 0.015f, 0.03f}), s, {{0.0f, 0.075f, 0.06f}});
            break;
        case ShoeShape::Slipper:
            AddPart(b, Primitives::Sphere(0.065f, 12, 8), m, {{0.0f, 0.045f, 0.03f}, {}, {0.95f, 0.75f, 1.7f}});
            AddPart(b, Primitives::Sphere(0.03f, 8, 5), s, {{0.0f, 0.085f, 0.1f}});
            break;
        case ShoeShape::Sneaker:
        default:
            AddPart(b, Primitives::Box({0.1f, 0.07f, 0.2f}), m, {{0.0f, 0.045f, 0.03f}});
            AddPart(b, Primitives::Box({0.105f, 0.025f, 0.21f}), s, {{0.0f, 0.012f, 0.03f}});
            AddPart(b, Primitives::Box({0.07f, 0.01f, 0.06f}), s, {{0.0f, 0.083f, 0.05f}});
            break;
    }
}

}  // namespace

namespace OutfitMeshes {

std::shared_ptr<const Mesh> Hat(const HatLook& look) { return Cached(look, "Hat", &BuildHat); }
std::shared_ptr<const Mesh> Glasses(const GlassesLook& look) { return Cached(look, "Glasses", &BuildGlasses); }
std::shared_ptr<const Mesh> Shoe(const ShoeLook& look) { return Cached(look, "Shoe", &BuildShoe); }

}  // namespace OutfitMeshes
