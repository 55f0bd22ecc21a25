/*
 * Builds scenes in a TestWorld, calls FrameScene::Gather on the engine and checks which components
 * ended up in its lists. Objects are identified by name, so names within a scene have to be
 * distinct. The tests cover filtering by active and enabled state, the choice of sun and camera,
 * and the order of UI elements.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/platform/FrameScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

template <typename T>
bool Holds(const std::vector<T*>& list, const std::string& objectName) {
    return std::any_of(list.begin(), list.end(), [&](T* c) { return c->gameObject().name == objectName; });
}

// Keeps the gathered order, so comparing the result also checks the drawing order.
std::vector<std::string> UiNames(const FrameScene& scene) {
    std::vector<std::string> names;
    for (const auto& e : scene.ui) names.push_back(e.component->gameObject().name);
    return names;
}

}  // namespace

TEST(FrameSceneTest, GathersOnlyWhatIsActiveAndEnabled) {
    auto w = TestWorld::WithScene([](Scene& s) {
        s.Create("Shown")->AddComponent<MeshRenderer>();
        s.Create("Body")->AddComponent<SkinnedMesh>();
        s.Create("Disabled")->AddComponent<MeshRenderer>()->SetEnabled(false);
        GameObject* hiddenParent = s.Create("HiddenParent");
        s.Create("UnderHidden", hiddenParent)->AddComponent<MeshRenderer>();
        // Only the parent is switched off. The child's own flag and its renderer stay on, so
        // leaving it out requires looking up the hierarchy.
        hiddenParent->SetActive(false);
        s.Create("Title")->AddComponent<TextMesh>()->text = "+2";
        s.Create("Blank")->AddComponent<TextMesh>();         // no text, nothing to draw
        s.Create("Sparks")->AddComponent<ParticleEffect>();  // not playing
    });
    FrameScene scene;
    scene.Gather(w->engine());
    EXPECT_TRUE(Holds(scene.meshes, "Shown"));
    EXPECT_FALSE(Holds(scene.meshes, "Disabled"));
    EXPECT_FALSE(Holds(scene.meshes, "UnderHidden"));
    EXPECT_TRUE(Holds(scene.bodies, "Body"));
    EXPECT_TRUE(Holds(scene.worldTexts, "Title"));
    EXPECT_FALSE(Holds(scene.worldTexts, "Blank"));
    EXPECT_TRUE(scene.particles.empty());
    // The scene has no CameraBrain, so the pointer stays null.
    EXPECT_EQ(scene.brain, nullptr);
}

TEST(FrameSceneTest, TheNamedSunWinsAndTheFirstBrainIsTheCamera) {
    auto w = TestWorld::WithScene([](Scene& s) {
        // Created before the expected sun, so simply taking the first light found would fail the
        // test.
        s.Create("Lamp")->AddComponent<Light>();
        s.Create("Directional Light")->AddComponent<Light>();
        s.Create("Bulb")->AddComponent<Light>()->type = LightType::Point;
        s.Create("Main Camera")->AddComponent<CameraBrain>();
    });
    FrameScene scene;
    scene.Gather(w->engine());
    ASSERT_NE(scene.sun, nullptr);
    EXPECT_EQ(scene.sun->gameObject().name, "Directional Light");
    ASSERT_NE(scene.brain, nullptr);
    EXPECT_EQ(scene.brain->gameObject().name, "Main Camera");
}

TEST(FrameSceneTest, UiComesInDrawingOrderAndOnlyFromShownCanvases) {
    auto w = TestWorld::WithScene([](Scene& s) {
        GameObject* top = s.Create("TopCanvas");
        // Created first but sorted last: order 5 puts its image after everything on the back
        // canvas, which keeps the default order.
        top->AddComponent<Canvas>()->sortingOrder = 5;
        s.Create("TopImage", top)->AddComponent<Image>();

        GameObject* back = s.Create("BackCanvas");
        back->AddComponent<Canvas>();
        GameObject* bar = s.Create("Bar", back);
        bar->AddComponent<RectTransform>();
        bar->AddComponent<Slider>();
        s.Create("BarFill", bar)->AddComponent<Image>();
        s.Create("Label", back)->AddComponent<Text>()->text = "Hi";
        // Has no text, so it must be missing from the result, like the image on the disabled
        // canvas and the one outside any canvas.
        s.Create("EmptyLabel", back)->AddComponent<Text>();

        GameObject* off = s.Create("OffCanvas");
        off->AddComponent<Canvas>()->SetEnabled(false);
        s.Create("OffImage", off)->AddComponent<Image>();

        s.Create("LooseImage")->AddComponent<Image>();  // outside any canvas
    });
    FrameScene scene;
    scene.Gather(w->engine());
    // Within a canvas a parent comes before its child and siblings follow creation order: Bar,
    // then BarFill inside it, then Label.
    const std::vector<std::string> expected = {"Bar", "BarFill", "Label", "TopImage"};
    EXPECT_EQ(UiNames(scene), expected);
    // Bar has no Image, so its entry comes from the Slider and is marked as a track. It precedes
    // BarFill, which puts the fill on top.
    EXPECT_EQ(scene.ui.front().kind, FrameScene::UiElement::Kind::SliderTrack);
}
