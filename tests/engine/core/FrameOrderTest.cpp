// One frame with every kind of callback the engine makes, all written to one journal, so the
// whole frame order is pinned in one place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipPlayerSystem.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Not owned: the test points it at a local vector. Note uses it unchecked, so it has to be set
// before the first probe wakes.
Journal* journal = nullptr;

void Note(const std::string& entry) { journal->push_back(entry); }

// Records every callback as "<object>:<callback>". The one named "Probe" also starts a routine,
// a delayed call and a tween when it wakes, and on its first LateUpdate destroys "Doomed" and
// asks for the next scene.
struct FrameProbe : Component {
    // StartRoutine runs the routine up to its first wait at once, which is why "routine begins" is
    // noted between Awake and OnEnable.
    void Awake() override {
        Mark("Awake");
        if (gameObject().name != "Probe") return;
        StartRoutine(Steps());
        // A delay of 0 is still not an immediate call: it comes in the first stepped frame, after
        // the routines have resumed.
        Invoke(&FrameProbe::Called, 0.0f);
        // The tweened value is ignored. The setter is there only to note when the tween is
        // applied.
        TweenManager::Current()->StartFloat(
            *this, [] { return 0.0f; }, [this](float) { Mark("tween"); }, 1.0f, 1.0f);
    }
    void OnEnable() override { Mark("OnEnable"); }
    void Start() override { Mark("Start"); }
    void FixedUpdate() override { Mark("FixedUpdate"); }
    void Update() override { Mark("Update"); }
    void LateUpdate() override {
        Mark("LateUpdate");
        // frameCount() is 1 during the first stepped frame, the one under test, so both requests
        // are made once.
        if (gameObject().name != "Probe" || Time::frameCount() != 1) return;
        // Both requests wait: "Doomed" still gets its own LateUpdate after this, and the scene
        // stays until the cameras slot has run.
        engine::Destroy(FindObject("Doomed"));
        SceneManager::LoadScene(1);
    }
    void OnDisable() override { Mark("OnDisable"); }
    void OnDestroy() override { Mark("OnDestroy"); }
    void OnTriggerEnter(Collider& other) override { Mark("OnTriggerEnter " + other.gameObject().name); }

    // The first wait spans the boot and the tested frame. The second leaves the routine suspended
    // when the scene is unloaded, so it never runs to its end.
    Routine Steps() {
        Mark("routine begins");
        co_await NextFrame();
        Mark("routine resumes");
        co_await NextFrame();
    }
    void Called() { Mark("delayed call"); }
    void Mark(const std::string& what) { Note(gameObject().name + ":" + what); }
};

void BuildFirst(Scene& s) {
    // Created in the reverse of their slots: the frame must still run them slot by slot.
    Engine& e = Engine::Current();
    e.GetSystem<CameraSystem>();
    e.GetSystem<TweenManager>();
    e.GetSystem<ClipPlayerSystem>();
    e.GetSystem<EventSystem>();
    e.GetSystem<AudioSystem>();
    e.GetSystem<PhysicsWorld>();

    // The order of creation is the order of the callbacks later on: Probe, Gate, Doomed. Ball
    // carries no probe and shows up only as the other side of Gate's trigger.
    s.Create("Probe")->AddComponent<FrameProbe>();
    GameObject* gate = s.Create("Gate");
    gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
    gate->AddComponent<FrameProbe>();
    GameObject* ball = s.Create("Ball");
    // Neither Ball nor Gate is given a position, so their boxes overlap from the start and the
    // first physics step reports the trigger. Being kinematic, Ball does not fall away.
    ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<BoxCollider>();
    s.Create("Doomed")->AddComponent<FrameProbe>();

    GameObject* canvas = s.Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* button = s.Create("Button", canvas);
    // Canvas and button both stretch, so the test's press at (10, 10) lands on the button.
    button->AddComponent<RectTransform>()->Stretch();
    button->AddComponent<Image>();
    button->AddComponent<Button>()->onClick.AddListener([] { Note("Button:onClick"); });
}

}  // namespace

TEST(FrameOrder, OneFrameRunsEveryCallbackAndSystemSlotInItsFixedPlace) {
    Journal j;
    journal = &j;
    // Locals die in reverse order. Declared before the world, this runs after the world's
    // destructor; declared after j, it clears the pointer while j still exists.
    struct ForgetJournal {
        ~ForgetJournal() { journal = nullptr; }
    } forget;  // after the world's teardown, which still records
    BuildList list;
    list.Add(0, "First", BuildFirst);
    list.Add(1, "Second", [](Scene& s) { s.Create("Next")->AddComponent<FrameProbe>(); });
    TestWorld world(std::move(list));
    // Both observers are set before Boot, otherwise the load of scene 0 would go unrecorded.
    world.engine().onSystemHook = [](SystemHook hook, SystemSlot slot) {
        Note(std::string("slot ") + HookName(hook) + " " + SlotName(slot));
    };
    world.engine().onSceneLoaded = [](int index, std::int64_t frame) {
        Note("scene " + std::to_string(index) + " loaded at frame " + std::to_string(frame));
    };
    ASSERT_TRUE(world.Boot(0));
    // Booting ends with Awake and OnEnable. There is no Start yet, as that belongs to the first
    // step.
    EXPECT_EQ(j, (Journal{"Probe:Awake", "Probe:routine begins", "Probe:OnEnable", "Gate:Awake", "Gate:OnEnable",
                          "Doomed:Awake", "Doomed:OnEnable", "scene 0 loaded at frame 0"}));

    // Drops the boot's entries so the next comparison holds one frame and nothing else.
    j.clear();
    Time::SetFixedDeltaTime(TestWorld::frameSeconds);  // exactly one fixed step this frame
    // Press and release are both queued before the step, so the whole click falls inside this
    // frame.
    world.Press(10.0f, 10.0f);
    world.Release();
    world.Step();
    // The frame starts new components, takes the fixed step with its trigger, handles input, then
    // runs Update, routines and delayed calls. Animation slots come before LateUpdate, so
    // LateUpdate sees animated values, and the cameras come after it. Destruction and the scene
    // change close the frame: "Doomed" goes before the unload hooks, the other objects after them,
    // and only then does the next scene wake.
    EXPECT_EQ(j, (Journal{
                     "Probe:Start",
                     "Gate:Start",
                     "Doomed:Start",  //
                     "Probe:FixedUpdate",
                     "Gate:FixedUpdate",
                     "Doomed:FixedUpdate",
                     "slot FixedStep physics",
                     "Gate:OnTriggerEnter Ball",
                     "slot BeforeUpdate audio",
                     "slot BeforeUpdate ui events",
                     "Button:onClick",
                     "Probe:Update",
                     "Gate:Update",
                     "Doomed:Update",
                     "Probe:routine resumes",
                     "Probe:delayed call",
                     "slot AfterRoutines clip players",
                     "slot AfterRoutines tweens",
                     "Probe:tween",
                     "Probe:LateUpdate",
                     "Gate:LateUpdate",
                     "Doomed:LateUpdate",
                     "slot AfterLateUpdate cameras",
                     "Doomed:OnDisable",
                     "Doomed:OnDestroy",
                     "slot BeforeSceneUnload ui events",
                     "slot BeforeSceneUnload cameras",
                     "Gate:OnDisable",
                     "Gate:OnDestroy",
                     "Probe:OnDisable",
                     "Probe:OnDestroy",  // last root first
                     "Next:Awake",
                     "Next:OnEnable",
                     "scene 1 loaded at frame 1",
                 }))
        << ::testing::PrintToString(j);
}
