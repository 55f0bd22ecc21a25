// The jump faces of the run pop in and go away by themselves, a bounce during one replays it.
#include <gtest/gtest.h>

#include "game/run/UIEffects.h"
#include "game/shell/SceneIndices.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

engine::GameObject& Face(const engine::Ref<engine::Image>& image) { return image->gameObject(); }

TEST(JumpFeedback, TheLongJumpFaceHidesAfterAboutASecond) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
    world.Step(2);
    UIEffects& fx = *InGameUI::instance->uiFx;
    fx.LongJump();
    // One step is enough to show the face but not to finish its growth, so the scale is still
    // below 1.
    world.Step(1);
    engine::GameObject& face = Face(fx.longJumpSmilie);
    EXPECT_TRUE(face.activeSelf());
    EXPECT_LT(face.transform.localScale().x, 1.0f) << "it grows in";
    world.StepSeconds(0.6f);
    EXPECT_TRUE(face.activeSelf());
    EXPECT_NEAR(face.transform.localScale().x, 1.0f, 0.01f);
    // Together with the 0.6 s above this makes 1.1 s, just past the second the face stays up.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(face.activeSelf()) << "still covering the runner after 1.1 s";
}

TEST(JumpFeedback, ABounceWhileItsFaceShowsReplaysIt) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
    world.Step(2);
    UIEffects& fx = *InGameUI::instance->uiFx;
    fx.SmallJump();
    world.StepSeconds(0.8f);
    // The second bounce comes at 0.8 s, while the face still shows. The next check falls 1.6 s
    // after the first bounce but 0.8 s after this one, so it passes only if the time was
    // restarted.
    fx.SmallJump();
    world.StepSeconds(0.8f);
    EXPECT_TRUE(Face(fx.smallJumpSmilie).activeSelf()) << "the second bounce starts its second over";
    // Now 1.2 s after the second bounce, so the restarted second has run out too.
    world.StepSeconds(0.4f);
    EXPECT_FALSE(Face(fx.smallJumpSmilie).activeSelf());
}

}  // namespace
