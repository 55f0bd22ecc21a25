#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class SkinnedMesh;

// Vertex arrays on the GPU. Static meshes are uploaded once per Mesh (shared by every renderer
// showing it); a body gets its own copy whose positions are re-baked only when its blend
// weights change. Entries nobody drew for a while, or whose mesh died, are freed.
class MeshCache {
public:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned positionBuffer = 0;
        unsigned attributeBuffer = 0;  // normal, uv, colour
        unsigned indexBuffer = 0;
        int indexCount = 0;
        std::vector<Mesh::SubMesh> subMeshes;  // one per material slot, never empty
        // Around the uploaded positions (a body's blend shapes may reach past it).
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for an empty or inconsistent mesh (logged once per mesh).
    const GpuMesh* Static(const std::shared_ptr<const Mesh>& mesh);
    const GpuMesh* Skinned(const SkinnedMesh& body);
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
        std::uint64_t weightsRevision = 0;
        std::int64_t lastUsed = 0;
    };
    struct HandleHash {
        // Both halves in 64 bits, then hashed down: size_t is 32 bits wide in a page.
        std::size_t operator()(const Handle& h) const {
            return std::hash<std::uint64_t>{}((std::uint64_t(h.index) << 32) ^ h.generation);
        }
    };
    static bool Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);
    static bool SameMesh(const std::weak_ptr<const Mesh>& held, const std::shared_ptr<const Mesh>& mesh);

    std::unordered_map<const Mesh*, Entry> statics_;
    std::unordered_map<Handle, Entry, HandleHash> bodies_;
    std::unordered_map<const Mesh*, bool> refused_;
    std::vector<glm::vec3> baked_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
