/*
 * Creates and deletes a scratch directory named from the process id, a per-process counter and the
 * running test, so folders do not collide.
 */
#include "SdkTestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace engine::sdktest {

TempFolder::TempFolder() {
    static int counter = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "sdk-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    if (test != nullptr) name += std::string("-") + test->name();
    // Parameterized test names contain slashes, which would otherwise nest directories.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error_code a failed removal cannot throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::sdktest
