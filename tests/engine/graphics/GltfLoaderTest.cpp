/*
 * Feeds glTF binaries to the loader and checks both outcomes: a filled model, or no model and a
 * one-line error. GltfFixture supplies a small good file, which the first test loads as it is. The
 * refusal cases come from a table, where each entry turns a fixture into bad bytes and names a
 * text the error must contain, and one parameterised test runs them all. The last test goes
 * through the entry point that opens a file by path.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "engine/graphics/GltfLoader.h"
#include "tests/support/GltfFixture.h"

using namespace engine;

TEST(GltfLoader, ReadsTheSkeletonTheMeshItsShapeAndTheClip) {
    const GltfLoadResult result = LoadGltfModel(GltfFixture().Glb(), "small.glb");
    ASSERT_TRUE(result.model) << result.error;
    const SkinnedModel& model = *result.model;
    ASSERT_EQ(model.skeleton.size(), 2u);
    EXPECT_EQ(model.skeleton.joints[1].name, "Tip");
    // The parent is an index into the same joints array, so "Tip" hangs from the first joint.
    EXPECT_EQ(model.skeleton.joints[1].parent, 0);
    EXPECT_EQ(model.skeleton.joints[1].rest.translation, glm::vec3(0.0f, 1.0f, 0.0f));
    const auto mesh = model.FindMesh("Triangle");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 3u);
    EXPECT_EQ(mesh->triangleCount(), 1u);
    ASSERT_EQ(mesh->blendShapes.size(), 1u);
    EXPECT_EQ(mesh->blendShapes[0].name, "push");
    EXPECT_EQ(mesh->jointIndices[2], glm::u8vec4(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(mesh->jointWeights[1].y, 0.5f);
    const SkeletalClip* clip = model.FindClip("Bend");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
}

// Each case breaks the fixture in one way; the loader must refuse it with one line naming the
// file and saying what is wrong.
struct Broken {
    // Also becomes the test's name, so it has to stay unique after its spaces turn into
    // underscores.
    const char* name;
    // Gets a fixture it may change before packing, and returns the bytes to load.
    std::function<std::vector<std::uint8_t>(GltfFixture&)> make;
    // Looked for anywhere in the error, so the wording around it may change without breaking the
    // case.
    const char* says;
};

const Broken kBroken[] = {
    {"truncated",
     [](GltfFixture& f) {
         auto bytes = f.Glb();
         // The GLB header survives the cut and still states the full length, which the remaining
         // bytes no longer reach.
         bytes.resize(bytes.size() / 2);
         return bytes;
     },
     "not a readable glTF file"},
    {"not glTF at all",
     [](GltfFixture&) {
         return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'};
     },
     "not a readable glTF file"},
    {"an index past the vertices",
     [](GltfFixture& f) {
         f.Poke(f.indicesAt, 7);  // indices 0 and 1 become 7 and 0
         return f.Glb();
     },
     "index 7 past its 3 vertices"},
    {"a joint past the skeleton",
     [](GltfFixture& f) {
         // The skeleton has joints 0 and 1 only, so 5 names none of them.
         f.bin[f.jointsAt + 8] = 5;
         return f.Glb();
     },
     "names joint 5 of a skeleton of 2"},
    {"a huge count",
     [](GltfFixture& f) {
         // That is 1,073,741,824 elements. The expected text is about the count itself, not the
         // buffer view as in the next case.
         f.json["accessors"][0]["count"] = 1u << 30;
         return f.Glb();
     },
     "more than"},
    {"an accessor past its buffer view",
     [](GltfFixture& f) {
         // Accessor 0 holds the positions of the 3 vertices, so a count of 4 is just one element
         // too many.
         f.json["accessors"][0]["count"] = 4;
         return f.Glb();
     },
     "runs past its buffer view"},
    {"a buffer view past its buffer",
     [](GltfFixture& f) {
         f.json["bufferViews"][0]["byteLength"] = 1 << 20;
         return f.Glb();
     },
     ""},
    {"a buffer in another file",
     [](GltfFixture& f) {
         // No accessor or view is pointed at the added buffer: its presence alone is enough for
         // the file to be refused.
         f.json["buffers"].push_back({{"uri", "/etc/hostname"}, {"byteLength", 4}});
         return f.Glb();
     },
     "not a readable glTF file"},
    {"a joint that is not a node",
     [](GltfFixture& f) {
         // A skin lists its joints as node indices, and there is no node 9.
         f.json["skins"][0]["joints"] = {0, 9};
         return f.Glb();
     },
     ""},
    {"a node tree that loops",
     [](GltfFixture& f) {
         // Making node 0 a child of node 1 closes the loop. A walk down the tree that did not
         // check for this would never end.
         f.json["nodes"][1]["children"] = {0};
         return f.Glb();
     },
     ""},
    {"clip values of the wrong kind",
     [](GltfFixture& f) {
         f.json["animations"][0]["samplers"][0]["output"] = 0;  // positions are not rotations
         return f.Glb();
     },
     "clip 'Bend'"},
};

class GltfLoaderRefuses : public ::testing::TestWithParam<Broken> {};

TEST_P(GltfLoaderRefuses, WithOneLineNamingTheFile) {
    // A new fixture for each case, so one case's damage can't reach another.
    GltfFixture fixture;
    const std::vector<std::uint8_t> bytes = GetParam().make(fixture);
    const GltfLoadResult result = LoadGltfModel(bytes, "broken.glb");
    EXPECT_FALSE(result.model);
    // Searching backwards from position 0 can match only at the very start, so this checks for a
    // prefix.
    EXPECT_EQ(result.error.rfind("broken.glb: ", 0), 0u) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().says), std::string::npos) << result.error;
}

// gtest accepts only letters, digits and underscores in these names, so "not glTF at all" becomes
// "not_glTF_at_all".
INSTANTIATE_TEST_SUITE_P(Cases, GltfLoaderRefuses, ::testing::ValuesIn(kBroken), [](const auto& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(GltfLoader, NamesAMissingFile) {
    const GltfLoadResult result = LoadGltfModelFile("/nonexistent/model.glb");
    EXPECT_FALSE(result.model);
    // Compared whole: when loading by path, the path itself stands where the file name stood in
    // the cases above.
    EXPECT_EQ(result.error, "/nonexistent/model.glb: cannot be opened");
}
