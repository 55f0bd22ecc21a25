#pragma once
#include <glm/glm.hpp>
#include <span>

#include "engine/platform/BodyPoses.h"
#include "engine/platform/CameraMatrices.h"
#include "engine/platform/MeshCache.h"
#include "engine/platform/ShaderProgram.h"

namespace engine {

class FontAtlas;
class Material;
class QuadBatch;
class RendererBase;
class TextureCache;
struct FrameScene;

// The 3D pass: lit meshes and bodies (lambert from the sun plus a sky/ground ambient), then the
// see-through ones, particles as camera-facing quads and world texts.
class WorldRenderer {
public:
    WorldRenderer(TextureCache& textures, QuadBatch& batch, const FontAtlas& font);
    bool valid() const { return lit_.valid(); }

    // The view the brain shows, or a default one looking down the track when there is none.
    static CameraMatrices CameraOf(const FrameScene& scene, float aspect);
    // `smallPicture`: drawn into a picture a few dozen pixels high (a portrait), where every
    // body draws its lightest mesh whatever its size.
    void Draw(const FrameScene& scene, const CameraMatrices& camera, bool smallPicture = false);
    // How a body's joint moved from its rest as last drawn (see BodyPoses::JointMove).
    glm::mat4 JointMove(const SkinnedMesh& body, const std::string& joint) const {
        return poses_.JointMove(body, joint);
    }
    void EndFrame() {
        meshes_.EndFrame();
        poses_.EndFrame();
    }

private:
    // The renderer's submeshes whose material belongs to this pass (opaque or see-through).
    // `skin`: the body's joint matrices, empty for a rigid mesh.
    void DrawRenderer(const RendererBase& renderer, const glm::mat4& model, const MeshCache::GpuMesh& gpu,
                      bool transparentPass, std::span<const glm::mat4> skin = {});
    void DrawMeshes(const FrameScene& scene, const CameraMatrices& camera, glm::vec3 toSun, glm::vec3 sunColor,
                    bool onTop);
    void UseMaterial(const Material* material);
    void DrawParticles(const FrameScene& scene, const CameraMatrices& camera);
    void DrawWorldTexts(const FrameScene& scene, const CameraMatrices& camera);

    TextureCache& textures_;
    QuadBatch& batch_;
    const FontAtlas& font_;
    MeshCache meshes_;
    BodyPoses poses_;
    ShaderProgram lit_;
    unsigned particleTexture_ = 0;
    // The material whose uniforms and texture are set, within one pass over the meshes.
    const Material* lastMaterial_ = nullptr;
    bool materialSet_ = false;
};

}  // namespace engine
