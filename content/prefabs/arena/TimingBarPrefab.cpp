#include "content/prefabs/arena/TimingBarPrefab.h"

#include "content/models/TimingBarLook.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/sounds/SoundMix.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FollowLocalX.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/fight/BarMeter.h"

using engine::GameObject;

namespace {

constexpr float kBarHeightAboveRing = 2.35f;
constexpr float kBarWidth = 1.6f;      // world metres for the bar's local unit
constexpr float kStripWidth = 340.0f;  // screen units for the bar's local unit
const glm::vec4 kPanel{0.1f, 0.08f, 0.2f, 0.85f};
const glm::vec4 kInk{0.25f, 0.12f, 0.05f, 1.0f};

// The sweep restarts from its start whenever the arrow is shown again for a new turn. The arrow
// is only the sweep's place in the world; the screen's needle shows it.
engine::ClipPlayer* AddArrow(GameObject& bar) {
    GameObject* arrow = bar.AddChild("arrow");
    auto* sweep = arrow->AddComponent<engine::ClipPlayer>();
    sweep->SetClip(
        engine::PingPongClip{engine::Axis::X, -timingBarSweepReach, timingBarSweepReach, timingBarSweepPeriod});
    return sweep;
}

// The bar on the screen, low over the ring: the blow's power in a badge on the left (the number
// the bar shows), the zones' strip with a needle following the arrow on the right. A canvas of
// its own under the bar, so it shows and hides with the bar's parts.
engine::Text* AddScreenBar(GameObject& bar, GameObject& arrow) {
    using namespace WidgetBuilder;
    GameObject* canvas = bar.AddChild("barCanvas");
    RootCanvas(*canvas, 1);
    GameObject* panel =
        Box(*canvas, "timingPanel", At({0.5f, 0.0f}, {0.0f, 232.0f}, {500.0f, 112.0f}), kPanel, false, 28);

    GameObject* badge = Box(*panel, "power", At({0.0f, 0.5f}, {62.0f, 0.0f}, {104.0f, 92.0f}), Colors::gold, false, 20);
    Label(*badge, "caption", At({0.5f, 1.0f}, {0.0f, -17.0f}, {100.0f, 24.0f}), "POWER", {17, kInk});
    engine::Text* number =
        Label(*badge, "barMetertext", At({0.5f, 0.0f}, {0.0f, 33.0f}, {100.0f, 54.0f}), "", {44, kInk});

    const Layout stripPlace = At({0.0f, 0.5f}, {128.0f + kStripWidth * 0.5f + 8.0f, 0.0f}, {kStripWidth, 46.0f});
    GameObject* frame = Box(*panel, "stripFrame", stripPlace, {0.0f, 0.0f, 0.0f, 0.55f}, false, 12);
    Picture(*frame, "zones", At({0.5f, 0.5f}, {0.0f, 0.0f}, {kStripWidth - 8.0f, 38.0f}), Colors::white,
            TimingBarLook::Strip());
    GameObject* needle =
        Box(*frame, "needle", At({0.5f, 0.5f}, {0.0f, 0.0f}, {14.0f, 76.0f}), {0.1f, 0.1f, 0.12f, 1.0f}, false, 5);
    Box(*needle, "face", At({0.5f, 0.5f}, {0.0f, 0.0f}, {8.0f, 70.0f}), Colors::white, false, 3);
    auto* follow = needle->AddComponent<engine::FollowLocalX>();
    follow->source = &arrow;
    follow->scale = kStripWidth - 8.0f;
    return number;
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
    bar->barMetertext = AddScreenBar(*object, bar->anim->gameObject());

    auto* sweepSound = object->AddComponent<engine::AudioSource>();
    sweepSound->SetClip(SharedClip("barSweep"));
    sweepSound->SetLoop(true);
    sweepSound->SetVolume(SoundMix::barSweep);
    // Plays whenever the bar enables it for a sweep; the stop sound is the interface's own.
    sweepSound->playOnAwake = true;
    bar->audio = sweepSound;
    return bar;
}
