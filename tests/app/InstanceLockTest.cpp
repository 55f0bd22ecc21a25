// One game per data folder, whatever happens to the lock file while it runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/cli/InstanceLock.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> meddle;  // done to the folder while the first game holds it
    };
    // Once the file is deleted or replaced, the path no longer leads to the file the first holder
    // opened. A lock tied to that file alone would let a second holder in.
    const Case cases[] = {
        {"lock file untouched", [](const fs::path&) {}},
        {"lock file deleted", [](const fs::path& dir) { fs::remove(dir / "instance.lock"); }},
        {"lock file replaced",
         [](const fs::path& dir) {
             fs::remove(dir / "instance.lock");
             std::ofstream(dir / "instance.lock") << "";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = MakeTempFolder();
        std::string error;
        std::unique_ptr<InstanceLock> first = InstanceLock::Acquire(dir, &error);
        ASSERT_NE(first, nullptr) << error;
        c.meddle(dir);

        // Both holders live in one process, so the lock must also refuse its own process, which
        // POSIX record locks would not do.
        EXPECT_EQ(InstanceLock::Acquire(dir, &error), nullptr);
        EXPECT_NE(error.find("already using the data folder '" + dir.string() + "'"), std::string::npos) << error;

        first.reset();
        // Drops the refusal's text, so a failure below prints its own reason.
        error.clear();
        EXPECT_NE(InstanceLock::Acquire(dir, &error), nullptr) << error;
    }
}
