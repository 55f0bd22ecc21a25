// SPDX-License-Identifier: MIT
#include "app/loop/ShippedPages.h"

#include <system_error>

#include "content/data/ShippedFolder.h"

// Where an installed game keeps its pages, from the installed executable's folder.
#ifndef BELLYBASH_INSTALLED_PAGES_DIR
#define BELLYBASH_INSTALLED_PAGES_DIR "../share/games/bellybash/pages"
#endif

namespace {

// The slash counts as plain here so that a path keeps its separators. Bytes from 0x80 up match no
// range and get encoded.
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

std::string PercentEncoded(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        // Where char is signed, a byte such as 0xC3 would be negative and index before kHex; as
        // unsigned it splits into 12 and 3 and becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

}  // namespace

std::filesystem::path ShippedPagesDir() { return ShippedFolder(BELLYBASH_INSTALLED_PAGES_DIR, "pages"); }

std::string ShippedPageUrl(std::string_view file) {
    std::error_code failed;
    // Normalizing works on the text alone and folds the ".." of the installed folder out of the
    // address.
    const std::filesystem::path page = std::filesystem::absolute(ShippedPagesDir() / file, failed).lexically_normal();
    if (failed || !std::filesystem::is_regular_file(page, failed)) return {};
    return "file://" + PercentEncoded(page.string());
}

// All three fields are overwritten: a page that is not there leaves its address empty, whatever
// the settings held before.
engine::LocalSdkSettings WithShippedPages(engine::LocalSdkSettings settings) {
    settings.privacyPolicyUrl = ShippedPageUrl("privacy.html");
    settings.termsOfUseUrl = ShippedPageUrl("terms.html");
    settings.storePageUrl = ShippedPageUrl("rate.html");
    return settings;
}

std::string StudioPageUrl() { return ShippedPageUrl("credits.html"); }
