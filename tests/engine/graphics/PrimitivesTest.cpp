/*
 * Checks generated meshes, the builder that merges them, mesh validation and the texture
 * generator, all on plain data in memory. A table of shapes feeds two parameterised tests, which
 * rebuild the mesh from its factory and compare counts, bounds, normals and winding with values
 * worked out by hand. The remaining tests cover properties such as repeatable output, mirrored
 * geometry, the wording of faults and pixel access outside the image.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextureGenerator.h"

using namespace engine;

namespace {

// One row of the shape table. The mesh is held as a factory, so each test builds its own copy and
// a failing generator is reported inside the test that ran it.
struct PrimitiveCase {
    std::string name;
    std::function<Mesh()> make;
    // Counts include duplicated vertices: a box has 4 for each of its 6 faces, and a round shape
    // repeats its seam column, so 24 segments need 25 columns.
    std::size_t vertices;
    std::size_t indices;
    // An x of 0 switches off the x, z and centre checks, as the coarse sphere does; y is compared
    // for every row.
    glm::vec3 size;  // of the bounds
};

// Pole rows give one triangle per segment instead of two, hence 24 * 15 * 6 indices for a sphere
// of 16 bands. The cylinder's 12 indices per segment are two side triangles and one in each cap.
// The capsule has two half spheres of 7 rows each, 14 in all; when its height is below its
// diameter the two middle rows merge, so 4 bands per half leave 9 rows. Plane counts below 1
// become 1, which leaves a single quad of 4 vertices.
const PrimitiveCase kPrimitives[] = {
    {"box",
     [] {
         return Primitives::Box({2, 1, 3});
     },
     24,
     36,
     {2, 1, 3}},
    {"sphere", [] { return Primitives::Sphere(0.5f, 24, 16); }, 25 * 17, 24 * 15 * 6, {1, 1, 1}},
    {"coarse sphere", [] { return Primitives::Sphere(1.0f, 3, 2); }, 4 * 3, 3 * 1 * 6, {0, 2, 0}},
    {"cylinder", [] { return Primitives::Cylinder(0.5f, 2.0f, 16); }, 17 * 2 + 2 * 18, 16 * 12, {1, 2, 1}},
    {"capsule", [] { return Primitives::Capsule(0.5f, 2.0f, 16, 6); }, 17 * 14, 16 * 6 * 12, {1, 2, 1}},
    {"short capsule is a sphere", [] { return Primitives::Capsule(0.5f, 0.2f, 8, 4); }, 9 * 9, 8 * 7 * 6, {1, 1, 1}},
    {"plane", [] { return Primitives::Plane(10, 4, 5, 2); }, 6 * 3, 5 * 2 * 6, {10, 0, 4}},
    {"clamped counts", [] { return Primitives::Plane(1, 1, 0, -3); }, 4, 6, {1, 0, 1}},
};

}  // namespace

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, CountsIndicesAndBoundsAreConsistent) {
    const PrimitiveCase& c = GetParam();
    const Mesh m = c.make();
    // Validate returns an empty string for a sound mesh, so a failure prints the fault itself.
    EXPECT_EQ(m.Validate(), "");
    EXPECT_EQ(m.vertexCount(), c.vertices);
    EXPECT_EQ(m.indices.size(), c.indices);
    EXPECT_EQ(m.indices.size() % 3, 0u);
    EXPECT_NEAR(m.bounds.size().y, c.size.y, 1e-4f);
    if (c.size.x > 0.0f) {  // a 3-segment sphere is a triangular prism-like solid, not round
        EXPECT_NEAR(m.bounds.size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(m.bounds.size().z, c.size.z, 1e-4f);
        EXPECT_NEAR(glm::length(m.bounds.center()), 0.0f, 1e-4f) << "centred on the origin";
    }
    for (const glm::vec2& uv : m.uvs) {
        ASSERT_GE(uv.x, 0.0f);
        ASSERT_LE(uv.x, 1.0f);
        ASSERT_GE(uv.y, 0.0f);
        ASSERT_LE(uv.y, 1.0f);
    }
}

// Compares each triangle's winding with its vertex normals, which catches a flipped index order
// that counts and bounds would miss.
TEST_P(PrimitiveTest, NormalsAreUnitAndTrianglesFaceOutward) {
    const Mesh mesh = GetParam().make();
    for (std::size_t v = 0; v < mesh.normals.size(); ++v)
        ASSERT_NEAR(glm::length(mesh.normals[v]), 1.0f, 1e-5f) << "normal " << v;
    int degenerate = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                        c = mesh.positions[mesh.indices[t + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area, so a near-zero length means a collapsed triangle.
        const glm::vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-9f) {
            // A collapsed triangle has no direction to compare, so it is counted here and fails
            // the test once at the end. This is what catches a pole quad emitted as two triangles.
            ++degenerate;
            continue;
        }
        // The sum of the three corner normals stands for the surface direction; only the sign of
        // the dot product matters, so it needs no normalising.
        const glm::vec3 n =
            mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] + mesh.normals[mesh.indices[t + 2]];
        ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3 << " is wound inward";
    }
    EXPECT_EQ(degenerate, 0);
}

// GoogleTest accepts only letters, digits and underscores in parameter names, and they must be
// unique: "coarse sphere" becomes "coarse_sphere". Two rows that differ only in punctuation would
// collide.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest, ::testing::ValuesIn(kPrimitives), [](const auto& param) {
    std::string n = param.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Exact equality, not a tolerance: the generator must repeat the same floating-point steps for the
// same arguments.
TEST(Primitives, SameArgumentsSameMesh) {
    const Mesh a = Primitives::Capsule(0.4f, 1.8f, 12, 5), b = Primitives::Capsule(0.4f, 1.8f, 12, 5);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.indices, b.indices);
}

// Merges a lifted box and a mirrored sphere. The expected bounds come from both parts: the box
// centred at y 2 reaches 2 + 0.5 = 2.5, and the sphere of radius 0.5 squashed to half reaches down
// to -0.25.
TEST(MeshBuilder, AppendMovesGeometryAndKeepsItOutward) {
    MeshBuilder b;
    b.Append(Primitives::Box(), glm::translate(glm::mat4(1.0f), {0, 2, 0}));
    // The colour applies to geometry appended after this call, so the box stays white and the
    // sphere turns red.
    b.SetColor({1, 0, 0, 1});
    // A mirrored, squashed copy: normals must stay unit and outward, windings flipped back.
    b.Append(Primitives::Sphere(0.5f, 8, 6), glm::scale(glm::mat4(1.0f), {-1.0f, 0.5f, 1.0f}));
    Mesh m = b.Build("Figure");
    EXPECT_EQ(m.name, "Figure");
    EXPECT_EQ(m.Validate(), "");
    // 24 box vertices plus the sphere's 8 + 1 columns by 6 + 1 rows.
    EXPECT_EQ(m.vertexCount(), 24u + 9u * 7u);
    ASSERT_EQ(m.colors.size(), m.vertexCount()) << "vertices before the first colour become white";
    EXPECT_EQ(m.colors.front(), glm::vec4(1.0f));
    EXPECT_EQ(m.colors.back(), glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(m.bounds.max.y, 2.5f, 1e-5f);
    EXPECT_NEAR(m.bounds.min.y, -0.25f, 1e-5f);
    // Scaling x by -1 reverses the winding of each triangle, so without a flip of the indices the
    // sphere's faces would point against their normals here.
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const auto i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
        const glm::vec3 face = glm::cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
        ASSERT_GT(glm::dot(face, m.normals[i0] + m.normals[i1] + m.normals[i2]), 0.0f) << "triangle " << t / 3;
    }
    for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_EQ(b.vertexCount(), 0u) << "Build hands the mesh over";
}

// A flat plane is the case where averaging over neighbouring triangles must change nothing, since
// all faces share one normal.
TEST(Mesh, RecalculatedNormalsMatchTheGeneratedOnes) {
    Mesh m = Primitives::Plane(2, 2, 3, 3);
    const auto generated = m.normals;
    m.RecalculateNormals();
    for (std::size_t v = 0; v < m.normals.size(); ++v) EXPECT_NEAR(glm::distance(m.normals[v], generated[v]), 0, 1e-6f);
}

// Breaks a valid box in one way per row and looks for a fragment of the message, so the rest of
// the wording can change freely.
TEST(Mesh, ValidateNamesTheFirstFault) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> breakIt;
        const char* fragment;
    };
    const Case cases[] = {
        {"normals", [](Mesh& m) { m.normals.pop_back(); }, "normals"},
        {"uvs", [](Mesh& m) { m.uvs.clear(); }, "uvs"},
        {"colours", [](Mesh& m) { m.colors.resize(2); }, "colours"},
        {"partial triangle", [](Mesh& m) { m.indices.push_back(0); }, "whole triangles"},
        {"index out of range", [](Mesh& m) { m.indices[4] = 999; }, "index 4 points at vertex 999"},
        {"short shape",
         [](Mesh& m) {
             // Both arrays of the shape are empty while the box has 24 vertices.
             m.blendShapes.push_back({"Fat", {}, {}});
         },
         "blend shape 'Fat'"},
    };
    for (const Case& c : cases) {
        // A fresh box for each row, because a fault left over from an earlier row could be the one
        // reported first.
        Mesh m = Primitives::Box();
        c.breakIt(m);
        EXPECT_NE(m.Validate().find(c.fragment), std::string::npos) << c.what << ": " << m.Validate();
    }
}

// The third number of Checker counts cells per side, not pixels: 8 pixels over 4 cells gives cells
// of 2, so x = 2 is in the second cell and white, while (2, 2) is one cell along both ways and
// black again.
TEST(TextureGenerator, CheckerAndStripesAreDeterministicPatterns) {
    const glm::u8vec4 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    auto checker = TextureGenerator::Checker("Checker", 8, 8, 4, black, white);
    EXPECT_EQ(checker->width(), 8);
    EXPECT_EQ(checker->pixels().size(), 8u * 8u * 4u);
    EXPECT_EQ(checker->GetPixel(0, 0), black);
    EXPECT_EQ(checker->GetPixel(2, 0), white);
    EXPECT_EQ(checker->GetPixel(2, 2), black);
    EXPECT_EQ(checker->GetPixel(7, 0), white);
    EXPECT_EQ(checker->pixels(), TextureGenerator::Checker("Again", 8, 8, 4, black, white)->pixels());

    // Two stripes over 8 pixels are 4 wide each, so the colour changes between x 3 and 4. The last
    // argument picks the direction: true varies along x, false along y.
    auto stripes = TextureGenerator::Stripes("Belt", 8, 4, 2, black, white, true);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(stripes->GetPixel(3, y), black);
        EXPECT_EQ(stripes->GetPixel(4, y), white);
    }
    auto across = TextureGenerator::Stripes("Rows", 4, 8, 2, black, white, false);
    EXPECT_EQ(across->GetPixel(0, 3), black);
    EXPECT_EQ(across->GetPixel(0, 4), white);

    auto tiny = TextureGenerator::Solid("Dot", white, 0);
    EXPECT_EQ(tiny->width(), 1) << "sizes below 1 become 1";
    EXPECT_EQ(tiny->GetPixel(5, 5), glm::u8vec4(0)) << "outside reads as transparent";
    // The revision must grow with a write that lands and stay put for one that is ignored, so code
    // comparing revisions can tell whether the pixels were touched.
    const auto rev = tiny->revision();
    tiny->SetPixel(-1, 0, black);
    EXPECT_EQ(tiny->revision(), rev) << "writes outside are ignored";
    tiny->SetPixel(0, 0, black);
    EXPECT_GT(tiny->revision(), rev);
}
