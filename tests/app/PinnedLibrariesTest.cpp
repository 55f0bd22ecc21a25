#include <dlfcn.h>
#include <gtest/gtest.h>

#include "app/window/PinnedLibraries.h"

// A library loaded before the pin outlives its last dlclose, so its leak reports keep its name.
TEST(PinnedLibrariesTest, APinnedLibraryStaysLoadedAfterItIsClosed) {
    const char* name = "libz.so.1";
    if (::dlopen(name, RTLD_NOW | RTLD_NOLOAD)) GTEST_SKIP() << name << " is loaded already; nothing to show";
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) GTEST_SKIP() << name << " is not installed";
    if (!PinLoadedLibraries()) {
        ::dlclose(handle);
        GTEST_SKIP() << "only sanitizer builds pin libraries";
    }
    ASSERT_EQ(::dlclose(handle), 0);
    EXPECT_NE(::dlopen(name, RTLD_NOW | RTLD_NOLOAD), nullptr);
}
