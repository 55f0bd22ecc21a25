#include "tests/game/run/RunnerTestScene.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Prefs.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/track/SplineTrack.h"
#include "game/shell/PrefKeys.h"

using engine::GameObject;

namespace {

engine::Slider* MakeSlider(engine::Scene& scene, const char* name, GameObject* parent, float value,
                           float maximum = 100.0f) {
    auto* slider = scene.Create(name, parent)->AddComponent<engine::Slider>();
    slider->SetMaxValue(maximum);
    slider->SetValue(value);
    return slider;
}

GameObject* MakeCamera(engine::Scene& scene, const char* name, bool active) {
    GameObject* camera = scene.Create(name);
    camera->AddComponent<engine::VirtualCamera>();
    camera->SetActive(active);
    return camera;
}

}  // namespace

RunnerTestScene RunnerTestScene::Build(const Options& options) {
    RunnerTestScene out;
    out.world = TestWorld::WithScene([&](engine::Scene& scene) {
        engine::Prefs::SetInt(PrefKeys::playerhealth, options.storedHealth);
        engine::Prefs::SetInt(PrefKeys::extraplayerhealth, options.storedExtraHealth);
        engine::Prefs::SetInt(PrefKeys::genders, options.gender);

        out.ground = scene.Create("Ground");
        out.ground->tag = options.groundTag;
        out.ground->transform.SetPosition({0.0f, -0.25f, 100.0f});
        out.ground->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 0.5f, 200.0f});

        auto* track = scene.Create("Track")->AddComponent<engine::SplineTrack>();
        track->SetPoints({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 200.0f}}, engine::SplineTrack::Interpolation::Linear);

        GameObject* object = scene.Create("walkingPlayer");
        object->tag = "WalkingPlayer";
        object->transform.SetPosition({0.0f, 0.0f, 2.0f});
        out.runner = object->AddComponent<Walking_Player>();
        out.body = object->AddComponent<engine::Rigidbody>();
        out.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.75f);
        capsule->SetCenter({0.0f, 0.875f, 0.0f});
        out.follower = object->AddComponent<engine::SplineFollower>();
        out.follower->track = track;

        out.model = scene.Create("Characters", object);
        out.animator = out.model->AddComponent<engine::Animator>();
        out.mesh = out.model->AddComponent<engine::SkinnedMesh>();
        out.runner->anim = out.animator;
        out.runner->meshRenderer = out.mesh;
        out.runner->slider =
            MakeSlider(scene, "slider", object, options.startValue, static_cast<float>(options.storedHealth));
        out.runner->playersliderValue = options.startValue;
        GameObject* flame = scene.Create("FlameThrow", object);
        flame->SetActive(false);
        out.runner->FlameThrow = flame;
        out.runner->starCamera = MakeCamera(scene, "starCamera", true);
        out.runner->walkingCamera = MakeCamera(scene, "walkingCamera", true);
        out.runner->extraCam = MakeCamera(scene, "extraCam", false);

        GameObject* canvas = scene.Create("Canvas");
        out.ui = canvas->AddComponent<InGameUI>();
        out.ui->healthShowSlider =
            MakeSlider(scene, "healthShowSlider", canvas, options.startValue, static_cast<float>(options.storedHealth));
        out.ui->swipeHelp = scene.Create("swipeHelp", canvas);
        out.ui->player = scene.Create("FightPlayerRoot");
        out.ui->player->SetActive(false);
        out.ui->player_slider = MakeSlider(scene, "player_slider", canvas, 0.0f);

        out.manager = scene.Create("Gamemanager")->AddComponent<Gamemanager>();
        out.fighter = scene.Create("Fighter")->AddComponent<Player>();
    });
    out.world->Step(1);
    return out;
}

void RunnerTestScene::StartRun() {
    runner->PlayGame();
    world->StepSeconds(0.6f);
}
