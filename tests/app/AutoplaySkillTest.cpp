/*
 * Checks the imperfect autoplay player and the table that sums up its games. The first tests
 * compare the named skill profiles and the seeded dice directly. The next one starts the real
 * program with a profile and reads the level line it prints, and the last feeds such lines to the
 * balance table by hand. That level line is the link between the two halves: the program writes it
 * and the table parses it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/BalanceTable.h"
#include "tests/support/RunProgram.h"

TEST(AutoplaySkill, ProfilesGetWorseFromExpertToNovice) {
    ASSERT_TRUE(FindSkillProfile("perfect"));
    EXPECT_TRUE(FindSkillProfile("perfect")->exact());
    EXPECT_FALSE(FindSkillProfile("Casual")) << "names are exact";
    const SkillProfile* previous = nullptr;
    // The previous profile is remembered as a pointer into this array, so the copies must outlive
    // each pass of the loop. Its size also limits the profile list to three names.
    std::optional<SkillProfile> kept[3];
    int i = 0;
    for (const char* name : kBalanceProfiles) {
        kept[i] = FindSkillProfile(name);
        ASSERT_TRUE(kept[i]) << name;
        EXPECT_FALSE(kept[i]->exact());
        if (previous) {
            EXPECT_GT(kept[i]->reactionFrames, previous->reactionFrames) << name;
            EXPECT_GT(kept[i]->tapErrorSpread, previous->tapErrorSpread) << name;
            EXPECT_LE(kept[i]->upgradeChance, previous->upgradeChance) << name;
        }
        previous = &*kept[i++];
    }
}

TEST(AutoplaySkill, DiceAreSeededAndSpreadAsAsked) {
    SkillDice a(7), b(7), c(8);
    EXPECT_EQ(a.Uniform(), b.Uniform());
    // A fresh generator is needed for seed 7, because the first one has already made a draw.
    EXPECT_NE(SkillDice(7).Uniform(), c.Uniform());
    SkillDice dice(3);
    double sum = 0.0, squares = 0.0;
    constexpr int kDraws = 20000;
    for (int n = 0; n < kDraws; ++n) {
        const double x = dice.Normal(0.2f);
        sum += x;
        squares += x * x;
    }
    // With a spread of 0.2, the mean of 20000 draws strays by about 0.0014, so 0.01 leaves ample
    // room.
    EXPECT_NEAR(sum / kDraws, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / kDraws), 0.2, 0.01);
    EXPECT_EQ(dice.Normal(0.0f), 0.0f);
}

TEST(AutoplaySkill, ANamedProfileAddsItsFieldsToTheLevelLine) {
    const std::string dir = MakeTempFolder();
    const ProgramResult run = RunProgram(
        BELLYBASH_BINARY, {"--headless", "--autoplay=novice", "--levels", "1", "--seed", "2", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ChildLevelLine line;
    ASSERT_TRUE(FindLevelLine(run.out, &line)) << run.out;
    EXPECT_EQ(line.level, 1);
    EXPECT_NE(run.out.find("\"profile\":\"novice\""), std::string::npos);
    EXPECT_GT(line.body, 0.0);
    // Level 1's opponent has 100 health and the player strikes 35 at most: three turns at least.
    EXPECT_GE(line.turns, 3);
    const ProgramResult bad = RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay=pro"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("--autoplay= takes a skill profile (perfect, expert, casual, novice), not 'pro'"),
              std::string::npos)
        << bad.err;
    const ProgramResult stray = RunProgram(BELLYBASH_BINARY, {"--headless", "--runs", "3"});
    EXPECT_NE(stray.err.find("--runs and --out belong to --balance"), std::string::npos) << stray.err;
}

TEST(BalanceTable, AveragesFinishedRunsAndCountsFailedOnes) {
    BalanceTable table;
    const std::string win =
        R"({"type":"level","level":3,"scene":4,"kind":"normal","outcome":"win","coins":300,"frames":2000,"profile":"casual","body":120.0,"turns":2})";
    const std::string lose =
        R"({"type":"level","level":3,"scene":4,"kind":"normal","outcome":"lose","coins":100,"frames":3000,"profile":"casual","body":80.0,"turns":4})";
    table.Add(2, "casual", "{\"type\":\"scene\",\"index\":4,\"frame\":1}\n" + win + "\n");
    table.Add(2, "casual", lose + "\n");
    // The empty output joins the same row through the number and profile passed in. It counts as a
    // run, giving one win in three, but stays out of the means: coins are (300 + 100) / 2 = 200.
    table.Add(2, "casual", "");  // a stalled game
    EXPECT_EQ(table.Csv(),
              "level,scene,kind,profile,runs,win_rate,mean_coins,mean_body,mean_turns,mean_frames,failed_runs\n"
              "3,4,normal,casual,3,0.333,200.0,100.0,3.00,2500,1\n");
    // A profile with no runs keeps its columns and gets NaN, so the column positions do not shift.
    EXPECT_EQ(table.ChartColumns({"expert", "casual"}),
              "# level win_expert win_casual coins_expert coins_casual\n"
              "3 NaN 0.333 NaN 200.0\n");
}
