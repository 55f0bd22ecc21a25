// The purse: the live and the stored balance change together, sums stop at the ends of the int
// range, and a spend the balance cannot cover changes nothing.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "engine/core/Prefs.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/Purse.h"
#include "tests/support/TestWorld.h"

namespace {

// One operation on a starting balance. The spent field is compared only for '-' rows, so '+' rows
// leave it at its default.
struct Case {
    const char* name;
    int balance;
    char op;  // '+' adds, '-' spends
    int amount;
    int balanceAfter;
    bool spent = true;  // what a spend answers
};

// The rows sit on the edges of the rules. A price equal to the balance is covered (50 - 50 = 0),
// one coin short is refused with the balance kept (49 against 50), and a negative price succeeds
// without paying anything out (10 stays 10, not 60). Sums that would leave the int range are held
// at its end: INT_MAX - 5 plus 100 gives INT_MAX.
const Case kCases[] = {
    {"a reward", 100, '+', 700, 800},
    {"a spend the balance covers", 350, '-', 300, 50},
    {"the exact price", 50, '-', 50, 0},
    {"a spend the balance cannot cover", 49, '-', 50, 49, false},
    {"an empty purse buys nothing", 0, '-', 1, 0, false},
    {"a damaged negative balance buys nothing", -40, '-', 10, -40, false},
    {"a negative price costs nothing", 10, '-', -50, 10},
    {"a free item", 0, '-', 0, 0},
    {"a reward stops at the top", INT_MAX - 5, '+', 100, INT_MAX},
    {"the largest reward on the largest balance", INT_MAX, '+', INT_MAX, INT_MAX},
    {"a negative reward stops at the bottom", INT_MIN + 5, '+', -100, INT_MIN},
    {"a negative reward takes coins away", 10, '+', -300, -290},
    {"the whole balance spent", INT_MAX, '-', INT_MAX, 0},
};

}  // namespace

// Runs each row twice, once with a live int beside the store and once with a null pointer, where
// the store alone is the balance. Both ways must give the same answers and leave the same stored
// value.
TEST(Purse, ChangesTheLiveAndTheStoredBalanceTogether) {
    auto world = TestWorld::WithScene([](engine::Scene&) {});
    for (const bool withLiveCopy : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (withLiveCopy ? ", live copy" : ", store alone"));
            engine::Prefs::SetInt(PrefKeys::coins, c.balance);
            std::optional<int> live;
            if (withLiveCopy) live = c.balance;
            // The purse is given the address of the int inside live, so live has to outlast it.
            Purse purse(live ? &*live : nullptr);
            ASSERT_EQ(purse.Balance(), c.balance);

            if (c.op == '+')
                purse.Add(c.amount);
            else
                EXPECT_EQ(purse.Spend(c.amount), c.spent);

            EXPECT_EQ(purse.Balance(), c.balanceAfter);
            EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::coins, 0), c.balanceAfter);
            if (live) {
                EXPECT_EQ(*live, c.balanceAfter);
            }
        }
    }
}

TEST(Purse, TheLiveCopyIsTheBalanceItSpends) {
    // A store written behind the live copy's back does not count: the live copy is the balance.
    auto world = TestWorld::WithScene([](engine::Scene&) {});
    // The two balances disagree on purpose. A spend of 50 fits the stored 1000 but not the live
    // 40, so the refusal shows which one is read. The later spend of 30 must store 40 - 30 = 10,
    // not 970.
    engine::Prefs::SetInt(PrefKeys::coins, 1000);
    int live = 40;
    Purse purse(&live);
    EXPECT_FALSE(purse.Spend(50));
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::coins, 0), 1000) << "a refused spend writes nothing";
    EXPECT_TRUE(purse.Spend(30));
    EXPECT_EQ(live, 10);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::coins, 0), 10);
}

TEST(Purse, WithoutALevelInterfaceTheStoreIsTheBalance) {
    auto world = TestWorld::WithScene([](engine::Scene&) {});
    engine::Prefs::SetInt(PrefKeys::coins, 120);
    // Each call to OfLevel yields a separate purse, so the second can only see 120 + 30 = 150 if
    // the first one wrote it to the store.
    Purse::OfLevel().Add(30);
    EXPECT_EQ(Purse::OfLevel().Balance(), 150);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::coins, 0), 150);
}
