// What every store does, whether it keeps a file or only memory.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "StoreTestFiles.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

using storetest::TempFolder;

// Runs one set of expectations against a store held in memory and one backed by a database file,
// so the two cannot drift apart. The fixture picks the backing from the test parameter and builds
// a fresh store before each test. The tests then write, read back, commit and compare the JSON
// dump, which shows the whole content at once. HasPendingWrites serves as the probe for whether a
// call really changed something.
enum class Backing { Memory, File };

class SettingsStoreValuesTest : public ::testing::TestWithParam<Backing> {
protected:
    // An ASSERT failing in SetUp makes the test body be skipped, so the tests can use the store
    // without a null check.
    void SetUp() override {
        if (GetParam() == Backing::Memory) {
            store = SettingsStore::InMemory();
        } else {
            folder.emplace();
            std::string error;
            store = SettingsStore::Open(folder->path(), &error);
            ASSERT_NE(store, nullptr) << error;
        }
    }

    // Filled only for the File backing. It is declared before the store because members are
    // destroyed in reverse order: the store closes its database first, then the folder is deleted.
    std::optional<TempFolder> folder;
    std::unique_ptr<SettingsStore> store;
};

// The lambda turns the parameter into a readable suffix, so a failure names InMemory or OnDisk
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Backings, SettingsStoreValuesTest, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& test) { return test.param == Backing::Memory ? "InMemory" : "OnDisk"; });

TEST_P(SettingsStoreValuesTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_EQ(store->GetInt("looplevels", 2), 2);
    EXPECT_EQ(store->GetInt("coins", 0), 0);
    EXPECT_EQ(store->GetFloat("HairFillAmount", 0.25f), 0.25f);
    EXPECT_EQ(store->GetString("DressImpression", "Common"), "Common");
    // A read never creates the key.
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(store->ToJson(), "{}");
}

TEST_P(SettingsStoreValuesTest, WritesAreVisibleAtOnceAndPendingUntilTheFrameCommits) {
    store->SetInt("coins", 120);
    store->SetFloat("HairFillAmount", 0.35f);
    store->SetString("Dress_selectionType", "Rare");
    EXPECT_EQ(store->GetInt("coins", 0), 120);
    EXPECT_EQ(store->GetFloat("HairFillAmount", 0.0f), 0.35f);
    EXPECT_EQ(store->GetString("Dress_selectionType", ""), "Rare");
    EXPECT_TRUE(store->HasPendingWrites());

    // CommitFrame and Save must both leave nothing pending; the second half repeats the check with
    // Save on a key that already has a value.
    store->CommitFrame();
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(store->GetInt("coins", 0), 120);

    store->SetInt("coins", 80);
    EXPECT_TRUE(store->HasPendingWrites());
    store->Save();
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(store->GetInt("coins", 0), 80);
}

TEST_P(SettingsStoreValuesTest, KeysAreCaseSensitive) {
    store->SetInt("Coins", 5);
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(store->GetInt("Coins", -1), 5);
}

// Each write kind read back as each kind: only the matching kind sees the value.
TEST_P(SettingsStoreValuesTest, ReadingAsAnotherKindGivesTheDefault) {
    for (ValueKind written : {ValueKind::Int, ValueKind::Float, ValueKind::String}) {
        SCOPED_TRACE(KindName(written));
        // A separate key for each kind, so a value from an earlier pass cannot answer for a later
        // one.
        const std::string key = std::string("key_") + KindName(written);
        switch (written) {
            case ValueKind::Int:
                store->SetInt(key, 7);
                break;
            case ValueKind::Float:
                store->SetFloat(key, 7.5f);
                break;
            case ValueKind::String:
                store->SetString(key, "7");
                break;
        }
        // One write is checked by three reads. After SetInt(key, 7), GetInt gives 7, while
        // GetFloat gives -1.0 and GetString gives "none": nothing is converted, not even the
        // string "7" to a number.
        EXPECT_EQ(store->GetInt(key, -1), written == ValueKind::Int ? 7 : -1);
        EXPECT_EQ(store->GetFloat(key, -1.0f), written == ValueKind::Float ? 7.5f : -1.0f);
        EXPECT_EQ(store->GetString(key, "none"), written == ValueKind::String ? "7" : "none");
    }
}

// A key holds one value of one kind, so a write of another kind removes the old value instead of
// sitting beside it. After int, string and float writes the dump has the single entry 3.0.
TEST_P(SettingsStoreValuesTest, WritingAnotherKindReplacesTheKey) {
    store->SetInt("shared", 3);
    store->SetString("shared", "three");
    EXPECT_EQ(store->GetInt("shared", -1), -1);
    EXPECT_EQ(store->GetString("shared", ""), "three");
    store->SetFloat("shared", 3.0f);
    EXPECT_EQ(store->GetString("shared", "gone"), "gone");
    EXPECT_EQ(store->GetFloat("shared", 0.0f), 3.0f);
    EXPECT_EQ(store->ToJson(), R"({"shared":3.0})");
}

TEST_P(SettingsStoreValuesTest, RewritingTheSameValueLeavesNothingPending) {
    store->SetInt("progressImg", 2);
    store->SetFloat("HairFillAmount", 0.0f);
    store->SetString("HairImpression", "Epic");
    store->CommitFrame();

    // The same kind and value as the committed ones, so the store must notice there is nothing to
    // write.
    store->SetInt("progressImg", 2);
    store->SetFloat("HairFillAmount", 0.0f);
    store->SetString("HairImpression", "Epic");
    EXPECT_FALSE(store->HasPendingWrites());

    // Same number, other kind: a real change.
    store->SetFloat("progressImg", 2.0f);
    EXPECT_TRUE(store->HasPendingWrites());
    store->CommitFrame();
    // -0.0 compares equal to 0.0 but is another value.
    store->SetFloat("HairFillAmount", -0.0f);
    EXPECT_TRUE(store->HasPendingWrites());
    // An equality check would pass for 0.0 as well; only the sign bit shows that the negative zero
    // was stored.
    EXPECT_TRUE(std::signbit(store->GetFloat("HairFillAmount", 1.0f)));
}

TEST_P(SettingsStoreValuesTest, NonFiniteFloatsAreRefusedWithOneErrorEach) {
    store->SetFloat("HairFillAmount", 0.7f);
    store->CommitFrame();
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        // Created inside the loop so that each bad value is counted from zero.
        LogCapture log;
        // The first key already holds 0.7 and must keep it; the second is absent and must stay
        // absent, so its read gives the default -1. Two refused writes make two log entries.
        store->SetFloat("HairFillAmount", bad);
        store->SetFloat("Boy_HairFillAmount", bad);
        EXPECT_EQ(log.Count("non-finite"), 2);
        ASSERT_EQ(log.entries().size(), 2u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("\"HairFillAmount\""));
        EXPECT_EQ(store->GetFloat("HairFillAmount", 0.0f), 0.7f);
        EXPECT_EQ(store->GetFloat("Boy_HairFillAmount", -1.0f), -1.0f);
        EXPECT_FALSE(store->HasPendingWrites());
    }
}

// An empty string that was stored differs from a missing key: the reads return it and not
// "default". The empty key sorts first in the dump.
TEST_P(SettingsStoreValuesTest, EmptyKeyAndEmptyStringAreOrdinaryValues) {
    store->SetString("", "");
    store->SetString("AccessImpression", "");
    EXPECT_EQ(store->GetString("", "default"), "");
    EXPECT_EQ(store->GetString("AccessImpression", "default"), "");
    EXPECT_EQ(store->ToJson(), R"({"":"","AccessImpression":""})");
}

// Byte order puts "Boy_HairFillAmount" before "Boy_coins", since 'H' is below 'c'. The whole float
// 2.0 keeps its ".0" while the int 0 has none, and 0.35f prints in short form instead of its
// longer double expansion.
TEST_P(SettingsStoreValuesTest, JsonIsSortedWithFloatsAlwaysShowingTheirKind) {
    store->SetString("zeta", "say \"hi\"\n");
    store->SetInt("coins", -40);
    store->SetFloat("HairFillAmount", 0.35f);
    store->SetFloat("Boy_HairFillAmount", 2.0f);
    store->SetFloat("huge", 1e20f);
    store->SetInt("Boy_coins", 0);
    // Sorted by bytes: capitals before lower case.
    EXPECT_EQ(store->ToJson(),
              R"({"Boy_HairFillAmount":2.0,"Boy_coins":0,"HairFillAmount":0.35,"coins":-40,"huge":1e+20,)"
              R"("zeta":"say \"hi\"\n"})");
}

// 0xff can't occur in UTF-8 and 0xc3 is a lead byte with nothing after it, so each becomes one
// U+FFFD (ef bf bd) in the dump. The replacement happens only there: the store still finds the raw
// key and returns the raw bytes.
TEST_P(SettingsStoreValuesTest, JsonReplacesBytesThatAreNotUtf8) {
    store->SetString("bad\xff", "caf\xc3");
    EXPECT_EQ(store->ToJson(), "{\"bad\xef\xbf\xbd\":\"caf\xef\xbf\xbd\"}");
    EXPECT_EQ(store->GetString("bad\xff", ""), "caf\xc3");
}

TEST_P(SettingsStoreValuesTest, PathIsEmptyOnlyInMemory) {
    if (GetParam() == Backing::Memory)
        EXPECT_TRUE(store->path().empty());
    else
        EXPECT_EQ(store->path(), folder->database());
}

}  // namespace
}  // namespace engine
