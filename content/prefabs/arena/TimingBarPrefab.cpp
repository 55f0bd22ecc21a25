#include "content/prefabs/arena/TimingBarPrefab.h"

#include "content/models/ModelMaterials.h"
#include "content/models/PropMeshes.h"
#include "content/prefabs/scene/SharedClips.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/fight/BarMeter.h"

using engine::GameObject;

namespace {

constexpr float kBarHeightAboveRing = 2.35f;
constexpr float kBarWidth = 1.6f;  // world metres for the bar's local unit

void AddRenderer(GameObject& object, std::shared_ptr<const engine::Mesh> mesh, const char* material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(ModelMaterials::Plain(material));
}

// The sweep restarts from its start whenever the arrow is shown again for a new turn.
engine::ClipPlayer* AddArrow(GameObject& bar) {
    GameObject* arrow = bar.AddChild("arrow");
    AddRenderer(*arrow, PropMeshes::TimingBarArrow(), "TimingBarArrow");
    auto* sweep = arrow->AddComponent<engine::ClipPlayer>();
    sweep->SetClip(
        engine::PingPongClip{engine::Axis::X, -timingBarSweepReach, timingBarSweepReach, timingBarSweepPeriod});
    return sweep;
}

engine::Text* AddNumber(GameObject& bar) {
    GameObject* canvas = bar.AddChild("barCanvas");
    WidgetBuilder::RootCanvas(*canvas, 1);
    return WidgetBuilder::Label(*canvas, "barMetertext",
                                WidgetBuilder::At({0.5f, 0.72f}, {0.0f, 0.0f}, {200.0f, 70.0f}), "",
                                {56, WidgetBuilder::Colors::white});
}

}  // namespace

BarMeter* BuildTimingBar(GameObject& fighter, const LevelLayout& layout) {
    GameObject* holder = fighter.AddChild("barParent");
    // Square to the fight camera whichever way the fighter faces.
    holder->transform.SetPosition(layout.arenaCentre + glm::vec3(0.0f, kBarHeightAboveRing, 0.0f));
    holder->transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GameObject* object = holder->AddChild("barMeter");
    object->transform.SetLocalScale({kBarWidth, kBarWidth, 1.0f});
    auto* bar = object->AddComponent<BarMeter>();
    bar->anim = AddArrow(*object);
    AddRenderer(*object->AddChild("zones"), PropMeshes::TimingBarZones(), "TimingBarZones");
    bar->barMetertext = AddNumber(*object);

    auto* sweepSound = object->AddComponent<engine::AudioSource>();
    sweepSound->SetClip(SharedClip("barSweep"));
    sweepSound->SetLoop(true);
    // Plays whenever the bar enables it for a sweep; the stop sound is the interface's own.
    sweepSound->playOnAwake = true;
    bar->audio = sweepSound;
    return bar;
}
