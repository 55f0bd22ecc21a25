// The web build's standard library has no std::jthread; its stand-in must join when and where
// the desktop's does: as it is destroyed and before it takes another thread's place.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "web/compat/JoiningThread.h"

namespace {

template <typename Thread>
class JoiningThreadTest : public ::testing::Test {};

using Threads = ::testing::Types<std::jthread, bellybash_compat::JoiningThread>;
TYPED_TEST_SUITE(JoiningThreadTest, Threads);

// Long enough that a missing join would let the check run first.
void SlowlySet(std::atomic<int>* value, int to) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    value->store(to);
}

TYPED_TEST(JoiningThreadTest, JoinsAsItIsDestroyedAndBeforeItIsReplaced) {
    std::atomic<int> value{0};
    {
        TypeParam thread(SlowlySet, &value, 1);
        EXPECT_TRUE(thread.joinable());
    }
    EXPECT_EQ(value.load(), 1);

    std::atomic<int> other{0};
    TypeParam thread(SlowlySet, &value, 2);
    thread = TypeParam([&other] { other.store(3); });
    EXPECT_EQ(value.load(), 2) << "the first thread ended before the second took its place";
    thread.join();
    EXPECT_EQ(other.load(), 3);
    EXPECT_FALSE(thread.joinable());
    EXPECT_FALSE(TypeParam().joinable());
}

}  // namespace
