// SPDX-License-Identifier: MIT
#include "engine/platform/FontFinder.h"

#include <filesystem>
#include <memory>
#include <string_view>

#ifdef BELLYBASH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

#ifdef BELLYBASH_FONTCONFIG
namespace {

// The family asked for first. The match is by name, weight and scalability, not by which
// characters the face covers.
constexpr const char* kPreferredFamily = "Comfortaa";
constexpr const char* kFallbackFamily = "sans-serif";
constexpr std::size_t kMostFiles = 4;  // the face and a few that fill its gaps

// These deleters let unique_ptr release fontconfig's objects. unique_ptr skips its deleter for
// null, so an object that could not be made needs no special case.
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using CharSet = std::unique_ptr<FcCharSet, CharSetDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

const FcChar8* Chars(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// A bold, scalable face of `family`, filled in the way the system's configuration asks.
Pattern BoldPattern(FcConfig* config, const char* family, const FcCharSet* covering) {
    // The config's substitutions must run before the default ones, which fill in just what is
    // still unset, and fontconfig expects both before a match or sort. A null `covering` leaves
    // coverage out of the request.
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Chars(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (covering) FcPatternAddCharSet(pattern.get(), FC_CHARSET, covering);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The file of `font` when the atlas can read it (TrueType or CFF outlines).
bool ReadableFile(FcPattern* font, std::string* file) {
    // Both strings stay owned by `font`, so they are not freed here and the path is copied into
    // `file`.
    FcChar8* path = nullptr;
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return false;
    // A face that states no format passes; one is turned down when it names a format other than
    // these two.
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch) {
        const std::string_view f(reinterpret_cast<const char*>(format));
        if (f != "TrueType" && f != "CFF") return false;
    }
    *file = reinterpret_cast<const char*>(path);
    return true;
}

// Collects faces while each adds characters still missing; the first is taken as it is.
class Collector {
public:
    explicit Collector(CharSet missing) : missing_(std::move(missing)) {}

    // Takes `font` if it helps. With 300 characters missing, a first face covering 250 leaves 50;
    // a second with none of those 50 is passed over; a third that has them all brings the count to
    // 0 and ends the search.
    void Offer(FcPattern* font) {
        std::string file;
        FcCharSet* covers = nullptr;
        // `covers` is borrowed from the font's pattern and must not be destroyed here.
        if (done() || !ReadableFile(font, &file) || FcPatternGetCharSet(font, FC_CHARSET, 0, &covers) != FcResultMatch)
            return;
        if (!files_.empty() && FcCharSetIntersectCount(missing_.get(), covers) == 0) return;
        // The subtraction builds a new set while the old one still exists; reset then frees the
        // old one.
        missing_.reset(FcCharSetSubtract(missing_.get(), covers));
        files_.push_back(std::move(file));
    }
    // At least one face is wanted even when nothing is missing, so an empty request still yields a
    // file to draw with.
    bool done() const { return files_.size() >= kMostFiles || (!files_.empty() && missing() == 0); }
    FcChar32 missing() const { return missing_ ? FcCharSetCount(missing_.get()) : 0; }
    // Borrowed: the next face taken by Offer replaces this set and frees the old one.
    const FcCharSet* missingSet() const { return missing_.get(); }
    std::vector<std::string> files() && { return std::move(files_); }

private:
    CharSet missing_;
    std::vector<std::string> files_;
};

}  // namespace

std::vector<std::string> FindFontFiles(std::span<const CodepointRange> needed) {
    // Declared before the patterns and font sets made from it, so it is destroyed after them.
    const Config config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    CharSet wanted(FcCharSetCreate());
    for (const CodepointRange& range : needed)
        for (unsigned cp = range.first; cp <= range.last; ++cp) FcCharSetAddChar(wanted.get(), cp);
    Collector collector(std::move(wanted));

    FcResult result = FcResultNoMatch;
    const Pattern preferred = BoldPattern(config.get(), kPreferredFamily, nullptr);
    // fontconfig answers with the closest face when the family is not installed, so the first file
    // may belong to another family. The match can go at the end of this statement because Offer
    // copied its path.
    if (const Pattern match(FcFontMatch(config.get(), preferred.get(), &result)); match) collector.Offer(match.get());
    if (!collector.done()) {
        // Faces ranked by how much of what is still missing they cover.
        const Pattern fallback = BoldPattern(config.get(), kFallbackFamily, collector.missingSet());
        // FcTrue trims faces that add no characters to those ranked before them, which keeps the
        // list short. A null result skips the loop and leaves what was already collected.
        const FontSet sorted(FcFontSort(config.get(), fallback.get(), FcTrue, nullptr, &result));
        for (int i = 0; sorted && i < sorted->nfont && !collector.done(); ++i) collector.Offer(sorted->fonts[i]);
    }
    return std::move(collector).files();
}

#else

// Without fontconfig (the browser build): the places the usual packages put the two faces.
std::vector<std::string> FindFontFiles(std::span<const CodepointRange>) {
    // In order of preference, since the atlas takes each character from the first file that has
    // it.
    const char* const places[] = {
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    std::vector<std::string> files;
    // With an error code, a path that cannot be examined counts as not there instead of throwing.
    std::error_code ec;
    for (const char* place : places)
        if (std::filesystem::is_regular_file(place, ec)) files.emplace_back(place);
    return files;
}

#endif

}  // namespace engine
