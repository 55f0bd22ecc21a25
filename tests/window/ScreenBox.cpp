/*
 * Projects the corners of mesh bounds through a camera and grows one pixel rectangle around them.
 * Rigid and skinned renderers feed the same lambda, so both kinds share one result.
 */
#include "tests/window/ScreenBox.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMesh.h"

engine::Rect ScreenBox(engine::GameObject& root, const engine::CameraMatrices& camera, glm::vec2 screen) {
    // Inverted limits let the first corner set both ends; with nothing to measure they stay
    // inverted and the returned size is negative.
    glm::vec2 lo(1e9f), hi(-1e9f);
    const auto add = [&](const engine::RendererBase& r, const engine::Mesh* mesh) {
        if (!mesh || mesh->bounds.empty() || !r.gameObject().activeInHierarchy()) return;
        const glm::mat4 toClip = camera.viewProjection() * r.gameObject().transform.localToWorldMatrix();
        // Each bit of the corner number picks max or min on one axis: 5 takes max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? mesh->bounds.max.x : mesh->bounds.min.x,
                              corner & 2 ? mesh->bounds.max.y : mesh->bounds.min.y,
                              corner & 4 ? mesh->bounds.max.z : mesh->bounds.min.z};
            const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
            const glm::vec2 at = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
    };
    for (auto* m : root.GetComponentsInChildren<engine::MeshRenderer>()) add(*m, m->mesh.get());
    for (auto* b : root.GetComponentsInChildren<engine::SkinnedMesh>()) add(*b, b->ResolvedMesh().get());
    return engine::Rect{lo, hi - lo};
}
