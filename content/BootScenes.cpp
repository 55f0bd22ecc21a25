/*
 * Builds the two screens that come before the levels: a splash with a title sound and a loading
 * screen with a progress bar. Both start from the same canvas with a sky stretched over it, then
 * add the shared picture and title, each at its own height. The components that act on these
 * screens are attached here, and the loading bar is handed to the menu component once it has been
 * made.
 */
#include "content/BootScenes.h"

#include <memory>

#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/scene/SharedClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/shell/MainMenu.h"
#include "game/shell/SplashScreen.h"

using namespace engine;
using namespace WidgetBuilder;

namespace {

// A sky from deep pink at the bottom to warm yellow at the top, stretched over the screen.
Sprite SkySprite() {
    // The static is filled on the first call; later calls return a copy of it without computing
    // the gradient again.
    static const Sprite sky = [] {
        constexpr int kRows = 64;
        // One column is enough because the colour changes only from row to row: 64 rows of 4 bytes
        // make 256 bytes.
        Sprite::Pixels pixels{1, kRows, std::vector<std::uint8_t>(kRows * 4)};
        const glm::vec3 bottom{0.93f, 0.36f, 0.6f}, top{1.0f, 0.8f, 0.35f};
        for (int y = 0; y < kRows; ++y) {
            // Dividing by kRows - 1 makes both ends exact: row 0 is `bottom` and row 63 is `top`.
            // The cast below truncates, so the bottom green, 0.36 * 255 = 91.8, is stored as 91.
            const glm::vec3 c = glm::mix(bottom, top, static_cast<float>(y) / (kRows - 1)) * 255.0f;
            for (int k = 0; k < 3; ++k)
                pixels.rgba[static_cast<std::size_t>(y * 4 + k)] = static_cast<std::uint8_t>(c[k]);
            pixels.rgba[static_cast<std::size_t>(y * 4 + 3)] = 255;
        }
        return Sprite{"bootSky", std::make_shared<const Sprite::Pixels>(std::move(pixels))};
    }();
    return sky;
}

// The picture of the boot screens: a beaming round face with a burger-gold halo and stars.
void BuildHero(GameObject& canvas, const Layout& layout) {
    // The parts hang from this node and are offset from its centre, so a caller moves the whole
    // picture through `layout` alone.
    GameObject* hero = Node(canvas, "hero", layout);
    Picture(*hero, "halo", At({0.5f, 0.5f}, {0, 0}, {300, 300}), {1.0f, 1.0f, 1.0f, 0.35f},
            UiSprites::Disc("bootHalo", {255, 255, 255, 255}));
    // The face is 230 across and the halo 300, which leaves a rim of 35 showing all round.
    Picture(*hero, "face", At({0.5f, 0.5f}, {0, 0}, {230, 230}), Colors::white,
            UiSprites::Face("bootFace", {255, 205, 70, 255}, UiSprites::Expression::Laugh));
    Picture(*hero, "star1", At({0.5f, 0.5f}, {-130, 110}, {64, 64}), Colors::white, UiIcons::StageMark(0));
    Picture(*hero, "coin", At({0.5f, 0.5f}, {135, 95}, {58, 58}), Colors::white, UiIcons::Coin());
    Picture(*hero, "heart", At({0.5f, 0.5f}, {120, -115}, {60, 60}), Colors::white, UiIcons::Heart());
}

// Makes a root canvas with the sky as its first child; callers add their own pieces to the
// returned canvas afterwards.
GameObject* BootCanvas(Scene& scene, const char* name) {
    GameObject* canvas = scene.Create(name);
    RootCanvas(*canvas);
    Picture(*canvas, "sky", Fill(), Colors::white, SkySprite());
    return canvas;
}

// `y` is the offset from the middle of the canvas. The box stays 500 by 90 whatever the font size,
// so a larger size must still fit in it.
void Title(GameObject& canvas, float y, int size) {
    Label(canvas, "title", At({0.5f, 0.5f}, {0, y}, {500, 90}), "BELLY BASH", {size, Colors::white});
}

}  // namespace

void BuildSplashScene(Scene& scene) {
    GameObject* splash = scene.Create("SplashScreen");
    splash->AddComponent<SplashScreen>();
    // The title's sting greets the player; the splash has no camera, so it brings its own ears.
    splash->AddComponent<AudioListener>();
    // Nothing here starts the sound: the clip and the flag are set while the scene is built, and
    // playOnAwake leaves the start to the source.
    auto* sting = splash->AddComponent<AudioSource>();
    sting->SetClip(SharedClip("titlesting"));
    sting->playOnAwake = true;
    GameObject* canvas = BootCanvas(scene, "SplashCanvas");
    BuildHero(*canvas, At({0.5f, 0.5f}, {0, 40}, {320, 320}));
    Title(*canvas, 280, 64);
    Label(*canvas, "tagline", At({0.5f, 0.5f}, {0, -200}, {460, 40}), "EAT. GROW. BASH!", {28, Colors::white});
}

void BuildLoadingScene(Scene& scene) {
    GameObject* root = scene.Create("MainMenu");
    auto* menu = root->AddComponent<MainMenu>();
    // The bar sits on a canvas of its own, under the title and the picture.
    GameObject* canvas = BootCanvas(scene, "LoadingCanvas");
    BuildHero(*canvas, At({0.5f, 0.5f}, {0, 60}, {320, 320}));
    Title(*canvas, 290, 54);
    // Frame and bar share anchor and offset, so they stay concentric: 380 by 40 around 364 by 26
    // leaves a border of 8 at the sides and 7 above and below. Move or resize them together.
    Box(*canvas, "loadingFrame", At({0.5f, 0.0f}, {0, 170}, {380, 40}), {0.2f, 0.08f, 0.2f, 0.55f}, false, 20);
    // The bar's own colour is fully transparent, so the gold child added next is what the player
    // sees over the frame.
    Slider* bar = Bar(*canvas, "loadingBar", At({0.5f, 0.0f}, {0, 170}, {364, 26}), {0, 0, 0, 0}, 1.0f, 0.0f);
    Picture(bar->gameObject(), "Fill", Fill(), Colors::gold);
    Label(*canvas, "loadingText", At({0.5f, 0.0f}, {0, 230}, {300, 40}), "LOADING...", {26, Colors::white});
    // The menu component was added before the bar existed, so its link is filled in last.
    menu->loadingBar = bar;
}
