#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

using namespace engine;

namespace {
struct Thing : Object {};
}  // namespace

// Slots freed in any order are handed out again lowest first, so objects made one after another
// number in the order they were made, whatever was freed before them.
TEST(HandleNumbering, ReusesTheLowestFreeSlotFirst) {
    std::vector<std::unique_ptr<Thing>> things;
    for (int i = 0; i < 5; ++i) things.push_back(std::make_unique<Thing>());
    std::vector<std::uint32_t> slots;
    for (const auto& t : things) slots.push_back(t->handle().index);
    for (int i : {3, 0, 4, 1, 2}) things[static_cast<std::size_t>(i)].reset();

    std::vector<std::unique_ptr<Thing>> again;
    for (int i = 0; i < 5; ++i) again.push_back(std::make_unique<Thing>());
    for (std::size_t i = 1; i < again.size(); ++i)
        EXPECT_LT(again[i - 1]->handle().index, again[i]->handle().index) << "made later, numbered higher";
    EXPECT_LE(again.front()->handle().index, *std::min_element(slots.begin(), slots.end()));
}

TEST(HandleNumbering, AFreedSlotNeverResolvesToItsNextOwner) {
    auto first = std::make_unique<Thing>();
    const Handle old = first->handle();
    first.reset();
    auto second = std::make_unique<Thing>();
    EXPECT_EQ(HandleTable::Resolve(old), nullptr);
    EXPECT_EQ(HandleTable::Resolve(second->handle()), second.get());
}
