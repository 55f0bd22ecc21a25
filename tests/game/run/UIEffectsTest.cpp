/*
 * Checks the pictures and cheers the effects component gives for small and long jumps.
 * BuildFeedback makes a scene with both smileys hidden and short lists of named pictures and
 * tones, and each test then calls the jump methods directly. Picture names carry the list they
 * came from, and clips are compared by identity, so a test can tell which list was used although
 * the pick within it varies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipGenerator.h"
#include "engine/core/Prefs.h"
#include "game/run/UIEffects.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/PrefKeys.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Tests override these by name, and designated initializers must follow the order of declaration,
// so moving a field can break the callers.
struct FeedbackSetup {
    bool boy = false;
    int pictures = 3;
    int clips = 3;
    bool smileyAnimated = true;
};

// Members are destroyed in reverse order, so the two handles go before the world they point into.
struct FeedbackScene {
    std::unique_ptr<TestWorld> world;
    Ref<UIEffects> fx;
    Ref<Animator> smallSmileyAnim;
};

Sprite Picture(const std::string& name) { return Sprite{name, nullptr}; }

FeedbackScene BuildFeedback(const FeedbackSetup& setup) {
    FeedbackScene out;
    out.world = TestWorld::WithScene([&out, setup](Scene& s) {
        // Written for girls as well as boys, and before the character manager is added, so a value
        // left by an earlier test cannot decide which cheers play.
        Prefs::SetInt(PrefKeys::genders, setup.boy ? 1 : 0);
        s.Create("Characters")->AddComponent<Charactermanager>();
        GameObject* holder = s.Create("uiFx");
        out.fx = holder->AddComponent<UIEffects>();
        GameObject* longSmiley = s.Create("longJumpSmilie", holder);
        out.fx->longJumpSmilie = longSmiley->AddComponent<Image>();
        longSmiley->SetActive(false);
        GameObject* smallSmiley = s.Create("smallJumpSmilie", holder);
        out.fx->smallJumpSmilie = smallSmiley->AddComponent<Image>();
        // Without an animator smallSmileyAnim stays null, so only tests that keep the default may
        // use it.
        if (setup.smileyAnimated) out.smallSmileyAnim = smallSmiley->AddComponent<Animator>();
        smallSmiley->SetActive(false);
        for (int i = 0; i < setup.pictures; ++i) {
            out.fx->smilies.push_back(Picture("smilie" + std::to_string(i)));
            out.fx->emojies.push_back(Picture("emoji" + std::to_string(i)));
        }
        for (int i = 0; i < setup.clips; ++i) {
            const auto n = static_cast<float>(i);
            out.fx->sounds.push_back(AudioClipGenerator::Tone("cheer" + std::to_string(i), 400.0f + n, 0.2f));
            out.fx->Boysounds.push_back(AudioClipGenerator::Tone("boyCheer" + std::to_string(i), 200.0f + n, 0.2f));
        }
        out.fx->jumpSound = holder->AddComponent<AudioSource>();
    });
    out.world->Step();
    return out;
}

bool Contains(const std::vector<std::shared_ptr<const AudioClip>>& clips,
              const std::shared_ptr<const AudioClip>& clip) {
    for (const auto& c : clips)
        if (c == clip) return true;
    return false;
}

TEST(UIEffectsSmallJump, FirstBounceShowsAnEmojiWithoutTheTrigger) {
    FeedbackScene scene = BuildFeedback({});
    scene.fx->SmallJump();
    const Image& smiley = *scene.fx->smallJumpSmilie;
    EXPECT_TRUE(smiley.gameObject().activeSelf());
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // test; any other name gives npos.
    EXPECT_EQ(smiley.sprite.name.rfind("emoji", 0), 0u) << smiley.sprite.name;
    EXPECT_FALSE(scene.smallSmileyAnim->GetTrigger("smile"));
}

TEST(UIEffectsSmallJump, SecondBounceWhileShownReplaysTheAnimation) {
    FeedbackScene scene = BuildFeedback({});
    scene.fx->SmallJump();
    scene.world->Step();
    // The smiley is still active from the first bounce, and that is what makes this call replay
    // the animation where the first did not.
    scene.fx->SmallJump();
    EXPECT_TRUE(scene.smallSmileyAnim->GetTrigger("smile"));
    EXPECT_TRUE(scene.fx->smallJumpSmilie->gameObject().activeSelf());
}

TEST(UIEffectsSmallJump, ShownSmileyWithoutAnimatorStaysShown) {
    FeedbackScene scene = BuildFeedback({.smileyAnimated = false});
    scene.fx->SmallJump();
    scene.fx->SmallJump();
    EXPECT_TRUE(scene.fx->smallJumpSmilie->gameObject().activeSelf());
}

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// characters that GoogleTest accepts.
struct CheerCase {
    const char* name;
    bool boy;
};

class UIEffectsCheer : public testing::TestWithParam<CheerCase> {};

TEST_P(UIEffectsCheer, PlaysACheerOfTheActiveCharacter) {
    const CheerCase& c = GetParam();
    FeedbackScene scene = BuildFeedback({.boy = c.boy});
    scene.fx->SmallJump();
    const AudioSource& source = *scene.fx->jumpSound;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(Contains(c.boy ? scene.fx->Boysounds : scene.fx->sounds, source.clip()));
    // The second check matters as well: it would catch a clip that had ended up in both lists.
    EXPECT_FALSE(Contains(c.boy ? scene.fx->sounds : scene.fx->Boysounds, source.clip()));
}

INSTANTIATE_TEST_SUITE_P(Table, UIEffectsCheer, testing::Values(CheerCase{"Girl", false}, CheerCase{"Boy", true}),
                         [](const testing::TestParamInfo<CheerCase>& param) { return std::string(param.param.name); });

TEST(UIEffectsSmallJump, EveryPictureAndCheerCanComeUp) {
    FeedbackScene scene = BuildFeedback({});
    std::set<std::string> pictures;
    std::set<const AudioClip*> cheers;
    // If the three are drawn evenly, the chance that 200 draws miss a given one is (2/3)^200, far
    // below one in 10^30, so the test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        scene.fx->SmallJump();
        pictures.insert(scene.fx->smallJumpSmilie->sprite.name);
        cheers.insert(scene.fx->jumpSound->clip().get());
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"emoji0", "emoji1", "emoji2"}));
    EXPECT_EQ(cheers.size(), 3u);
}

TEST(UIEffectsSmallJump, EmptyListsStillShowTheSmileyAndPlayNothing) {
    // With nothing to pick from, an index into either list would be out of range, so the pick has
    // to be skipped while the smiley still appears.
    FeedbackScene scene = BuildFeedback({.pictures = 0, .clips = 0});
    scene.fx->SmallJump();
    EXPECT_TRUE(scene.fx->smallJumpSmilie->gameObject().activeSelf());
    EXPECT_TRUE(scene.fx->smallJumpSmilie->sprite.empty());
    EXPECT_FALSE(scene.fx->jumpSound->isPlaying());
}

TEST(UIEffectsLongJump, ShowsASmilie) {
    FeedbackScene scene = BuildFeedback({});
    scene.fx->LongJump();
    const Image& smiley = *scene.fx->longJumpSmilie;
    EXPECT_TRUE(smiley.gameObject().activeSelf());
    EXPECT_EQ(smiley.sprite.name.rfind("smilie", 0), 0u) << smiley.sprite.name;
    EXPECT_FALSE(scene.fx->jumpSound->isPlaying()) << "the descent has no cheer";
}

TEST(UIEffectsLongJump, MissingPicturesAndTargetsSkipSilently) {
    FeedbackScene scene = BuildFeedback({.pictures = 0});
    scene.fx->LongJump();
    EXPECT_TRUE(scene.fx->longJumpSmilie->gameObject().activeSelf());
    scene.fx->longJumpSmilie = nullptr;
    scene.fx->smallJumpSmilie = nullptr;
    scene.fx->jumpSound = nullptr;
    scene.fx->LongJump();
    // There is nothing left to inspect, so the test passes if both calls return. The clip lists
    // are still filled, so a cheer is available and only its source is missing.
    scene.fx->SmallJump();
}

}  // namespace
