/*
 * Keeps meshes on the GPU between frames, uploading each at its first use and handing out its
 * buffers for drawing. Meshes without blend shapes share one upload, while a body whose mesh has
 * them gets its own copy, blended on the CPU and sent again when its weights change. Entries are
 * keyed by address but watch the mesh through a weak pointer, so the cache does not keep it alive.
 * EndFrame advances the frame count and frees what is gone or long unused; uploading, freeing and
 * destruction all need the GL context current.
 */
#include "engine/platform/MeshCache.h"

#include <algorithm>

#include "engine/graphics/SkinnedMesh.h"
#include "engine/log/Log.h"
#include "engine/platform/GlApi.h"

namespace engine {
namespace {

// About five seconds at 60 frames a second. An entry last used in frame 100 survives frame 400 and
// is freed when the count reaches 401.
constexpr std::int64_t kKeepFrames = 300;

// The attributes that stay put are interleaved in one static buffer. Positions live in their own
// buffer so that blending can rewrite them alone.
struct VertexAttributes {
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

template <typename T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, e] : statics_) Free(e.gpu);
    for (auto& [key, e] : bodies_) Free(e.gpu);
}

// Compares owners, not addresses: a new mesh may be allocated where a dead one stood, and would
// then be found under the old key. The held weak pointer keeps the old control block in existence,
// so the two owners differ.
bool MeshCache::SameMesh(const std::weak_ptr<const Mesh>& held, const std::shared_ptr<const Mesh>& mesh) {
    return !held.owner_before(mesh) && !mesh.owner_before(held);
}

// Fills an empty `gpu`; it frees nothing, so a used one must go through Free first. Vertices
// without their own data get an upward normal, zero texture coordinates and white.
bool MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const std::size_t n = mesh.vertexCount();
    std::vector<VertexAttributes> attributes(n);
    for (std::size_t i = 0; i < n; ++i) {
        attributes[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        attributes[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        attributes[i].color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.positionBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.positionBuffer);
    // Marked dynamic because Body overwrites the positions of meshes with blend shapes.
    glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.positions), mesh.positions.data(), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);

    glGenBuffers(1, &gpu.attributeBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.attributeBuffer);
    glBufferData(GL_ARRAY_BUFFER, Bytes(attributes), attributes.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(VertexAttributes));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(VertexAttributes, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VertexAttributes, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VertexAttributes, color)));

    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so it must be made while the array is bound; drawing
    // then needs just the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.indices), mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    gpu.subMeshes.clear();
    for (std::size_t i = 0; i < mesh.subMeshCount(); ++i) gpu.subMeshes.push_back(mesh.GetSubMesh(i));
    // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
    // An empty mesh gets a box of zero size. The box is measured on the unblended positions.
    gpu.boundsMin = gpu.boundsMax = n > 0 ? mesh.positions[0] : glm::vec3(0.0f);
    for (const glm::vec3& p : mesh.positions) {
        gpu.boundsMin = glm::min(gpu.boundsMin, p);
        gpu.boundsMax = glm::max(gpu.boundsMax, p);
    }
    if (mesh.skinned()) UploadSkin(mesh, gpu);
    glBindVertexArray(0);
    return true;
}

// Adds attributes 4 and 5 to the vertex array, which Upload has left bound. Joint indices and
// weights are read for every vertex with no default, so both lists must be as long as the
// positions.
void MeshCache::UploadSkin(const Mesh& mesh, GpuMesh& gpu) {
    // Joint numbers go up as plain floats (0..255): simpler for the shader than integer
    // attributes, and exact.
    struct Skin {
        glm::vec4 joints;
        glm::vec4 weights;
    };
    std::vector<Skin> skin(mesh.vertexCount());
    for (std::size_t i = 0; i < skin.size(); ++i) skin[i] = {glm::vec4(mesh.jointIndices[i]), mesh.jointWeights[i]};
    glGenBuffers(1, &gpu.skinBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.skinBuffer);
    glBufferData(GL_ARRAY_BUFFER, Bytes(skin), skin.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Skin));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Skin, joints)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Skin, weights)));
    gpu.skinned = true;
}

void MeshCache::Free(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.positionBuffer);
    glDeleteBuffers(1, &gpu.attributeBuffer);
    if (gpu.normalBuffer) glDeleteBuffers(1, &gpu.normalBuffer);
    if (gpu.skinBuffer) glDeleteBuffers(1, &gpu.skinBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    glDeleteVertexArrays(1, &gpu.vao);
    // Clears the freed names so that they are not used or deleted again.
    gpu = GpuMesh{};
}

// Returns the shared upload, or null for a mesh that is absent, has no indices or fails
// validation. The pointer leads into the cache, so fetch it anew each frame instead of holding it
// past EndFrame.
const MeshCache::GpuMesh* MeshCache::Static(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    auto it = statics_.find(mesh.get());
    if (it != statics_.end() && !SameMesh(it->second.mesh, mesh)) {
        Free(it->second.gpu);
        statics_.erase(it);
        it = statics_.end();
    }
    if (it == statics_.end()) {
        // A refused mesh is remembered, so its warning is logged once and not in every frame.
        if (refused_.count(mesh.get())) return nullptr;
        if (std::string fault = mesh->Validate(); !fault.empty()) {
            Log::Warning("Mesh \"" + mesh->name + "\" is not drawn: " + fault);
            refused_[mesh.get()] = true;
            return nullptr;
        }
        Entry entry;
        entry.mesh = mesh;
        Upload(*mesh, entry.gpu);
        it = statics_.emplace(mesh.get(), entry).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.gpu;
}

const MeshCache::GpuMesh* MeshCache::Skinned(const SkinnedMesh& body) {
    return Body(body, body.mesh, body.blendShapeWeights());
}

// Gives `body` its own blended copy of `mesh`, or the shared one when there are no shapes to
// blend. The key joins body and mesh, so two bodies with the same mesh can hold different
// expressions, and one body can draw several meshes.
const MeshCache::GpuMesh* MeshCache::Body(const SkinnedMesh& body, const std::shared_ptr<const Mesh>& mesh,
                                          std::span<const float> weights) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    if (mesh->blendShapes.empty()) return Static(mesh);
    const BodyKey key{body.handle(), mesh.get()};
    auto it = bodies_.find(key);
    if (it != bodies_.end() && !SameMesh(it->second.mesh, mesh)) {
        Free(it->second.gpu);
        bodies_.erase(it);
        it = bodies_.end();
    }
    if (it == bodies_.end()) {
        if (!Static(mesh)) return nullptr;  // validates it once
        Entry entry;
        entry.mesh = mesh;
        Upload(*mesh, entry.gpu);
        it = bodies_.emplace(key, entry).first;
    }
    Entry& entry = it->second;
    // Surplus weights are ignored: with five weights and three shapes, the first three are
    // compared and kept. `baked` forces the first pass even when there are no weights, where two
    // empty lists would otherwise count as equal.
    const std::size_t shapes = std::min(weights.size(), mesh->blendShapes.size());
    const bool same = entry.baked && entry.weights.size() == shapes &&
                      std::equal(entry.weights.begin(), entry.weights.end(), weights.begin());
    if (!same) {
        entry.weights.assign(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(shapes));
        entry.baked = true;
        mesh->BlendedPositions(entry.weights, baked_);
        glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.positionBuffer);
        // Refills the buffer at the size Upload gave it, so the blended positions must number the
        // same as the mesh's own.
        glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(baked_), baked_.data());
        // When no shape changes normals, the ones from Upload still hold and the second bake is
        // skipped.
        const bool bends = std::any_of(mesh->blendShapes.begin(), mesh->blendShapes.end(),
                                       [](const Mesh::BlendShape& s) { return !s.deltaNormals.empty(); });
        if (bends) BakeNormals(*mesh, entry);
    }
    entry.lastUsed = frame_;
    return &entry.gpu;
}

// The first call creates the buffer and points the body's vertex array at it; later calls just
// refill it, as the array remembers the buffer. Texture coordinates and colors still come from the
// interleaved one.
void MeshCache::BakeNormals(const Mesh& mesh, Entry& entry) {
    mesh.BlendedNormals(entry.weights, bakedNormals_);
    GpuMesh& gpu = entry.gpu;
    if (!gpu.normalBuffer) {
        // The body's own normals replace attribute 1 of the shared layout.
        glGenBuffers(1, &gpu.normalBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.normalBuffer);
        glBufferData(GL_ARRAY_BUFFER, Bytes(bakedNormals_), bakedNormals_.data(), GL_DYNAMIC_DRAW);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
        glBindVertexArray(0);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.normalBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(bakedNormals_), bakedNormals_.data());
}

// Call once a frame after drawing, since pointers handed out earlier may die here. A mesh that no
// longer exists is freed at once, without waiting for the frame limit.
void MeshCache::EndFrame() {
    ++frame_;
    auto sweep = [&](auto& map) {
        // The loop header does not advance, because erase already returns the next entry.
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.mesh.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
                Free(it->second.gpu);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(statics_);
    sweep(bodies_);
}

}  // namespace engine
