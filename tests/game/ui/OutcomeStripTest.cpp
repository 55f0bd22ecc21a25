// The six-place progress strip: what a level start shows and how Next moves it on.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/OutcomeTestLevel.h"

using namespace engine;

namespace {

// Each place has the same layout, which the helpers below rely on: child 0 is the done mark, child
// 1 the current mark and child 2 the number. The Animator sits on the place itself.
GameObject& Place(InGameUI& ui, int i) { return *ui.levelProgress->child(static_cast<std::size_t>(i)); }
bool Done(InGameUI& ui, int i) { return Place(ui, i).child(0)->activeSelf(); }
bool Current(InGameUI& ui, int i) { return Place(ui, i).child(1)->activeSelf(); }
std::string Number(InGameUI& ui, int i) { return Place(ui, i).child(2)->GetComponent<Text>()->text; }
bool Bouncing(InGameUI& ui, int i) { return Place(ui, i).GetComponent<Animator>()->enabled(); }

}  // namespace

TEST(OutcomeStrip, LevelStartMarksThePlacesUpToTheCurrentOne) {
    for (int progress = 1; progress <= kOutcomeStripPlaces; ++progress) {
        SCOPED_TRACE("place " + std::to_string(progress));
        OutcomeTestLevel level;
        level.Open(8, {{PrefKeys::levelsequenceNumber, 13}, {PrefKeys::ProgressNumber, progress}});
        InGameUI& ui = level.ui();
        EXPECT_EQ(ui.levelsequenceNumber, 13);
        EXPECT_EQ(ui.progressNumber, progress);
        for (int i = 0; i < kOutcomeStripPlaces; ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            EXPECT_EQ(Number(ui, i), std::to_string(13 + i));
            // The current place counts as done too. At progress 3, children 0, 1 and 2 carry the
            // done mark, while only child 2 is also marked as current and bounces.
            EXPECT_EQ(Done(ui, i), i < progress);
            EXPECT_EQ(Current(ui, i), i == progress - 1);
            EXPECT_EQ(Bouncing(ui, i), i == progress - 1);
        }
    }
}

TEST(OutcomeStrip, FirstLaunchShowsLevelsOneToSixOnPlaceOne) {
    OutcomeTestLevel level;
    level.Open(2);
    InGameUI& ui = level.ui();
    EXPECT_EQ(Number(ui, 0), "1");
    EXPECT_EQ(Number(ui, 5), "6");
    EXPECT_TRUE(Current(ui, 0));
    EXPECT_EQ(ui.stage1->sprite.name, OutcomeTestLevel::StagePictureName(0));
    EXPECT_EQ(ui.stage2->sprite.name, OutcomeTestLevel::StagePictureName(1));
    // The default of -1 shows that a first start really stores picture 0 and doesn't merely fall
    // back to it.
    EXPECT_EQ(level.StoredInt(PrefKeys::progressImg, -1), 0);
}

TEST(OutcomeStrip, DamagedPlaceOrPictureNumbersShowWhatExists) {
    // Place 0 or -3 marks nothing as done and 9 marks all six, so the marking stays within the
    // strip. Picture 7 lies past the five that exist and leaves the first picture empty.
    for (const int progress : {0, -3, 9}) {
        SCOPED_TRACE("place " + std::to_string(progress));
        OutcomeTestLevel level;
        level.Open(8, {{PrefKeys::ProgressNumber, progress}, {PrefKeys::progressImg, 7}});
        InGameUI& ui = level.ui();
        for (int i = 0; i < kOutcomeStripPlaces; ++i) EXPECT_EQ(Done(ui, i), i < progress);
        EXPECT_TRUE(ui.stage1->sprite.empty());
    }
}

// Within the strip only the place moves. After place 6 three values change together: the place
// returns to 1, the first number rises by 6 (7 to 13) and the picture moves on, with 0 following
// 3.
TEST(OutcomeStrip, NextMovesAlongAndWrapsAfterTheSixthPlace) {
    struct Case {
        std::string name;
        int progress, sequence, image;
        int nextProgress, nextSequence, nextImage;
    };
    const Case cases[] = {
        {"place 1 to 2", 1, 1, 0, 2, 1, 0},
        {"place 5 to 6", 5, 7, 1, 6, 7, 1},
        {"after place 6: back to 1, six levels on, next pictures", 6, 7, 1, 1, 13, 2},
        {"after picture 3 comes 0", 6, 19, 3, 1, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutcomeTestLevel level;
        level.Open(10, {{PrefKeys::looplevels, 10},
                        {PrefKeys::ProgressNumber, c.progress},
                        {PrefKeys::levelsequenceNumber, c.sequence},
                        {PrefKeys::progressImg, c.image}});
        level.ui().OnNextButtonpress();
        level.Step();
        EXPECT_EQ(level.StoredInt(PrefKeys::ProgressNumber), c.nextProgress);
        EXPECT_EQ(level.StoredInt(PrefKeys::levelsequenceNumber), c.nextSequence);
        EXPECT_EQ(level.StoredInt(PrefKeys::progressImg), c.nextImage);

        // Fetched only after the Step, because the scene change destroys the interface that took
        // the press.
        InGameUI& next = level.ui();
        EXPECT_TRUE(Current(next, c.nextProgress - 1));
        EXPECT_EQ(Number(next, 0), std::to_string(c.nextSequence));
        EXPECT_EQ(next.stage1->sprite.name, OutcomeTestLevel::StagePictureName(c.nextImage));
        // The second picture runs one ahead of the first. Image 3 therefore needs a fifth picture,
        // though the stored image only goes up to 3.
        EXPECT_EQ(next.stage2->sprite.name, OutcomeTestLevel::StagePictureName(c.nextImage + 1));
    }
}

// Any place from 6 up counts as the end of the strip. Place 9 goes back to 1, and the first number
// rises by the usual six, from 1 to 7, not by the size of the overshoot.
TEST(OutcomeStrip, DamagedPlacePastTheStripWrapsOnNext) {
    OutcomeTestLevel level;
    level.Open(10, {{PrefKeys::ProgressNumber, 9}, {PrefKeys::levelsequenceNumber, 1}});
    level.ui().OnNextButtonpress();
    EXPECT_EQ(level.StoredInt(PrefKeys::ProgressNumber), 1);
    EXPECT_EQ(level.StoredInt(PrefKeys::levelsequenceNumber), 7);
}
