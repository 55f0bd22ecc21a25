// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The shown texts of one language: each English source text the game sets, mapped to its
// translation. A text with numbers is found through a pattern with "%d" where each number stands
// ("LEVEL %d" serves "LEVEL 12"), so the game never builds its texts differently per language.
//
// The file is UTF-8, one entry a line: the English text, a tab, the translation. Blank lines and
// lines starting with '#' are skipped; "\n" in either field is a line break.
class Catalogue {
public:
    // Reads `tsv`; false with one line naming the fault (`name:LINE: why`) and nothing kept.
    bool Parse(std::string_view tsv, std::string_view name, std::string* error);
    bool Load(const std::string& path, std::string* error);

    // `source` in this language; `source` itself when there is no entry.
    std::string Translate(std::string_view source) const;
    // True when `source` has an entry (exact or as a pattern) or needs none (no letters in it,
    // or a web address). A text of several lines without an entry of its own is taken line by line.
    bool Covers(std::string_view source) const;
    bool empty() const { return entries_.empty(); }
    // Every English source text the catalogue holds, patterns as written.
    std::vector<std::string> Sources() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::optional<std::string> TranslateWhole(std::string_view source) const;
    // The entry for `source`, exact or as a pattern; `numbers` gets what the pattern's "%d" stand for.
    const std::string* Find(std::string_view source, std::vector<std::string_view>* numbers) const;

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> entries_;
};

// The catalogue of the language the player sees; empty (English) until one is set.
const Catalogue& ActiveCatalogue();
void SetActiveCatalogue(Catalogue catalogue);
// Counts SetActiveCatalogue calls, so a text can tell its kept translation is stale.
std::uint64_t CatalogueGeneration();

// `source` in the active language.
inline std::string Translate(std::string_view source) { return ActiveCatalogue().Translate(source); }

}  // namespace engine
