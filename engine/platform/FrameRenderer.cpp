#include "engine/platform/FrameRenderer.h"

#include <algorithm>
#include <future>
#include <optional>
#include <string>

#include "engine/camera/PortraitCamera.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/log/Log.h"
#include "engine/platform/FontAtlas.h"
#include "engine/platform/FrameScene.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/QuadBatch.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UiRenderer.h"
#include "engine/platform/WorldRenderer.h"

namespace engine {

// A soft sky blue behind the world.
constexpr float kClear[4] = {0.55f, 0.76f, 0.93f, 1.0f};

struct FrameRenderer::Parts {
    TextureCache textures;
    QuadBatch batch;
    FontAtlas font;
    WorldRenderer world{textures, batch, font};
    UiRenderer ui{textures, batch, font};
    FrameScene scene;
    FrameScene subject;  // what one portrait draws
    bool checkedErrors = false;
    bool countPixels = false;
    unsigned pixelQuery = 0;
    DrawCounts last;
    // The font's letters, drawn on a worker while the window and the game start; last, so a
    // renderer gone before its first frame waits for the worker before the atlas goes.
    std::future<std::string> fontBake;

    // Each shown portrait camera draws its subject's head into its own texture.
    void DrawPortraits();
    // Moves a view framed on the rest pose to where the head is drawn (a crouching fighter's
    // head stands lower than at rest), from the pose the body was last drawn in.
    void FollowHead(const PortraitCamera& portrait, const GameObject& shown, PortraitView& view) const;
};

void FrameRenderer::Parts::FollowHead(const PortraitCamera& portrait, const GameObject& shown,
                                      PortraitView& view) const {
    if (portrait.headJoint.empty()) return;
    const SkinnedMesh* body = shown.GetComponentInChildren<SkinnedMesh>();
    if (!body) return;
    const glm::vec3 drawnAt = glm::vec3(world.JointMove(*body, portrait.headJoint) * glm::vec4(view.lookAt, 1.0f));
    view.position += drawnAt - view.lookAt;
    view.lookAt = drawnAt;
}

void FrameRenderer::Parts::DrawPortraits() {
    for (PortraitCamera* portrait : scene.portraits) {
        GameObject* shown = portrait->ShownSubject();
        std::optional<PortraitView> view =
            shown ? PortraitCamera::Frame(*shown, portrait->headShare, portrait->fieldOfView) : std::nullopt;
        if (!view) continue;
        FollowHead(*portrait, *shown, *view);
        subject.GatherSubject(scene, *shown);
        textures.BeginDrawing(portrait->target);
        const glm::vec4& back = portrait->background;
        glClearColor(back.r, back.g, back.b, back.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const RenderTexture& target = *portrait->target;
        const float aspect = static_cast<float>(target.width) / static_cast<float>(std::max(target.height, 1));
        world.Draw(subject,
                   CameraMatrices::Look(view->position, view->rotation, view->fieldOfView, 0.05f, 50.0f, aspect), true);
        textures.EndDrawing(portrait->target);
    }
}

FrameRenderer::FrameRenderer() : parts_(std::make_unique<Parts>()) {
#ifdef __EMSCRIPTEN__
    constexpr std::launch kBake = std::launch::deferred;  // a page has no threads: drawn at the first frame
#else
    constexpr std::launch kBake = std::launch::async;
#endif
    parts_->fontBake = std::async(kBake, [&font = parts_->font] { return font.BakeSystemFont(); });
}

FrameRenderer::~FrameRenderer() {
    if (parts_->pixelQuery) glDeleteQueries(1, &parts_->pixelQuery);
}

void FrameRenderer::CountPixels(bool count) { parts_->countPixels = count; }

const DrawCounts& FrameRenderer::lastCounts() const { return parts_->last; }

bool FrameRenderer::valid() const { return parts_->world.valid() && parts_->batch.valid(); }

void FrameRenderer::Draw(Engine& engine, glm::ivec2 size, const std::function<void(UiRenderer&)>& overlay) {
    Parts& p = *parts_;
    if (p.fontBake.valid()) {
        // The first frame takes the atlas, waiting for the worker if it is not done yet.
        if (const std::string problem = p.fontBake.get(); problem.empty())
            p.font.UploadBaked();
        else
            Log::Warning(problem);
    }
    DrawCounts::Frame() = {};
#ifndef __EMSCRIPTEN__  // a page has no sample counts
    if (p.countPixels) {
        if (!p.pixelQuery) glGenQueries(1, &p.pixelQuery);
        glBeginQuery(GL_SAMPLES_PASSED, p.pixelQuery);
    }
#endif
    p.scene.Gather(engine);
    p.DrawPortraits();
    glViewport(0, 0, size.x, size.y);
    glClearColor(kClear[0], kClear[1], kClear[2], kClear[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    p.world.Draw(p.scene, WorldRenderer::CameraOf(p.scene, aspect));
    p.ui.Begin(size);
    p.ui.DrawCanvases(p.scene);
    if (overlay) overlay(p.ui);
    p.ui.End();
#ifndef __EMSCRIPTEN__
    if (p.countPixels) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 samples = 0;
        glGetQueryObjectui64v(p.pixelQuery, GL_QUERY_RESULT, &samples);
        DrawCounts::Frame().pixels = samples;
    }
#endif
    p.last = DrawCounts::Frame();

    p.world.EndFrame();
    p.textures.EndFrame();
    // One look after the first frame: a driver refusing a call shows up here, not as silence.
    if (!p.checkedErrors) {
        p.checkedErrors = true;
        if (const GLenum error = glGetError(); error != GL_NO_ERROR)
            Log::Warning("OpenGL reported error " + std::to_string(error) + " while drawing the first frame");
    }
}

}  // namespace engine
