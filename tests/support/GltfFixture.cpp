/*
 * Builds a tiny skinned and animated triangle in memory and packs it as a binary glTF. The
 * constructor appends each raw array to bin, then describes those bytes in json through buffer
 * views and accessors, whose indices the mesh, skin and animation refer to. Glb packs copies, so a
 * test can edit json or bin after construction and pack again.
 */
#include "tests/support/GltfFixture.h"

#include <cstring>

namespace {

// Pads before appending, so each array starts at a multiple of 4, and returns the offset after the
// padding. The three indices fill bytes 36 to 41, so the joints start at 44.
template <typename T>
std::size_t Append(std::vector<std::uint8_t>& bin, std::initializer_list<T> values) {
    while (bin.size() % 4 != 0) bin.push_back(0);
    const std::size_t at = bin.size();
    for (T v : values) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        bin.insert(bin.end(), bytes, bytes + sizeof(T));
    }
    return at;
}

// Shifts the lowest byte out first, so the result is little-endian on any host, as the glb
// container demands: 12 becomes 0C 00 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

GltfFixture::GltfFixture() {
    using Json = nlohmann::json;
    const std::size_t positions = Append<float>(bin, {1, 0, 0, 1, 1, 0, 0, 2, 0});
    indicesAt = Append<std::uint16_t>(bin, {0, 1, 2});
    // Four joint slots per vertex, matched one to one by the four weights below; an unused slot
    // holds joint 0 with weight 0.
    jointsAt = Append<std::uint8_t>(bin, {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0});
    const std::size_t weights = Append<float>(bin, {1, 0, 0, 0, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0});
    const std::size_t push = Append<float>(bin, {1, 0, 0, 0, 0, 0, 0, 0, 0});
    // Matrices are stored column by column, so the translation sits in the last four values. The
    // second one moves by -1 in y, undoing Tip's rest position.
    const std::size_t binds = Append<float>(bin, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,  //
                                                  1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1});
    const std::size_t times = Append<float>(bin, {0, 1});
    // Sine and cosine of 45 degrees: a quaternion (x, y, z, w) holds half the angle, so (0, 0, s,
    // s) is a quarter turn about z.
    const float s = 0.70710678f;
    const std::size_t turns = Append<float>(bin, {0, 0, 0, 1, 0, 0, s, s});
    // Both helpers return the index of the entry just added, which is how the later json refers to
    // it.
    const auto view = [&](std::size_t offset, std::size_t length) {
        json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}});
        return json["bufferViews"].size() - 1;
    };
    const auto accessor = [&](std::size_t v, int componentType, std::size_t count, const char* type) {
        json["accessors"].push_back(
            {{"bufferView", v}, {"componentType", componentType}, {"count", count}, {"type", type}});
        return json["accessors"].size() - 1;
    };
    json["asset"] = {{"version", "2.0"}};
    // Byte lengths are written by hand and must follow the arrays above: 3 vertices of 3 floats of
    // 4 bytes make 36.
    const auto pos = accessor(view(positions, 36), 5126, 3, "VEC3");
    json["accessors"][pos]["min"] = {0, 0, 0};
    json["accessors"][pos]["max"] = {1, 2, 0};
    const auto idx = accessor(view(indicesAt, 6), 5123, 3, "SCALAR");
    const auto jnt = accessor(view(jointsAt, 12), 5121, 3, "VEC4");
    const auto wgt = accessor(view(weights, 48), 5126, 3, "VEC4");
    const auto psh = accessor(view(push, 36), 5126, 3, "VEC3");
    const auto ibm = accessor(view(binds, 128), 5126, 2, "MAT4");
    const auto tim = accessor(view(times, 8), 5126, 2, "SCALAR");
    json["accessors"][tim]["min"] = {0};
    json["accessors"][tim]["max"] = {1};
    const auto rot = accessor(view(turns, 32), 5126, 2, "VEC4");
    // The length stays 0 until Glb fills it in.
    json["buffers"] = Json::array({{{"byteLength", 0}}});
    // Joints, animation target and scene refer to nodes by position in this list, so reordering it
    // breaks them.
    json["nodes"] = {{{"name", "Root"}, {"children", {1}}},
                     {{"name", "Tip"}, {"translation", {0, 1, 0}}},
                     {{"name", "Mesh"}, {"mesh", 0}, {"skin", 0}}};
    json["skins"] = {{{"joints", {0, 1}}, {"inverseBindMatrices", ibm}}};
    json["meshes"] = {{{"name", "Triangle"},
                       {"primitives",
                        {{{"attributes", {{"POSITION", pos}, {"JOINTS_0", jnt}, {"WEIGHTS_0", wgt}}},
                          {"indices", idx},
                          {"targets", {{{"POSITION", psh}}}}}}},
                       {"extras", {{"targetNames", {"push"}}}}}};
    json["animations"] = {{{"name", "Bend"},
                           {"samplers", {{{"input", tim}, {"output", rot}}}},
                           {"channels", {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}}}}}};
    json["scenes"] = {{{"nodes", {0, 2}}}};
}

// All four bytes must lie inside bin. At indicesAt one call replaces two 16-bit indices.
void GltfFixture::Poke(std::size_t offset, std::uint32_t value) { std::memcpy(&bin[offset], &value, 4); }

std::vector<std::uint8_t> GltfFixture::Glb() const {
    nlohmann::json j = json;
    j["buffers"][0]["byteLength"] = bin.size();
    // Chunks must end on a 4-byte boundary: the text is filled up with spaces, which JSON ignores,
    // the binary with zeros.
    std::string text = j.dump();
    while (text.size() % 4 != 0) text.push_back(' ');
    std::vector<std::uint8_t> payload = bin;
    while (payload.size() % 4 != 0) payload.push_back(0);
    std::vector<std::uint8_t> out;
    out.insert(out.end(), {'g', 'l', 'T', 'F'});
    Put32(out, 2);
    // 12 bytes of file header, then 8 bytes of length and type before each chunk.
    Put32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + payload.size()));
    Put32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), {'J', 'S', 'O', 'N'});
    out.insert(out.end(), text.begin(), text.end());
    Put32(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), {'B', 'I', 'N', 0});
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
