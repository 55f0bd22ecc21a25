/*
 * Builds the hair styles of the outfit catalogue from primitives, one shared mesh per look name.
 * Hair returns the mesh kept under that name, or on first use sends the look to GirlStyle or
 * BoyStyle by where its shape stands in the enum. Nearly every style lays a scalp cap first and
 * adds its own parts over it, with the accent colour for bands, ties and tips. Both style
 * functions end in a default, so a shape they don't list still gets hair.
 */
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
using OutfitCatalog::HairShape;

namespace {

// The scalp every style starts from: a cap over the head's top and back, `height` shaping it.
void Cap(MeshBuilder& b, glm::vec4 color, float height = 0.95f, float lift = 0.03f) {
    // The cap's top lies at lift + 0.172 * height: about 0.19 with the defaults and 0.165 with the
    // 0.7 and 0.045 of most boy styles. Flatter caps are lifted a little more to make up for part
    // of the lost height.
    AddPart(b, Primitives::Sphere(0.172f, 16, 10), color, {{0.0f, lift, -0.025f}, {}, {1.0f, height, 1.0f}});
}

void GirlStyle(MeshBuilder& b, const OutfitCatalog::HairLook& look) {
    const glm::vec4 c = look.color;
    switch (look.shape) {
        case HairShape::Bob:
            Cap(b, c);
            AddPart(b, Primitives::Cylinder(0.18f, 0.18f, 16), c, {{0.0f, -0.06f, -0.05f}, {}, {1.05f, 1.0f, 0.8f}});
            AddPart(b, Primitives::Box({0.2f, 0.03f, 0.03f}), look.accent,
                    {{0.0f, 0.12f, 0.09f}, {-30.0f, 0.0f, 0.0f}});
            break;
        case HairShape::Ponytail:
            Cap(b, c);
            AddPart(b, Primitives::Capsule(0.06f, 0.34f, 10, 3), c, {{0.0f, -0.05f, -0.2f}, {-20.0f, 0.0f, 0.0f}});
            AddPart(b, Primitives::Sphere(0.04f, 8, 5), look.accent, {{0.0f, 0.09f, -0.19f}});
            break;
        case HairShape::Bun:
            Cap(b, c);
            AddPart(b, Primitives::Sphere(0.085f, 12, 8), c, {{0.0f, 0.17f, -0.09f}});
            AddPart(b, Primitives::Cylinder(0.06f, 0.03f, 12), look.accent,
                    {{0.0f, 0.12f, -0.07f}, {-35.0f, 0.0f, 0.0f}});
            break;
        case HairShape::Pigtails:
            Cap(b, c);
            for (float side : {-1.0f, 1.0f}) {
                // `side` mirrors both the offset and the 15 degree tilt, so the tails swing
                // outwards at their lower ends.
                AddPart(b, Primitives::Capsule(0.055f, 0.3f, 10, 3), c,
                        {{side * 0.19f, -0.08f, -0.04f}, {0.0f, 0.0f, side * 15.0f}});
                AddPart(b, Primitives::Sphere(0.035f, 8, 5), look.accent, {{side * 0.175f, 0.05f, -0.04f}});
            }
            break;
        case HairShape::Long:
            Cap(b, c);
            AddPart(b, Primitives::Box({0.32f, 0.42f, 0.08f}), c, {{0.0f, -0.16f, -0.12f}});
            AddPart(b, Primitives::Cylinder(0.17f, 0.025f, 16), look.accent,
                    {{0.0f, 0.1f, -0.01f}, {-20.0f, 0.0f, 0.0f}, {1.02f, 1.0f, 1.02f}});
            break;
        case HairShape::Curls:
        default:
            Cap(b, c);
            for (int i = 0; i < 9; ++i) {
                // Nine curls from -100 to 100 degrees, with 0 at the back of the head. The middle
                // one (i = 4) lies at x 0, z -0.15, and the end ones reach z 0.026 beside the
                // face, which leaves the front open.
                const float a = glm::radians(-100.0f + 25.0f * static_cast<float>(i));
                AddPart(b, Primitives::Sphere(0.065f, 10, 6), c,
                        {{std::sin(a) * 0.16f, -0.04f + 0.05f * std::cos(a * 2.0f), -std::cos(a) * 0.15f}});
            }
            AddPart(b, Primitives::Sphere(0.03f, 8, 5), look.accent, {{0.12f, 0.1f, 0.08f}});
            break;
    }
}

void BoyStyle(MeshBuilder& b, const OutfitCatalog::HairLook& look) {
    const glm::vec4 c = look.color;
    switch (look.shape) {
        case HairShape::Crew:
            Cap(b, c, 0.7f, 0.045f);
            break;
        case HairShape::Spikes:
            Cap(b, c, 0.7f, 0.045f);
            for (int i = 0; i < 5; ++i) {
                const float x = -0.1f + 0.05f * static_cast<float>(i);
                // Spikes fan outwards: at x = -0.1 the turn is +15 degrees, at 0 none and at 0.1
                // it is -15. The second and fourth take the accent colour.
                AddPart(b, Primitives::Box({0.045f, 0.12f, 0.045f}), i % 2 ? look.accent : c,
                        {{x, 0.16f, 0.0f}, {0.0f, 0.0f, -x * 150.0f}});
            }
            break;
        case HairShape::Quiff:
            Cap(b, c, 0.7f, 0.045f);
            AddPart(b, Primitives::Sphere(0.09f, 12, 8), c, {{0.0f, 0.15f, 0.08f}, {}, {1.3f, 0.7f, 1.0f}});
            break;
        case HairShape::Mohawk:
            // The flattest cap of all, so that the accent strip stands well clear of it.
            Cap(b, c, 0.55f, 0.05f);
            AddPart(b, Primitives::Box({0.05f, 0.12f, 0.3f}), look.accent, {{0.0f, 0.17f, -0.02f}});
            break;
        case HairShape::Afro:
            // Needs no cap, since this sphere is larger than the cap in every direction and covers
            // the scalp by itself.
            AddPart(b, Primitives::Sphere(0.23f, 16, 10), c, {{0.0f, 0.08f, -0.04f}, {}, {1.0f, 0.9f, 0.95f}});
            break;
        case HairShape::Topknot:
        default:
            Cap(b, c, 0.7f, 0.045f);
            AddPart(b, Primitives::Sphere(0.06f, 10, 6), c, {{0.0f, 0.17f, -0.03f}, {}, {1.0f, 0.8f, 1.3f}});
            AddPart(b, Primitives::Cylinder(0.03f, 0.02f, 10), look.accent, {{0.0f, 0.135f, -0.03f}});
            break;
    }
}

// Relies on the enum listing the girl shapes before Crew. A girl shape added after it would go to
// BoyStyle and come out as the default topknot.
bool IsGirlShape(HairShape shape) { return static_cast<int>(shape) < static_cast<int>(HairShape::Crew); }

}  // namespace

namespace OutfitMeshes {

std::shared_ptr<const Mesh> Hair(const OutfitCatalog::HairLook& look) {
    static std::map<std::string, std::shared_ptr<const Mesh>> built;
    // The name is the whole key, so looks that differ in shape or colour need different names. A
    // new name starts as a null pointer, which the block below fills.
    auto& mesh = built[look.name];
    if (!mesh) {
        MeshBuilder b;
        if (IsGirlShape(look.shape))
            GirlStyle(b, look);
        else
            BoyStyle(b, look);
        mesh = std::make_shared<const Mesh>(b.Build(std::string("Hair") + look.name));
    }
    return mesh;
}

}  // namespace OutfitMeshes
