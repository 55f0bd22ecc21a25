#include "app/window/PinnedLibraries.h"

// GCC names an address-sanitized build by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define BELLYBASH_PIN_LIBRARIES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BELLYBASH_PIN_LIBRARIES 1
#endif
#endif

#ifdef BELLYBASH_PIN_LIBRARIES
#include <dlfcn.h>
#include <link.h>

namespace {

int Pin(dl_phdr_info* info, size_t, void*) {
    // The executable has no name here and is never unloaded anyway.
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

bool PinLoadedLibraries() {
    ::dl_iterate_phdr(Pin, nullptr);
    return true;
}
#else
bool PinLoadedLibraries() { return false; }
#endif
