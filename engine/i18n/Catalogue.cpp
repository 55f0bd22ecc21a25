// SPDX-License-Identifier: MIT
#include "engine/i18n/Catalogue.h"

#include <algorithm>
#include <fstream>

#include "engine/i18n/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kNumber = "%d";
constexpr std::size_t kMaxFileBytes = 1 << 20;  // a catalogue is a few kilobytes

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number starting at `at` (digits, then a decimal part if one follows), or 0.
std::size_t NumberLength(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && IsDigit(s[end])) ++end;
    if (end == at) return 0;
    // The dot joins the number only when a digit follows: "1.5" is one number, while "Take 3."
    // keeps its full stop in the pattern.
    if (end + 1 < s.size() && s[end] == '.' && IsDigit(s[end + 1])) {
        ++end;
        while (end < s.size() && IsDigit(s[end])) ++end;
    }
    return end - at;
}

// `source` with each number replaced by "%d"; the numbers go to `numbers`.
std::string PatternOf(std::string_view source, std::vector<std::string_view>* numbers) {
    // "Win 3 of 10" becomes "Win %d of %d" with the numbers 3 and 10. They are views into `source`
    // and must not outlive it.
    std::string pattern;
    std::size_t i = 0;
    while (i < source.size()) {
        const std::size_t n = NumberLength(source, i);
        if (n == 0) {
            pattern += source[i++];
            continue;
        }
        numbers->push_back(source.substr(i, n));
        pattern += kNumber;
        i += n;
    }
    return pattern;
}

// Numbers and signs read the same in every language, and so do web addresses.
bool NeedsTranslation(std::string_view s) {
    // One "://" anywhere exempts the whole text, words around the address included.
    if (s.find("://") != std::string_view::npos) return false;
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to characters outside ASCII and all count as letters.
        return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    });
}

// Calls `fn(line, last)` for each '\n'-separated line of `text`.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    // An empty text gives one empty line, and a text ending in a line break gives an empty last
    // one, so joining the lines restores the input.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            fn(text.substr(start), true);
            return;
        }
        fn(text.substr(start, end - start), false);
        start = end + 1;
    }
}

std::size_t CountPlaceholders(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t at = s.find(kNumber); at != std::string_view::npos; at = s.find(kNumber, at + kNumber.size()))
        ++count;
    return count;
}

// A field with its escapes read: "\n" a line break, "\t" a tab, "\\" a backslash.
bool Unescape(std::string_view field, std::string* out) {
    out->clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            *out += field[i];
            continue;
        }
        // Steps on to the character after the backslash; a backslash that ends the field has none
        // and fails.
        if (++i == field.size()) return false;
        const char c = field[i];
        if (c == 'n')
            *out += '\n';
        else if (c == 't')
            *out += '\t';
        else if (c == '\\')
            *out += '\\';
        else
            return false;
    }
    return true;
}

}  // namespace

bool Catalogue::Parse(std::string_view tsv, std::string_view name, std::string* error) {
    // Entries gather here and replace the old ones only after the last line has passed, so a
    // failed parse leaves the catalogue as it was.
    decltype(entries_) entries;
    int lineNumber = 0;
    auto fail = [&](std::string_view why) {
        *error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + std::string(why);
        return false;
    };
    if (!IsValidUtf8(tsv)) {
        *error = std::string(name) + ": is not UTF-8 text";
        return false;
    }
    std::size_t start = 0;
    while (start < tsv.size()) {
        std::size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        // On a last line without a line break this goes past the end, which stops the loop.
        start = end + 1;
        ++lineNumber;
        // Files with Windows line ends would otherwise carry a '\r' into each translation.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // Tabs are sought before escapes are read, so a tab written as "\t" inside a field is not
        // taken for the separator.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return fail("needs a tab between the English text and its translation");
        if (line.find('\t', tab + 1) != std::string_view::npos) return fail("has more than one tab");
        std::string source, translation;
        if (!Unescape(line.substr(0, tab), &source) || !Unescape(line.substr(tab + 1), &translation))
            return fail("has a backslash that is not \\n, \\t or \\\\");
        if (source.empty() || translation.empty()) return fail("has an empty English text or translation");
        // Equal counts let TranslateWhole put each number of a shown text into the translation.
        if (CountPlaceholders(source) != CountPlaceholders(translation))
            return fail("the translation needs as many %d as \"" + source + "\"");
        if (!entries.emplace(std::move(source), std::move(translation)).second)
            return fail("repeats an English text of an earlier line");
    }
    entries_ = std::move(entries);
    return true;
}

bool Catalogue::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + " cannot be read";
        return false;
    }
    // One byte more than the limit is asked for: if it arrives, the file is too large, and the
    // rest need not be read.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        *error = path + " is larger than a catalogue can be";
        return false;
    }
    return Parse(text, path, error);
}

const std::string* Catalogue::Find(std::string_view source, std::vector<std::string_view>* numbers) const {
    // An exact entry wins, so "LEVEL 1" can have its own wording beside "LEVEL %d". `numbers` must
    // come in empty, and it stays so here, which tells the caller there is nothing to fill in.
    if (const auto exact = entries_.find(source); exact != entries_.end()) return &exact->second;
    const std::string pattern = PatternOf(source, numbers);
    // Without numbers the pattern equals the source, which has just been looked up in vain.
    if (numbers->empty()) return nullptr;
    const auto found = entries_.find(pattern);
    return found == entries_.end() ? nullptr : &found->second;
}

std::optional<std::string> Catalogue::TranslateWhole(std::string_view source) const {
    std::vector<std::string_view> numbers;
    const std::string* translation = Find(source, &numbers);
    if (!translation) return std::nullopt;
    if (numbers.empty()) return *translation;
    std::string out;
    std::size_t next = 0, from = 0;
    // Numbers go in from left to right, in the order of the source and with its digits as written.
    // For "LEVEL 12" and a translation "NIVEL %d", the loop appends "NIVEL " and then "12".
    for (std::size_t at = translation->find(kNumber); at != std::string::npos; at = translation->find(kNumber, from)) {
        out.append(*translation, from, at - from);
        // Numbers can run out when the source itself contains a literal "%d"; the placeholders
        // left over then become nothing.
        if (next < numbers.size()) out += numbers[next++];
        from = at + kNumber.size();
    }
    out.append(*translation, from);
    return out;
}

std::string Catalogue::Translate(std::string_view source) const {
    if (entries_.empty()) return std::string(source);
    if (std::optional<std::string> whole = TranslateWhole(source)) return *std::move(whole);
    // A block put together from lines ("text\naddress") goes line by line.
    if (source.find('\n') == std::string_view::npos) return std::string(source);
    std::string out;
    ForEachLine(source, [&](std::string_view line, bool last) {
        // A line without an entry stays in English, so a block may come out partly translated.
        out += TranslateWhole(line).value_or(std::string(line));
        if (!last) out += '\n';
    });
    return out;
}

bool Catalogue::Covers(std::string_view source) const {
    std::vector<std::string_view> numbers;
    if (Find(source, &numbers) || !NeedsTranslation(source)) return true;
    // A single line that has letters and no entry is not covered; several lines still get a chance
    // one by one.
    if (source.find('\n') == std::string_view::npos) return false;
    bool covered = true;
    ForEachLine(source, [&](std::string_view line, bool) {
        // Find appends to the list, so numbers from the whole text or an earlier line must go
        // first.
        numbers.clear();
        covered = covered && (Find(line, &numbers) || !NeedsTranslation(line));
    });
    return covered;
}

std::vector<std::string> Catalogue::Sources() const {
    std::vector<std::string> sources;
    for (const auto& [source, translation] : entries_) sources.push_back(source);
    // The hash map has no useful order; sorting gives the same list for the same entries.
    std::sort(sources.begin(), sources.end());
    return sources;
}

namespace {
Catalogue& Active() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static Catalogue active;
    return active;
}
// A fresh ShownText also starts at 0. Once a catalogue is set this is at least 1, so such a text
// translates on its first use.
std::uint64_t generation = 0;
}  // namespace

const Catalogue& ActiveCatalogue() { return Active(); }

void SetActiveCatalogue(Catalogue catalogue) {
    // The object is replaced in place: references from ActiveCatalogue stay valid and see the new
    // entries, but pointers to old ones do not.
    Active() = std::move(catalogue);
    ++generation;
}

std::uint64_t CatalogueGeneration() { return generation; }

}  // namespace engine
