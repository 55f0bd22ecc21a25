/*
 * Draws the 3D part of a frame: CameraOf picks the view, and Draw poses the bodies, then paints
 * meshes, particles and world texts, and at the end the on-top renderers over a cleared depth
 * buffer. DrawMeshes walks the scene twice, opaque then transparent, and DrawRenderer takes from
 * each mesh the submeshes that belong to the running pass. UseMaterial sends a material to the
 * single lit shader, while lastMaterial_ and materialSet_ spare repeated sends within a pass. The
 * steps leave depth writes, blending and culling set for one another, so their order matters.
 */
#include "engine/platform/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/platform/DrawCounts.h"
#include "engine/platform/FontAtlas.h"
#include "engine/platform/FrameScene.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/QuadBatch.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/ViewFrustum.h"
#include "engine/platform/WorldTextFit.h"
#include "engine/ui/TextMesh.h"

namespace engine {
namespace {

// Skinning blends up to four joint matrices by weight in the mesh's own space, before uModel
// places the result. With uSkinned at 0 the blend is the identity, so rigid meshes share the
// shader. Joint indices arrive as floats and are cast back to integers.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uJoints[48];
uniform int uSkinned;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 skin = mat4(1.0);
    if (uSkinned != 0)
        skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
               aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
    vNormal = uNormalMatrix * (mat3(skin) * aNormal);
    vUv = aUv * uUvScale + uUvOffset;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * (skin * vec4(aPosition, 1.0));
}
)";

// Ambient light runs from a warm tone on faces looking down to a cool one on faces looking up.
// With a sun colour of 0.8 from Draw's default direction, a floor gets (0.50, 0.55, 0.62) plus
// about 0.65, and nothing from the level fill. Emission is added after the light, so it shows in
// full shade too.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 ambient = mix(vec3(0.33, 0.30, 0.30), vec3(0.50, 0.55, 0.62), n.y * 0.5 + 0.5);
    // A soft fill from the side the sun is not on, so faces turned to the camera with the sun
    // behind them (the start screen's hero) are not left in shade; level, so floors keep their look.
    vec3 toFill = normalize(vec3(-uToSun.x, 0.0, -uToSun.z));
    vec3 light = ambient + uSunColor * max(dot(n, uToSun), 0.0) + uSunColor * 0.45 * max(dot(n, toFill), 0.0);
    fragColor = vec4(base.rgb * light + uEmission, base.a);
}
)";

// Default view when no brain runs: behind and above the origin, looking down the track.
constexpr glm::vec3 kFallbackPosition{0.0f, 6.0f, -9.0f};
// Positive pitch about x looks down, since the view runs along +z from behind the origin.
constexpr float kFallbackPitchDegrees = 25.0f;

// World metres per font unit of a TextMesh, before its characterSize.
constexpr float kWorldTextUnit = 0.1f;
// Stands in when a TextMesh has a fontSize of 0 or less.
constexpr float kWorldTextDefaultSize = 40.0f;
// Share of the screen's half-width a world text keeps clear of each edge.
constexpr float kWorldTextMargin = 0.04f;

// Paints a white disc whose alpha stays full to 0.6 of the radius and then fades to 0 at the rim:
// at 0.8 the falloff is 0.2, and 0.2 * 2.5 gives half alpha. White lets each particle's own colour
// tint it.
unsigned MakeParticleTexture() {
    constexpr int size = 32;
    std::vector<std::uint8_t> pixels(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half moves to the texel's centre, which makes the disc symmetric: columns 0 and
            // 31 give -0.97 and 0.97.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::min(1.0f, falloff * 2.5f) * 255.0f);
        }
    return TextureCache::Upload(size, size, pixels.data(), false);
}

// Only the material's colour decides, not the alpha in its texture, and a missing material counts
// as opaque.
bool IsTransparent(const Material* material) { return material && material->color.a < 0.999f; }

}  // namespace

WorldRenderer::WorldRenderer(TextureCache& textures, QuadBatch& batch, const FontAtlas& font)
    : textures_(textures), batch_(batch), font_(font) {
    // Compiling the shader and uploading the texture both need a current GL context.
    lit_.Build("lit", kLitVertex, kLitFragment);
    particleTexture_ = MakeParticleTexture();
}

CameraMatrices WorldRenderer::CameraOf(const FrameScene& scene, float aspect) {
    if (const CameraBrain* brain = scene.brain) {
        const CameraPose& pose = brain->output();
        // A pose at exactly the origin, with no live camera and no blend, is taken as never set,
        // and the brain's own transform is used instead. The lens still comes from the pose, and
        // the shake is left out.
        if (brain->liveCamera() || brain->isBlending() || pose.position != glm::vec3(0.0f))
            return CameraMatrices::Look(pose.position + brain->shakeOffset(), pose.rotation, pose.lens.fieldOfView,
                                        pose.lens.nearClip, pose.lens.farClip, aspect);
        const Transform& t = brain->gameObject().transform;
        return CameraMatrices::Look(t.position(), t.rotation(), pose.lens.fieldOfView, pose.lens.nearClip,
                                    pose.lens.farClip, aspect);
    }
    const glm::quat pitch = glm::angleAxis(glm::radians(kFallbackPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    return CameraMatrices::Look(kFallbackPosition, pitch, 60.0f, 0.3f, 1000.0f, aspect);
}

void WorldRenderer::Draw(const FrameScene& scene, const CameraMatrices& camera, bool smallPicture) {
    if (!valid()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    glm::vec3 toSun = glm::normalize(glm::vec3(0.3f, 0.8f, -0.5f));
    glm::vec3 sunColor(0.8f);
    if (const Light* sun = scene.sun) {
        // The shader wants the direction towards the light, while forward is the way the light
        // shines.
        toSun = -sun->gameObject().transform.forward();
        // A white light of intensity 1 gives 0.8, as bright as the default sun above; a negative
        // intensity counts as none.
        sunColor = sun->color * std::max(0.0f, sun->intensity) * 0.8f;
    }
    // The world with its particles and texts, then what is drawn on top of it over a cleared
    // depth buffer: the level's effects must neither show through the world's walls nor over
    // the shop's preview stage.
    poses_.Update(scene.bodies, camera, smallPicture);
    // Must follow the pose update, since bodies and the pieces that follow them are both placed
    // from poses_.
    DrawMeshes(scene, camera, toSun, sunColor, false);
    DrawParticles(scene, camera);
    DrawWorldTexts(scene, camera);
    const auto isOnTop = [](const RendererBase* r) { return r->drawOnTop; };
    if (std::any_of(scene.meshes.begin(), scene.meshes.end(), isOnTop) ||
        std::any_of(scene.bodies.begin(), scene.bodies.end(), isOnTop)) {
        // glClear respects the depth mask, and the particle and text steps leave it off, so
        // without this line the old depth would stay.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawMeshes(scene, camera, toSun, sunColor, true);
    }
    // Leaves depth writes on for whoever clears or draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldRenderer::DrawMeshes(const FrameScene& scene, const CameraMatrices& camera, glm::vec3 toSun,
                               glm::vec3 sunColor, bool onTop) {
    // Meshes are wound outwards (cross(b - a, c - a) along the normal); the mirror in the view
    // matrix makes their front faces clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    lit_.Use();
    lit_.Set("uViewProjection", camera.viewProjection());
    lit_.Set("uToSun", toSun);
    lit_.Set("uSunColor", sunColor);
    lit_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    // Most of a track is behind the camera or past its far clip: those meshes cost the
    // rasteriser their vertices and draw nothing. Bodies bend out of their meshes' bounds and are few.
    const ViewFrustum frustum(camera.viewProjection());
    // Opaque surfaces fill the depth buffer first, so transparent ones blend over them and are
    // hidden where something solid stands in front.
    for (int pass = 0; pass < 2; ++pass) {
        const bool transparent = pass == 1;
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        // Transparent surfaces test depth but do not write it, so one does not cut out another
        // behind it that is drawn later.
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        // Other drawing may have bound another texture since the last pass, so the first draw must
        // send its material again.
        materialSet_ = false;
        for (MeshRenderer* m : scene.meshes) {
            if (m->drawOnTop != onTop) continue;
            const auto* gpu = meshes_.Static(m->mesh);
            if (!gpu) continue;
            // A piece that follows a body takes its place from the pose, not from its own
            // transform.
            const glm::mat4 model =
                m->followBody ? poses_.PieceMatrix(*m) : m->gameObject().transform.localToWorldMatrix();
            if (frustum.MayShow(model, gpu->boundsMin, gpu->boundsMax)) DrawRenderer(*m, model, *gpu, transparent);
        }
        for (SkinnedMesh* b : scene.bodies) {
            if (b->drawOnTop != onTop) continue;
            // A body that has no pose is left out for this frame.
            const BodyPoses::Posed* posed = poses_.Find(*b);
            if (!posed) continue;
            if (const auto* gpu = meshes_.Body(*b, posed->mesh, posed->weights))
                DrawRenderer(*b, b->gameObject().transform.localToWorldMatrix(), *gpu, transparent, posed->skin);
        }
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Particles and texts are flat quads drawn after this, and must show from either side.
    glDisable(GL_CULL_FACE);
}

void WorldRenderer::DrawRenderer(const RendererBase& renderer, const glm::mat4& model, const MeshCache::GpuMesh& gpu,
                                 bool transparentPass, std::span<const glm::mat4> skin) {
    // Submesh i is drawn with material slot i; a submesh without a slot draws plain white.
    const RendererBase::MaterialList& slots = renderer.materials();
    bool any = false;
    // Checks first whether any submesh belongs to this pass, which spares most of the uniform
    // calls for a renderer that has none. With three submeshes and two slots, the third has no
    // material and counts as opaque.
    for (std::size_t i = 0; i < gpu.subMeshes.size() && !any; ++i)
        any = IsTransparent(i < slots.size() ? slots[i].get() : nullptr) == transparentPass;
    if (!any) return;

    // A mirrored object (negative scale) turns its winding over.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
    lit_.Set("uModel", model);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale, where
    // the model matrix itself would tilt them. The shader normalizes the length.
    lit_.Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
    // A palette larger than kMaxJoints is not sent; the mesh is then drawn unskinned, in its rest
    // shape.
    const bool skinned = gpu.skinned && !skin.empty() && skin.size() <= std::size_t(Skeleton::kMaxJoints);
    lit_.Set("uSkinned", skinned ? 1 : 0);
    if (skinned) lit_.Set("uJoints", skin);
    glBindVertexArray(gpu.vao);
    for (std::size_t i = 0; i < gpu.subMeshes.size(); ++i) {
        const Mesh::SubMesh& sub = gpu.subMeshes[i];
        const Material* material = i < slots.size() ? slots[i].get() : nullptr;
        if (sub.indexCount == 0 || IsTransparent(material) != transparentPass) continue;
        // Draws in a row often share a material (a track's tiles, the pickups): set it once.
        if (!materialSet_ || material != lastMaterial_) UseMaterial(material);
        DrawCounts::Drew(sub.indexCount / 3);
        // The last argument is a byte offset into the index buffer: a submesh starting at index
        // 300 begins at byte 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::size_t(sub.indexStart) * sizeof(std::uint32_t)));
    }
}

void WorldRenderer::UseMaterial(const Material* material) {
    glm::vec4 color(1.0f);
    glm::vec3 emission(0.0f);
    glm::vec2 uvScale(1.0f), uvOffset(0.0f);
    unsigned texture = textures_.white();
    if (material) {
        color = material->color;
        // The emission colour's alpha acts as its strength, so an alpha of 0 means no glow.
        emission = glm::vec3(material->emissionColor) * material->emissionColor.a;
        // Get may bind and upload textures of its own, so the bind at the end of this method has
        // to come after it.
        texture = textures_.Get(material->texture);
        uvScale = material->GetTextureScale("_BaseMap");
        uvOffset = material->GetTextureOffset("_BaseMap");
        // The scale and offset of "_MainTex" count only when the material lacks "_BaseMap"; with
        // both, "_BaseMap" wins.
        if (!material->HasTextureProperty("_BaseMap") && material->HasTextureProperty("_MainTex")) {
            uvScale = material->GetTextureScale("_MainTex");
            uvOffset = material->GetTextureOffset("_MainTex");
        }
    }
    lastMaterial_ = material;
    materialSet_ = true;
    lit_.Set("uColor", color);
    lit_.Set("uEmission", emission);
    lit_.Set("uUvScale", uvScale);
    lit_.Set("uUvOffset", uvOffset);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void WorldRenderer::DrawParticles(const FrameScene& scene, const CameraMatrices& camera) {
    if (scene.particles.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are hidden behind solid things but do not hide each other, so overlapping ones
    // blend.
    glDepthMask(GL_FALSE);
    batch_.Begin(camera.viewProjection());
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const ParticleEffect* effect : scene.particles)
        for (const ParticleEffect::Particle& p : effect->particles()) {
            // Half the size along the camera's own right and up makes each quad face the viewer:
            // size 2 reaches 1 to each side of its position.
            const glm::vec3 r = camera.right * (p.size * 0.5f);
            const glm::vec3 u = camera.up * (p.size * 0.5f);
            const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                          p.position - r + u};
            batch_.Quad(corners, uvs, p.color, particleTexture_);
        }
    batch_.Flush();
}

void WorldRenderer::DrawWorldTexts(const FrameScene& scene, const CameraMatrices& camera) {
    if (scene.worldTexts.empty() || !font_.loaded()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    batch_.Begin(camera.viewProjection());
    for (const TextMesh* text : scene.worldTexts) {
        const float size = text->fontSize > 0 ? static_cast<float>(text->fontSize) : kWorldTextDefaultSize;
        // Layout is done in font units and brought to world metres by this factor: size 40 with a
        // characterSize of 0.5 gives 40 * 0.05 = 2 metres.
        const float unit = text->characterSize * kWorldTextUnit;
        const std::vector<std::string> lines = font_.WrapLines(text->shown(), size, 0.0f);
        const float lineHeight = font_.LineHeight(size);
        float widest = 0.0f;
        for (const std::string& line : lines) widest = std::max(widest, font_.Width(line, size));
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        const int column = static_cast<int>(text->anchor) % 3;  // left, centre, right
        const int row = static_cast<int>(text->anchor) / 3;     // upper, middle, lower
        // The anchor sits at the object's origin with y up. Two lines of 50 anchored in the middle
        // start at 50 and end at -50.
        const float top = row == 0 ? 0.0f : row == 1 ? blockHeight * 0.5f : blockHeight;
        // Kept readable: shrunk about the block's middle, faded as it runs off an edge.
        glm::mat4 model = text->gameObject().transform.localToWorldMatrix();
        const float left = column == 0 ? 0.0f : column == 1 ? -widest * 0.5f : -widest;
        // The block's box in metres, in the text's own plane; its four corners in the world are
        // what FitInView judges.
        const glm::vec2 blockMin{left * unit, (top - blockHeight) * unit}, blockMax{(left + widest) * unit, top * unit};
        const auto corner = [&](float x, float y) { return glm::vec3(model * glm::vec4(x, y, 0.0f, 1.0f)); };
        const WorldTextFit fit = FitInView({corner(blockMin.x, blockMin.y), corner(blockMax.x, blockMin.y),
                                            corner(blockMax.x, blockMax.y), corner(blockMin.x, blockMax.y)},
                                           camera, kWorldTextMargin);
        // Text faded out completely is skipped before any glyph is laid out.
        if (fit.alpha <= 0.0f) continue;
        if (fit.scale < 1.0f) {
            const glm::vec3 middle((blockMin + blockMax) * 0.5f, 0.0f);
            // Read from right to left: move the middle to the origin, shrink, move it back.
            // Scaling alone would pull the block towards its anchor instead.
            model = model * glm::translate(glm::mat4(1.0f), middle) *
                    glm::scale(glm::mat4(1.0f), glm::vec3(fit.scale)) * glm::translate(glm::mat4(1.0f), -middle);
        }
        const float fade = fit.alpha;
        // What each glyph needs, behind one pointer: a sink that small is kept without allocating.
        struct Pen {
            glm::mat4 model;
            float unit;
            glm::vec4 color;
            QuadBatch* batch;
            unsigned texture;
        } pen{model, unit, text->color, &batch_, font_.texture()};
        // The sink holds only a pointer to `pen`, so `pen` must outlive the Line calls below, and
        // a colour set in it applies to the glyphs that follow.
        const FontAtlas::GlyphSink sink = [p = &pen](const FontAtlas::Glyph& g) {
            auto at = [p](float gx, float gy) {
                // Glyph corners are scaled from font units to metres and then placed by the model,
                // so the text turns with its object.
                return glm::vec3(p->model * glm::vec4(gx * p->unit, gy * p->unit, 0.0f, 1.0f));
            };
            const glm::vec3 corners[4] = {at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y),
                                          at(g.min.x, g.max.y)};
            const glm::vec2 uvs[4] = {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}};
            p->batch->Quad(corners, uvs, p->color, p->texture);
        };
        // Sends every line once in one colour, moved by `shift` in font units; the rim and the
        // letters share this layout and cannot drift apart.
        const auto letters = [&](glm::vec2 shift, const glm::vec4& color) {
            pen.color = color;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const float width = font_.Width(lines[i], size);
                // Each line is aligned by its own width, so the shorter lines of a centred block
                // are centred too.
                const float x = column == 0 ? 0.0f : column == 1 ? -width * 0.5f : -width;
                const float baseline = top - font_.Ascent(size) - lineHeight * static_cast<float>(i);
                font_.Line(lines[i], glm::vec2(x, baseline) + shift, size, sink);
            }
        };
        if (text->outlineColor.a > 0.0f) {
            // The rim: the letters shifted eight ways in the rim's colour, under the letters.
            const float w = text->outlineWidth * size;
            // The rim fades with both the text's own alpha and the edge fade, so it does not
            // linger after its letters.
            const glm::vec4 rim{glm::vec3(text->outlineColor), text->outlineColor.a * text->color.a * fade};
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) letters(glm::vec2(float(dx), float(dy)) * w, rim);
        }
        letters({0.0f, 0.0f}, glm::vec4(glm::vec3(text->color), text->color.a * fade));
    }
    // Flushed while blending is still on and depth writes are off; Draw resets both afterwards.
    batch_.Flush();
}

}  // namespace engine
