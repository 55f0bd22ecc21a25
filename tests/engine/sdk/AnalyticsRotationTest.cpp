// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SdkTestFolder.h"
#include "engine/sdk/AnalyticsFile.h"

namespace engine {
namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A line that would pass the bound moves the file to .1 first; the next rotation replaces that
// one, so at most two files of about the bound each are kept, and no line is split between them.
TEST(AnalyticsRotation, AFullFileMovesAsideAndOnlyOneOldFileIsKept) {
    sdktest::TempFolder folder;
    const std::filesystem::path file = folder.path() / "analytics.jsonl";
    const std::filesystem::path old = folder.path() / "analytics.jsonl.1";
    AnalyticsFile analytics(file, 25);
    ASSERT_TRUE(analytics.Append("{\"n\":1,\"pad\":\"xx\"}"));  // 19 bytes with its newline
    EXPECT_FALSE(std::filesystem::exists(old));
    ASSERT_TRUE(analytics.Append("{\"n\":2,\"pad\":\"xx\"}"));
    EXPECT_EQ(Slurp(old), "{\"n\":1,\"pad\":\"xx\"}\n");
    EXPECT_EQ(Slurp(file), "{\"n\":2,\"pad\":\"xx\"}\n");
    ASSERT_TRUE(analytics.Append("{\"n\":3,\"pad\":\"xx\"}"));
    EXPECT_EQ(Slurp(old), "{\"n\":2,\"pad\":\"xx\"}\n") << "the oldest file is gone";
    EXPECT_EQ(Slurp(file), "{\"n\":3,\"pad\":\"xx\"}\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 2u);
}

TEST(AnalyticsRotation, ALaterRunRotatesTheFileItFindsFull) {
    sdktest::TempFolder folder;
    const std::filesystem::path file = folder.path() / "analytics.jsonl";
    std::ofstream(file) << std::string(99, 'x') << "\n";
    AnalyticsFile analytics(file, 64);
    ASSERT_TRUE(analytics.Append("{}"));
    EXPECT_EQ(Slurp(file), "{}\n");
    EXPECT_EQ(Slurp(folder.path() / "analytics.jsonl.1").size(), 100u);
}

}  // namespace
}  // namespace engine
