// The fight as the player sees it: each health bar and portrait on its fighter's side of the
// screen, the portraits drawn from the fighters' own models, the timing bar's needle where the
// arrow is, and the shout that opens the fight fading while the game keeps its object shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/PortraitCamera.h"
#include "engine/platform/FrameScene.h"
#include "engine/platform/WorldRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

struct Window {
    int width, height;
};

class FightHudView : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        world.engine().screen().width = GetParam().width;
        world.engine().screen().height = GetParam().height;
        ASSERT_TRUE(world.Boot(14));  // a fight-only level opens in its fight
        world.StepSeconds(5.0f);
    }

    // Where on the screen (pixels from the left) a point of the world is drawn.
    float ScreenX(glm::vec3 at) {
        engine::FrameScene frame;
        frame.Gather(world.engine());
        const glm::vec2 screen{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        const engine::CameraMatrices camera = engine::WorldRenderer::CameraOf(frame, screen.x / screen.y);
        const glm::vec4 clip = camera.viewProjection() * glm::vec4(at, 1.0f);
        return (clip.x / clip.w * 0.5f + 0.5f) * screen.x;
    }

    float CentreX(GameObject& widget) { return engine::RectTransform::ScreenRectOf(widget).centre().x; }

    TestWorld world;
};

TEST_P(FightHudView, EachBarAndPortraitSitsOnItsFightersSide) {
    InGameUI& ui = *InGameUI::instance;
    const float player = ScreenX(Player::instance->transform().position());
    const float enemy = ScreenX(Enemy::instance->transform().position());
    ASSERT_NE(player, enemy);
    const bool playerOnTheRight = player > enemy;
    EXPECT_EQ(CentreX(ui.player_slider->gameObject()) > CentreX(ui.enemy_slider->gameObject()), playerOnTheRight);
    GameObject* playerPortrait = ui.playerHeader->gameObject().parent();
    EXPECT_EQ(CentreX(*playerPortrait) > CentreX(*ui.enemyrHeader_rawImage), playerOnTheRight);

    // Each portrait is taken of that fighter's shown model.
    const auto* mine = playerPortrait->GetComponentInChildren<engine::PortraitCamera>();
    const auto* theirs = ui.enemyrHeader_rawImage->GetComponentInChildren<engine::PortraitCamera>();
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->ShownSubject(), &Player::instance->anim->gameObject());
    EXPECT_EQ(theirs->ShownSubject(), &Enemy::instance->anim->gameObject());
}

TEST_P(FightHudView, TheNeedleStandsWhereTheArrowIs) {
    GameObject& bar = BarMeter::instance->gameObject();
    GameObject* arrow = bar.child(0);
    GameObject* needle = bar.Find("barCanvas/timingPanel/stripFrame/needle");
    GameObject* zones = bar.Find("barCanvas/timingPanel/stripFrame/zones");
    ASSERT_TRUE(needle && zones);
    const engine::Rect strip = engine::RectTransform::ScreenRectOf(*zones);
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        const float share = arrow->transform.localPosition().x + 0.5f;  // 0 to 1 across the bar
        EXPECT_NEAR(CentreX(*needle), strip.min.x + share * strip.size.x, 1.0f);
    }
    // The number the bar shows is labelled as the blow's power, beside it.
    GameObject* power = BarMeter::instance->barMetertext->gameObject().parent();
    EXPECT_EQ(power->Find("caption")->GetComponent<engine::Text>()->text, "POWER");
}

TEST_P(FightHudView, TheShoutPopsAndFadesButStaysShown) {
    InGameUI& ui = *InGameUI::instance;
    ASSERT_TRUE(ui.ShakeText->activeSelf());
    EXPECT_FLOAT_EQ(ui.ShakeText->GetComponent<engine::Text>()->color.a, 0.0f) << "long gone by now";
}

const Window kWindows[] = {{540, 960}, {1280, 720}};
INSTANTIATE_TEST_SUITE_P(Windows, FightHudView, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
