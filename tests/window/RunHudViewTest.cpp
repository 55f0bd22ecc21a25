// What the player sees of the track while running: the words on the gates ahead stay clear of
// the bars at the top of the screen while the runner comes up to them, and they carry a rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Screen.h"
#include "engine/platform/CameraMatrices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "game/run/Walking_Player.h"
#include "game/run/gates.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

bool Shown(const GameObject& o) { return o.activeInHierarchy() && engine::Canvas::Shows(o); }

class RunHudView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Boot(2));
        world.Step(2);
        auto& events = world.engine().GetSystem<engine::EventSystem>();
        engine::Button* start = events.FindButton("StartGame");
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(events.ClickButton(*start));
        world.Press(270, 300);
        world.StepSeconds(1.5f);
    }

    // The lowest edge (pixels from the bottom) of the bars shown at the top of the screen.
    float HudBottom() {
        float bottom = static_cast<float>(engine::Screen::height());
        for (const char* name : {"header/levelNumber", "header/coins", "gamePlayPanel/runProgress",
                                 "gamePlayPanel/healthDisplay", "header/strip/levelProgress"}) {
            GameObject* o = world.Find("Canvas")->Find(name);
            if (!o || !Shown(*o)) continue;
            bottom = std::min(bottom, engine::RectTransform::ScreenRectOf(*o).min.y);
        }
        return bottom;
    }

    TestWorld world;
};

TEST_F(RunHudView, TheStripGivesWayToTheDistanceBarWhileTheRunIsLive) {
    GameObject* canvas = world.Find("Canvas");
    EXPECT_TRUE(Shown(*canvas->Find("gamePlayPanel/runProgress")));
    EXPECT_FALSE(Shown(*canvas->Find("header/strip/levelProgress")));
    EXPECT_TRUE(Shown(*canvas->Find("header/levelNumber")));
}

TEST_F(RunHudView, GateWordsStayBelowTheTopBarsAsTheRunnerNears) {
    const auto* brain = engine::FindObjectOfType<engine::CameraBrain>(true);
    const auto* runner = engine::FindObjectOfType<Walking_Player>(true);
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(runner, nullptr);
    const engine::CameraPose pose = brain->output();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::CameraMatrices camera = engine::CameraMatrices::Look(
        pose.position, pose.rotation, pose.lens.fieldOfView, pose.lens.nearClip, pose.lens.farClip, width / height);
    const float hudBottom = HudBottom();
    const float runnerZ = runner->transform().position().z;

    int checked = 0;
    for (gates* gate : engine::FindObjectsOfType<gates>(true)) {
        const engine::TextMesh* title = gate->title.get();
        if (!title || title->text.empty()) continue;
        SCOPED_TRACE(gate->gameObject().Path() + " \"" + title->text + "\"");
        EXPECT_GT(title->outlineColor.a, 0.5f) << "no rim: the word melts into the white track";
        // The camera follows the runner: a gate `ahead` metres on is seen as if moved there.
        const glm::vec3 at = title->gameObject().transform.position();
        for (const float ahead : {6.0f, 12.0f, 18.0f, 24.0f}) {
            const glm::vec3 seen{at.x, at.y, runnerZ + ahead};
            const glm::vec4 clip = camera.viewProjection() * glm::vec4(seen, 1.0f);
            ASSERT_GT(clip.w, 0.0f);
            const float y = (clip.y / clip.w * 0.5f + 0.5f) * height;
            // Half the letters' height above the word's middle.
            EXPECT_LT(y + 14.0f, hudBottom)
                << ahead << " m ahead the word is at " << y << " px, the bars end at " << hudBottom;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the level has no titled gate to look at";
}

}  // namespace
