// The engine on one page: a scene with a camera, a cube and a button. Run as it is, it steps a
// few frames without a window, presses the button from the program and prints what the click
// did; `hello_cube --window` shows the same scene in a window (click the button, close to quit).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetBuilder.h"

// A behaviour of our own: the engine calls Update once a frame.
struct Spin : engine::Component {
    float degreesPerSecond = 45.0f;
    void Update() override { transform().Rotate({0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f}); }
};

void BuildScene(engine::Scene& scene) {
    engine::GameObject* cube = scene.Create("Cube");
    auto* look = cube->AddComponent<engine::MeshRenderer>();
    look->mesh = std::make_shared<engine::Mesh>(engine::Primitives::Box());
    look->SetMaterials({std::make_shared<engine::Material>("red", glm::vec4(0.9f, 0.25f, 0.2f, 1.0f))});
    engine::Ref<Spin> spin = cube->AddComponent<Spin>();

    // The main camera's brain shows the live virtual camera: here one looking at the cube.
    scene.Create("Main Camera")->AddComponent<engine::CameraBrain>();
    engine::GameObject* view = scene.Create("View");
    view->transform.SetPosition({2.0f, 2.0f, -4.0f});
    view->AddComponent<engine::VirtualCamera>()->lookAt = cube;
    engine::GameObject* sun = scene.Create("Sun");
    sun->transform.SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    // A canvas laid out for a 540x960 screen, scaled to the real one, with a button at the bottom.
    engine::GameObject* canvas = scene.Create("Canvas");
    WidgetBuilder::RootCanvas(*canvas);
    auto faster = [spin] {
        spin->degreesPerSecond *= 2.0f;
        std::printf("Faster: the cube turns %.0f degrees a second\n", spin->degreesPerSecond);
    };
    WidgetBuilder::ButtonWidget(*canvas, "Faster", WidgetBuilder::At({0.5f, 0.1f}, {0.0f, 0.0f}, {260.0f, 90.0f}),
                                WidgetBuilder::Colors::blue, "Faster", faster);
}

int main(int argc, char** argv) {
    engine::EngineConfig config;
    config.buildList.Add(0, "Hello", BuildScene);
    engine::Engine engine(std::move(config));
    engine.Boot(0);
    if (argc < 2 || std::string(argv[1]) != "--window") {
        for (int frame = 0; frame < 30; ++frame) engine.Step(1.0f / 60.0f);
        auto& events = engine.GetSystem<engine::EventSystem>();
        return events.ClickButton(*events.FindButton("Faster")) ? 0 : 1;  // as a click on it would
    }
    std::string error;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open("Hello cube", nullptr, nullptr, &error);
    if (!window) return std::fprintf(stderr, "hello_cube: no window (%s)\n", error.c_str()), 1;
    engine::FrameRenderer renderer;
    auto last = std::chrono::steady_clock::now();
    while (!window->Poll(engine.input(), false).quit) {
        const auto now = std::chrono::steady_clock::now();
        engine.screen().width = window->drawableSize().x;
        engine.screen().height = window->drawableSize().y;
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        renderer.Draw(engine, window->drawableSize());
        window->Present();
    }
}
