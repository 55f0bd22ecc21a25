#include "content/prefabs/scene/ServicesPrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/services/BackgroundController.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"

using namespace engine;

namespace {

// Closes the construction even if building throws.
struct ConstructionScope {
    ConstructionScope() { Engine::Current().BeginConstruction(); }
    ~ConstructionScope() { Engine::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// Behind every level canvas: the strip only frames a banner, and the game shows none itself.
constexpr int kBannerCanvasOrder = -10;
// The banner's usual height on the 540x960 reference screen.
constexpr float kBannerStripHeight = 84.0f;

void BuildBackgroundController(Scene& scene) {
    GameObject* root = scene.Create("BackgroundController");
    GameObject* canvasObject = scene.Create("BannerBackground", root);
    WidgetBuilder::RootCanvas(*canvasObject, kBannerCanvasOrder);

    WidgetBuilder::Layout strip;
    strip.anchorMin = {0.0f, 0.0f};
    strip.anchorMax = {1.0f, 0.0f};
    strip.pivot = {0.5f, 0.0f};
    strip.size = {0.0f, kBannerStripHeight};
    Image* image = WidgetBuilder::Picture(*canvasObject, "backgroundImage", strip, WidgetBuilder::Colors::dark);
    // Wired but left unchanged by the banner's height, so it stays out of sight.
    image->gameObject().SetActive(false);

    root->AddComponent<BackgroundController>()->backgroundImage = &image->gameObject();
}

}  // namespace

void BuildServices(Scene& scene) {
    // The controller's fields are wired before its creation runs, as a scene file would have them.
    ConstructionScope scope;
    scene.Create("admanager")->AddComponent<admanager>();
    scene.Create("pluginScript")->AddComponent<pluginScript>();
    BuildBackgroundController(scene);
}
