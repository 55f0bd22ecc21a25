// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Whether a test whose tool is missing must fail rather than skip: in CI (CI set, as most CI
// services do, or BELLYBASH_REQUIRE_TOOLS=1 from .ci/run) a skip would hide a test that never ran.
inline bool ToolsAreRequired() {
    for (const char* name : {"CI", "BELLYBASH_REQUIRE_TOOLS"})
        if (const char* value = std::getenv(name); value && *value && std::string(value) != "0") return true;
    return false;
}

// What a skip for a missing tool starts with; `make test` gathers these lines into its summary.
inline constexpr const char* kMissingToolSkip = "missing tool: ";

// Ends the test when `missing` (why a tool cannot be used here) is not empty: skipped on a
// developer's machine, failed in CI with the package to install.
#define SKIP_OR_FAIL_WITHOUT_TOOL(missing)                                                                 \
    do {                                                                                                   \
        const std::string whyMissing = (missing);                                                          \
        if (whyMissing.empty()) break;                                                                     \
        if (ToolsAreRequired())                                                                            \
            GTEST_FAIL() << whyMissing << "; CI runs every test, so install it (scripts/install-deps.sh)"; \
        GTEST_SKIP() << kMissingToolSkip << whyMissing;                                                    \
    } while (false)
