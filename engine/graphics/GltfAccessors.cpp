/*
 * Turns glTF accessors into flat arrays of floats, vec3s or unsigned integers. A read starts in
 * Locate, which walks from accessor to buffer view to buffer, checks the ranges and describes the
 * bytes in a View. The readers then step through that View by stride and convert each component.
 * ReadFloats may already have resized or partly filled its output when it returns a fault, so
 * callers must test the result before using the values.
 */
#include "engine/graphics/GltfAccessors.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>

namespace engine::gltf {
namespace {

// Borrowed window onto a model's buffer: it owns nothing and holds only while that buffer stays
// unchanged. `stride` is the distance in bytes between element starts, not the gap between them.
struct View {
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    std::size_t stride = 0;
    int componentType = 0;
    std::size_t components = 0;
    bool normalized = false;
};

Fault Locate(const tinygltf::Model& m, int index, int type, View& view) {
    if (index < 0 || std::size_t(index) >= m.accessors.size())
        return "accessor " + std::to_string(index) + " is missing";
    const tinygltf::Accessor& a = m.accessors[std::size_t(index)];
    if (a.sparse.isSparse) return "sparse accessors are not supported";
    if (a.type != type) return "accessor " + std::to_string(index) + " has the wrong element type";
    // Limiting the count here bounds the readers' allocations and keeps the stride product below
    // small: at most 2^22 elements times 256 bytes is 2^30.
    if (a.count > kMaxElements)
        return "accessor " + std::to_string(index) + " holds " + std::to_string(a.count) + " elements, more than " +
               std::to_string(kMaxElements);
    const int componentSize = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
    const int components = tinygltf::GetNumComponentsInType(std::uint32_t(a.type));
    if (componentSize <= 0 || components <= 0)
        return "accessor " + std::to_string(index) + " has an unknown component type";
    if (a.bufferView < 0 || std::size_t(a.bufferView) >= m.bufferViews.size())
        return "accessor " + std::to_string(index) + " has no buffer view";
    const tinygltf::BufferView& bv = m.bufferViews[std::size_t(a.bufferView)];
    if (bv.buffer < 0 || std::size_t(bv.buffer) >= m.buffers.size()) return "a buffer view has no buffer";
    const std::uint64_t bufferSize = m.buffers[std::size_t(bv.buffer)].data.size();
    if (std::uint64_t(bv.byteOffset) + bv.byteLength > bufferSize) return "a buffer view runs past its buffer";
    const std::size_t element = std::size_t(componentSize) * std::size_t(components);
    // A stride of zero means tightly packed, so three floats give 3 * 4 = 12 bytes.
    const std::size_t stride = bv.byteStride != 0 ? bv.byteStride : element;
    if (stride < element || stride > 256) return "accessor " + std::to_string(index) + " has a bad stride";
    // The last element needs only its own size, not a full stride: 3 elements of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44 bytes, not 48. An empty accessor skips the test because
    // count - 1 would wrap.
    if (a.count > 0 && std::uint64_t(a.byteOffset) + std::uint64_t(a.count - 1) * stride + element > bv.byteLength)
        return "accessor " + std::to_string(index) + " runs past its buffer view";
    view.data = m.buffers[std::size_t(bv.buffer)].data.data() + bv.byteOffset + a.byteOffset;
    view.count = a.count;
    view.stride = stride;
    view.componentType = a.componentType;
    view.components = std::size_t(components);
    view.normalized = a.normalized;
    return {};
}

template <typename T>
T Load(const unsigned char* at) {
    // Copied rather than cast, because the address may not be aligned for T.
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

}  // namespace

Fault ReadFloats(const tinygltf::Model& m, int accessor, int type, bool normalizedInts, std::vector<float>& out) {
    View v;
    if (Fault f = Locate(m, accessor, type, v); !f.empty()) return f;
    const bool isFloat = v.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Signed normalised integers are left out, so they are refused below even when
    // `normalizedInts` is set.
    const bool isNorm = v.normalized && (v.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                         v.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    if (!isFloat && !(normalizedInts && isNorm)) return "accessor " + std::to_string(accessor) + " is not floats";
    out.resize(v.count * v.components);
    for (std::size_t i = 0; i < v.count; ++i)
        for (std::size_t c = 0; c < v.components; ++c) {
            const unsigned char* at = v.data + i * v.stride;
            float value = 0.0f;
            // Integers map their full range onto 0 to 1: byte 255 becomes 1.0 and byte 51 becomes
            // 0.2.
            if (isFloat)
                value = Load<float>(at + c * 4);
            else if (v.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
                value = float(at[c]) / 255.0f;
            else
                value = float(Load<std::uint16_t>(at + c * 2)) / 65535.0f;
            // One infinity or NaN refuses the whole accessor; only the float branch can produce
            // one.
            if (!std::isfinite(value))
                return "accessor " + std::to_string(accessor) + " holds a value that is not a number";
            out[i * v.components + c] = value;
        }
    return {};
}

Fault ReadVec3(const tinygltf::Model& m, int accessor, std::vector<glm::vec3>& out) {
    std::vector<float> flat;
    // Passing false keeps this to true float accessors, and the VEC3 type makes the flat length a
    // multiple of three.
    if (Fault f = ReadFloats(m, accessor, TINYGLTF_TYPE_VEC3, false, flat); !f.empty()) return f;
    out.resize(flat.size() / 3);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {flat[i * 3], flat[i * 3 + 1], flat[i * 3 + 2]};
    return {};
}

Fault ReadUints(const tinygltf::Model& m, int accessor, int type, std::vector<std::uint32_t>& out) {
    View v;
    if (Fault f = Locate(m, accessor, type, v); !f.empty()) return f;
    const int t = v.componentType;
    // Signed and float components are refused rather than converted, so no negative index can turn
    // into a huge one.
    if (t != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && t != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        t != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        return "accessor " + std::to_string(accessor) + " is not unsigned integers";
    out.resize(v.count * v.components);
    for (std::size_t i = 0; i < v.count; ++i)
        for (std::size_t c = 0; c < v.components; ++c) {
            const unsigned char* at = v.data + i * v.stride;
            std::uint32_t value = 0;
            // Narrow components are widened to 32 bits, so callers handle one type whatever the
            // file stores.
            if (t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
                value = at[c];
            else if (t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
                value = Load<std::uint16_t>(at + c * 2);
            else
                value = Load<std::uint32_t>(at + c * 4);
            out[i * v.components + c] = value;
        }
    return {};
}

}  // namespace engine::gltf
