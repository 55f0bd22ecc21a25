// The open shop as the player sees it: the preview character stands whole in the free area
// between the header and the shop's panels, centred and big enough to judge an outfit, on
// every window shape and for both characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/platform/FrameScene.h"
#include "engine/platform/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

struct Case {
    int width, height;
    bool boy;
};

// Includes every field of the case, since gtest needs a distinct name for each, such as
// "540x960Boy".
std::string Name(const Case& c) { return std::to_string(c.width) + "x" + std::to_string(c.height) + (c.boy ? "Boy" : "Girl"); }

// A failed ASSERT ends this helper only; the test itself carries on.
void Click(TestWorld& world, const char* name) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    engine::Button* button = events.FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(events.ClickButton(*button)) << name;
}

// The screen box (pixels, origin bottom-left) of every shown renderer under `root`.
engine::Rect ScreenBox(GameObject& root, const engine::CameraMatrices& camera, glm::vec2 screen) {
    // The limits start inside out, so the first corner replaces both. If no renderer adds a
    // corner, the height comes out hugely negative and the size check in the test fails.
    glm::vec2 lo(1e9f), hi(-1e9f);
    const auto add = [&](const engine::RendererBase& r, const engine::Mesh* mesh) {
        if (!mesh || mesh->bounds.empty() || !r.gameObject().activeInHierarchy()) return;
        // Bounds are in the mesh's own space, so a corner goes through the object's matrix first
        // and the camera's second.
        const glm::mat4 toClip = camera.viewProjection() * r.gameObject().transform.localToWorldMatrix();
        // The three bits of `corner` choose max or min for x, y and z: corner 5 (binary 101) is
        // max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? mesh->bounds.max.x : mesh->bounds.min.x,
                              corner & 2 ? mesh->bounds.max.y : mesh->bounds.min.y,
                              corner & 4 ? mesh->bounds.max.z : mesh->bounds.min.z};
            const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
            // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then scaled to pixels: 0.5
            // on a 540 wide screen becomes 0.75, or x 405.
            const glm::vec2 at = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
    };
    for (auto* m : root.GetComponentsInChildren<engine::MeshRenderer>()) add(*m, m->mesh.get());
    // Skinned meshes are measured like rigid ones, by mesh bounds and object matrix; no bones are
    // read here.
    for (auto* b : root.GetComponentsInChildren<engine::SkinnedMesh>()) add(*b, b->mesh.get());
    return engine::Rect{lo, hi - lo};
}

class ShopStageView : public ::testing::TestWithParam<Case> {};

TEST_P(ShopStageView, ThePreviewStandsWholeBetweenTheHeaderAndThePanels) {
    const Case c = GetParam();
    TestWorld world;
    world.engine().screen().width = c.width;
    world.engine().screen().height = c.height;
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);
    Click(world, "OnShopButtonPress");
    // The shop is expected to open on the girl, so only the boy needs a click.
    if (c.boy) Click(world, "OnCharcterSlection_1");
    world.Step(2);

    const glm::vec2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
    engine::FrameScene frame;
    // Gathered after the last step, so the camera measured with is the one for the open shop.
    frame.Gather(world.engine());
    const engine::CameraMatrices camera = engine::WorldRenderer::CameraOf(frame, screen.x / screen.y);
    GameObject* model = world.Find(c.boy ? "boyModel" : "girlModel");
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->activeInHierarchy());
    const engine::Rect figure = ScreenBox(*model, camera, screen);

    GameObject* canvas = world.Find("Canvas");
    // Starts at the top of the screen and drops to the lowest bottom edge of the three: bottoms at
    // 880, 900 and 870 give 870.
    float headerBottom = screen.y;
    for (const char* name : {"header/levelNumber", "header/coins", "header/OpenSettingsPopUp"})
        headerBottom = std::min(headerBottom, engine::RectTransform::ScreenRectOf(*canvas->Find(name)).min.y);
    GameObject* body = canvas->Find(std::string("ShopManager/shop/") + (c.boy ? "boy" : "girl") + "_ShopPanel/body");
    ASSERT_NE(body, nullptr);
    const float bodyTop = engine::RectTransform::ScreenRectOf(*body).max().y;

    // y grows upwards, so the lowest point of the figure must lie above the panel's top edge.
    EXPECT_GT(figure.min.y, bodyTop) << "the panels cover the feet";
    EXPECT_LT(figure.max().y, headerBottom) << "the header covers the head";
    // On a 540x960 window the figure must be taller than 268.8 pixels, and its centre may be at
    // most 27 pixels from x 270.
    EXPECT_GT(figure.size.y, 0.28f * screen.y) << "too small to judge an outfit";
    EXPECT_NEAR(figure.centre().x, screen.x * 0.5f, screen.x * 0.05f) << "off centre";
    // The progress strip would stand in front of the head.
    GameObject* strip = canvas->Find("header/strip");
    ASSERT_NE(strip, nullptr);
    // Either way of hiding passes: the strip may be inactive, or active but not shown by its
    // canvas.
    EXPECT_FALSE(strip->activeInHierarchy() && engine::Canvas::Shows(*strip));
}

// Both characters run on one portrait and one landscape window; the two other portrait sizes take
// one character each.
const Case kCases[] = {{540, 960, false}, {540, 960, true}, {1280, 720, false},
                       {1280, 720, true}, {1080, 1920, false}, {720, 1280, true}};
INSTANTIATE_TEST_SUITE_P(Windows, ShopStageView, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return Name(param.param); });

}  // namespace
