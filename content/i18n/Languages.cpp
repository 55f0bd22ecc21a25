// SPDX-License-Identifier: MIT
#include "content/i18n/Languages.h"

#include <algorithm>

#include "content/data/ShippedFolder.h"
#include "engine/i18n/Catalogue.h"

#ifndef BELLYBASH_INSTALLED_LANG_DIR
// Relative to the running binary's folder; a build may define another place.
#define BELLYBASH_INSTALLED_LANG_DIR "../share/games/bellybash/lang"
#endif

namespace {
constexpr const char* kCatalogueExtension = ".tsv";

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    // The comma goes in front of a word once there is text before it, so de and en give "de, en".
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}
}  // namespace

std::filesystem::path ShippedLanguagesDir() { return ShippedFolder(BELLYBASH_INSTALLED_LANG_DIR, "lang"); }

std::vector<std::string> ShippedLanguages(const std::filesystem::path& dir) {
    // The source language has no catalogue file, so it is put in by hand. If the folder cannot be
    // opened the loop does not run and this is the whole list.
    std::vector<std::string> languages{kSourceLanguage};
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == kCatalogueExtension) languages.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the list and the messages built from it
    // stable.
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool UseLanguage(const std::string& language, std::string* error) {
    return UseLanguage(language, ShippedLanguagesDir(), error);
}

std::string LanguageProblem(const std::string& language, const std::filesystem::path& dir) {
    const std::vector<std::string> shipped = ShippedLanguages(dir);
    if (std::find(shipped.begin(), shipped.end(), language) != shipped.end()) return "";
    return "no translation into '" + language + "' (there are: " + Joined(shipped) + ")";
}

bool UseLanguage(const std::string& language, const std::filesystem::path& dir, std::string* error) {
    // Clearing the active catalogue first means that each failure below leaves the source language
    // showing.
    engine::SetActiveCatalogue({});
    if (language == kSourceLanguage) return true;
    // Checked before loading, so an unknown code gets a message naming the choices. `error` is
    // written without a test and must not be null.
    if (std::string problem = LanguageProblem(language, dir); !problem.empty()) {
        *error = std::move(problem);
        return false;
    }
    // Read into a local and made active only after a successful load, so a partly read catalogue
    // is not shown.
    engine::Catalogue catalogue;
    if (!catalogue.Load((dir / (language + kCatalogueExtension)).string(), error)) return false;
    engine::SetActiveCatalogue(std::move(catalogue));
    return true;
}
