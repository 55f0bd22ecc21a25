#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class SkinnedMesh;

// Vertex arrays on the GPU. Static meshes are uploaded once per Mesh (shared by every renderer
// showing it); a body gets its own copy of each mesh it shows, whose positions (and normals)
// are re-baked only when its blend weights change. Skinned meshes carry their joints and
// weights as attributes 4 and 5. Entries nobody drew for a while, or whose mesh died, are freed.
class MeshCache {
public:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned positionBuffer = 0;
        unsigned attributeBuffer = 0;  // normal, uv, colour
        unsigned normalBuffer = 0;     // a body's baked normals, when its shapes bend them
        unsigned skinBuffer = 0;       // joints and weights of a skinned mesh
        bool skinned = false;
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
    // `mesh` as drawn for `body` with these blend weights (0 to 100 per shape).
    const GpuMesh* Body(const SkinnedMesh& body, const std::shared_ptr<const Mesh>& mesh,
                        std::span<const float> weights);
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
        std::vector<float> weights;
        bool baked = false;
        std::int64_t lastUsed = 0;
    };
    struct BodyKey {
        Handle body;
        const Mesh* mesh;
        bool operator==(const BodyKey&) const = default;
    };
    struct BodyKeyHash {
        // Both halves in 64 bits, then hashed down: size_t is 32 bits wide in a page.
        std::size_t operator()(const BodyKey& k) const {
            return std::hash<std::uint64_t>{}((std::uint64_t(k.body.index) << 32) ^ k.body.generation) ^
                   std::hash<const Mesh*>()(k.mesh);
        }
    };
    static bool Upload(const Mesh& mesh, GpuMesh& gpu);
    static void UploadSkin(const Mesh& mesh, GpuMesh& gpu);
    void BakeNormals(const Mesh& mesh, Entry& entry);
    static void Free(GpuMesh& gpu);
    static bool SameMesh(const std::weak_ptr<const Mesh>& held, const std::shared_ptr<const Mesh>& mesh);

    std::unordered_map<const Mesh*, Entry> statics_;
    std::unordered_map<BodyKey, Entry, BodyKeyHash> bodies_;
    std::unordered_map<const Mesh*, bool> refused_;
    std::vector<glm::vec3> baked_;
    std::vector<glm::vec3> bakedNormals_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
