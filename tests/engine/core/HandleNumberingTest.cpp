#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace {

struct Thing : engine::Object {};

std::vector<std::uint32_t> IndicesOfNew(int count, std::vector<std::unique_ptr<Thing>>& keep) {
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < count; ++i) {
        keep.push_back(std::make_unique<Thing>());
        indices.push_back(keep.back()->handle().index);
    }
    return indices;
}

}  // namespace

TEST(HandleNumbering, RestartHandsOutTheFreedSlotsLowestFirstAndKeepsOldHandlesDead) {
    std::vector<std::unique_ptr<Thing>> first;
    const std::vector<std::uint32_t> before = IndicesOfNew(4, first);
    const engine::Handle old = first.front()->handle();
    first.clear();  // freed first to last: without a restart the last freed comes back first
    engine::HandleTable::RestartNumbering();
    std::vector<std::unique_ptr<Thing>> second;
    const std::vector<std::uint32_t> after = IndicesOfNew(4, second);
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end())) << after[0] << " " << after[3];
    EXPECT_LE(after.front(), before.front());
    EXPECT_EQ(engine::HandleTable::Resolve(old), nullptr);
}
