#include "content/BootScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/shell/MainMenu.h"
#include "game/shell/SplashScreen.h"

using namespace engine;

void BuildSplashScene(Scene& scene) {
    GameObject* splash = scene.Create("SplashScreen");
    splash->AddComponent<SplashScreen>();
}

void BuildLoadingScene(Scene& scene) {
    GameObject* root = scene.Create("MainMenu");
    auto* menu = root->AddComponent<MainMenu>();
    GameObject* bar = scene.Create("loadingBar", root);
    menu->loadingBar = bar->AddComponent<Slider>();
}

void BuildPlaceholderLevel(Scene& scene) { scene.Create("Level"); }
