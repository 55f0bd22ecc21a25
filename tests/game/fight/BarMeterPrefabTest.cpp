/*
 * Checks the timing bar as its prefab builds it: the wired fields, the arrow's sweep over the
 * zones and the restart of that sweep on a new showing. Each test builds its own BarTestScene,
 * where the bar is active from the start, so the sweep sound plays before the first step. Arrow
 * positions go through BarMeterZone::Find, which ties the sweep's reach to the zone bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/prefabs/arena/TimingBarPrefab.h"
#include "game/fight/BarMeterZone.h"
#include "tests/game/fight/BarTestScene.h"

using namespace engine;

TEST(BarMeterPrefab, FieldsAreWiredToTheArrowTheSweepSoundAndTheNumber) {
    BarTestScene scene = BarTestScene::Build();
    BarMeter& bar = *scene.bar;
    ASSERT_EQ(scene.arrow->name, "arrow");
    ASSERT_TRUE(bar.anim);
    EXPECT_EQ(&bar.anim->gameObject(), scene.arrow);
    EXPECT_TRUE(bar.anim->hasClip());
    ASSERT_TRUE(bar.audio);
    EXPECT_EQ(&bar.audio->gameObject(), &bar.gameObject());
    EXPECT_TRUE(bar.audio->loop());
    EXPECT_TRUE(bar.audio->isPlaying()) << "the sweep sound runs while the bar is shown";
    ASSERT_TRUE(bar.barMetertext);
    EXPECT_EQ(bar.barMetertext->gameObject().name, "barMetertext");
}

TEST(BarMeterPrefab, ArrowSweepsPastTheOutermostZoneOnBothSides) {
    BarTestScene scene = BarTestScene::Build();
    float lowest = 0.0f;
    float highest = 0.0f;
    std::set<int> zonesSeen;
    // The cast drops a part frame, so the two extra frames make the loop cover at least one full
    // period.
    const int frames = static_cast<int>(timingBarSweepPeriod / TestWorld::frameSeconds) + 2;
    for (int i = 0; i < frames; ++i) {
        scene.world->Step();
        const float x = scene.arrow->transform.localPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        zonesSeen.insert(BarMeterZone::Find(x, 35.0f).index);
    }
    EXPECT_LT(lowest, -0.4769f);
    EXPECT_GT(highest, 0.4769f);
    EXPECT_EQ(zonesSeen, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every zone and the miss beyond them";
}

TEST(BarMeterPrefab, EveryShowingStartsANewSweep) {
    BarTestScene scene = BarTestScene::Build();
    scene.world->StepSeconds(0.5f);
    // Stopping the arrow at 0.3 sets up a state the new showing has to undo: the clip plays from 0
    // again and one frame later the arrow has left 0.3.
    scene.HoldArrowAt(0.3f);
    GameObject& bar = scene.bar->gameObject();
    bar.SetActive(false);
    bar.SetActive(true);
    EXPECT_TRUE(scene.bar->anim->isPlaying());
    EXPECT_FLOAT_EQ(scene.bar->anim->normalizedTime(), 0.0f);
    scene.world->Step();
    EXPECT_NE(scene.arrow->transform.localPosition().x, 0.3f);
}
