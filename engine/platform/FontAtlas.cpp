/*
 * Packs glyphs from one or more font files into a single coverage bitmap, then measures, wraps and
 * places text from the stored metrics. Load assigns each character to a face, packs the faces and
 * fills the tables that the text methods look up through Find. Baking is separate from uploading,
 * so only the upload and the texture's deletion need GL. Metrics are kept for a size of one pixel
 * and multiplied by the wanted size, so one bake serves different text sizes.
 */
#include "engine/platform/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/i18n/Utf8.h"
#include "engine/log/Log.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/TextureCache.h"

namespace engine {
namespace {

// Latin-1 and Latin Extended-A and -B, and the dashes, quotes, ellipsis and euro sign a
// translation may use.
constexpr CodepointRange kCovered[] = {
    {0x20, 0x7E},     {0xA0, 0x24F},    {0x2013, 0x2014}, {0x2018, 0x201E},
    {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC},
};

// Drawn in place of a character the atlas lacks.
constexpr unsigned kMissing = '?';

// Smallest share of its size a text is shrunk to so a long word fits its box.
constexpr float kSmallestFit = 0.5f;
// How much taller than its box a block of lines may stand before it is shrunk.
constexpr float kHeightSlack = 1.25f;

// The font info points into the bytes of `file`, so the two must live together. Moving a Face
// keeps the vector's buffer, and with it those pointers, valid.
struct Face {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    std::vector<int> codepoints;  // what this face draws
    std::vector<stbtt_packedchar> packed;
};

bool ReadFace(const std::string& path, Face* face, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + " cannot be read";
        return false;
    }
    face->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file has no bytes to parse, so it is turned away before stb_truetype reads its
    // header.
    const int offset = face->file.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->file.data(), offset)) {
        *error = path + " is not a TrueType font";
        return false;
    }
    return true;
}

}  // namespace

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

std::span<const CodepointRange> FontAtlas::Covered() { return kCovered; }

// With `upload` false the bitmap is thrown away and only the metrics stay, which is enough to
// measure and wrap text without GL.
bool FontAtlas::LoadSystemFont(bool upload) {
    if (const std::string problem = BakeSystemFont(); !problem.empty()) {
        Log::Warning(problem);
        return false;
    }
    if (upload) UploadBaked();
    baked_ = {};
    return true;
}

// Returns the problem as text, or an empty string on success. The bitmap then waits in baked_ for
// UploadBaked.
std::string FontAtlas::BakeSystemFont() {
    const std::vector<std::string> files = FindFontFiles(kCovered);
    if (files.empty()) return "No font found (install fonts-comfortaa); texts are not drawn";
    std::string error;
    if (!Load(files, &error, false)) return "The font cannot be used (" + error + "); texts are not drawn";
    return "";
}

void FontAtlas::UploadBaked() {
    // With nothing baked the present texture stays; otherwise it is replaced and the bitmap's
    // memory is given back.
    if (baked_.empty()) return;
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = TextureCache::UploadCoverage(kAtlasWidth, kAtlasHeight, baked_.data());
    baked_ = {};
}

bool FontAtlas::Load(std::span<const std::string> files, std::string* error, bool upload) {
    std::vector<Face> faces;
    faces.reserve(files.size());
    for (const std::string& path : files) {
        Face face;
        // A bad file costs only its own face, and loading fails here only when no face is left.
        // `error` can therefore hold a message even when Load succeeds.
        if (ReadFace(path, &face, error)) faces.push_back(std::move(face));
    }
    if (faces.empty()) return false;

    // Each character from the first face that has it.
    std::vector<unsigned> codepoints;
    for (const CodepointRange& range : kCovered)
        for (unsigned cp = range.first; cp <= range.last; ++cp)
            for (Face& face : faces)
                if (stbtt_FindGlyphIndex(&face.info, static_cast<int>(cp)) != 0) {
                    face.codepoints.push_back(static_cast<int>(cp));
                    codepoints.push_back(cp);
                    break;
                }
    // Find falls back to this character, so a font set without it is refused.
    if (std::find(codepoints.begin(), codepoints.end(), kMissing) == codepoints.end()) {
        *error = files.front() + " has no '?'";
        return false;
    }

    std::vector<unsigned char> alpha(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight);
    stbtt_pack_context pack;
    // One byte per pixel with rows packed tightly (stride 0). The 2 pixels of padding keep
    // filtered sampling from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, alpha.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr)) {
        *error = "the font atlas cannot be packed";
        return false;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    bool packed = true;
    for (Face& face : faces) {
        if (face.codepoints.empty()) continue;
        // Sized before its address is taken: the packer writes one entry per codepoint, in the
        // same order, so packed[i] belongs to codepoints[i] below.
        face.packed.resize(face.codepoints.size());
        stbtt_pack_range range{};
        range.font_size = kBakeSize;
        range.array_of_unicode_codepoints = face.codepoints.data();
        range.num_chars = static_cast<int>(face.codepoints.size());
        range.chardata_for_range = face.packed.data();
        packed = stbtt_PackFontRanges(&pack, face.file.data(), 0, &range, 1) && packed;
    }
    stbtt_PackEnd(&pack);
    if (!packed) {
        *error = files.front() + ": glyphs do not fit the atlas";
        return false;
    }

    // The first face sets the lines' metrics.
    int ascent = 0, descent = 0, gap = 0;
    const stbtt_fontinfo& first = faces.front().info;
    stbtt_GetFontVMetrics(&first, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&first, 1.0f);
    // Members change only from here on, so a failed load leaves an earlier font as it was. Descent
    // is negative: ascent 800, descent -200 and gap 100 give a scale of 0.001 and so 0.8, -0.2 and
    // 1.1. lineGap_ is thus the whole step from baseline to baseline.
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(ascent - descent + gap) * scale;

    // Index and the loop below search this list by halves, so it must be sorted; chars_ runs
    // parallel to it.
    std::sort(codepoints.begin(), codepoints.end());
    codepoints_ = codepoints;
    chars_.assign(codepoints.size(), PackedChar{});
    // Low codepoints are looked up directly by value here, with -1 for those no face has.
    dense_.assign(kDenseEnd, -1);
    const float k = 1.0f / kBakeSize;  // the metrics are kept per pixel of size
    for (const Face& face : faces)
        for (std::size_t i = 0; i < face.codepoints.size(); ++i) {
            const auto cp = static_cast<unsigned>(face.codepoints[i]);
            const auto at = static_cast<std::size_t>(std::lower_bound(codepoints_.begin(), codepoints_.end(), cp) -
                                                     codepoints_.begin());
            const stbtt_packedchar& c = face.packed[i];
            // The corners stay in atlas pixels, while offsets and advance are divided by the bake
            // size.
            chars_[at] = {float(c.x0), float(c.y0), float(c.x1), float(c.y1),   c.xoff * k,
                          c.yoff * k,  c.xoff2 * k, c.yoff2 * k, c.xadvance * k};
            if (cp < kDenseEnd) dense_[cp] = static_cast<std::int16_t>(at);
        }

    measured_ = true;
    baked_ = std::move(alpha);
    if (upload) UploadBaked();
    return true;
}

int FontAtlas::Index(unsigned codepoint) const {
    // Before a font is loaded the table is empty, and each lookup misses.
    if (codepoint < kDenseEnd) return dense_.empty() ? -1 : dense_[codepoint];
    const auto it = std::lower_bound(codepoints_.begin(), codepoints_.end(), codepoint);
    return it != codepoints_.end() && *it == codepoint ? static_cast<int>(it - codepoints_.begin()) : -1;
}

// Null only while no font is loaded, since Load insists on the fallback character. The pointer
// goes stale when another Load refills chars_.
const FontAtlas::PackedChar* FontAtlas::Find(unsigned codepoint) const {
    int at = Index(codepoint);
    if (at < 0) at = Index(kMissing);
    return at < 0 ? nullptr : &chars_[static_cast<std::size_t>(at)];
}

// Adds up the same advances that Line moves its pen by, so measured and drawn widths agree.
float FontAtlas::Width(std::string_view utf8, float pixelSize) const {
    float width = 0.0f;
    ForEachCodepoint(utf8, [&](unsigned cp) {
        if (const PackedChar* c = Find(cp)) width += c->xadvance * pixelSize;
    });
    return width;
}

void FontAtlas::Line(std::string_view utf8, glm::vec2 pen, float pixelSize, const GlyphSink& sink) const {
    const float width = static_cast<float>(kAtlasWidth), height = static_cast<float>(kAtlasHeight);
    ForEachCodepoint(utf8, [&](unsigned cp) {
        const PackedChar* c = Find(cp);
        if (!c) return;
        if (cp != ' ') {
            Glyph g;
            // The pen sits on the baseline with y upwards, while the packed offsets run downwards,
            // so the glyph's lower edge (yoff2) gives the minimum. At size 20 with the pen at y
            // 100, offsets -0.7 and 0.2 span 96 to 114. The texture's y is swapped to match.
            g.min = {pen.x + c->xoff * pixelSize, pen.y - c->yoff2 * pixelSize};
            g.max = {pen.x + c->xoff2 * pixelSize, pen.y - c->yoff * pixelSize};
            g.uvMin = {c->x0 / width, c->y1 / height};
            g.uvMax = {c->x1 / width, c->y0 / height};
            sink(g);
        }
        pen.x += c->xadvance * pixelSize;
    });
}

std::vector<std::string> FontAtlas::WrapLines(std::string_view utf8, float pixelSize, float maxWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Reaching the end itself counts, so empty text gives one empty line and a trailing newline
    // adds another.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view paragraph = utf8.substr(start, end - start);
        std::string line;
        std::size_t p = 0;
        while (p < paragraph.size()) {
            std::size_t wordEnd = paragraph.find(' ', p);
            if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
            const std::string word(paragraph.substr(p, wordEnd - p));
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word is not split: one wider than the limit stands alone on its line, which Fit
            // then handles by shrinking. A limit of 0 or less turns wrapping off.
            if (maxWidth > 0.0f && !line.empty() && Width(candidate, pixelSize) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            p = wordEnd + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

float FontAtlas::InkHeight(std::size_t lines, float pixelSize) const {
    // Three lines take two line steps plus the first line's ascent; the last line's descent is
    // left out.
    return LineHeight(pixelSize) * static_cast<float>(lines > 0 ? lines - 1 : 0) + Ascent(pixelSize);
}

FontAtlas::Fitted FontAtlas::Fit(std::string_view utf8, float pixelSize, glm::vec2 box) const {
    Fitted fitted{pixelSize, WrapLines(utf8, pixelSize, box.x)};
    // A box without width or height sets no limit, so the text keeps its size.
    if (box.x <= 0.0f || box.y <= 0.0f) return fitted;
    // Wrapping again at a smaller size may join lines, so a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        float widest = 0.0f;
        for (const std::string& line : fitted.lines) widest = std::max(widest, Width(line, fitted.pixelSize));
        // One line may reach past its box a little; wrapped lines should stay inside it.
        const std::size_t count = fitted.lines.size();
        const float tall = count > 1 ? LineHeight(fitted.pixelSize) * static_cast<float>(count) / kHeightSlack
                                     : InkHeight(1, fitted.pixelSize);
        const float shrink = std::min({1.0f, box.x / std::max(widest, 1e-3f), box.y * kHeightSlack / tall});
        // Close to 1 counts as fitting, so rounding cannot cause another round. At the smallest
        // allowed size the loop gives up, and the text may still reach past its box.
        if (shrink >= 0.999f || fitted.pixelSize <= pixelSize * kSmallestFit) break;
        fitted.pixelSize = std::max(pixelSize * kSmallestFit, fitted.pixelSize * shrink * 0.99f);
        fitted.lines = WrapLines(utf8, fitted.pixelSize, box.x);
    }
    return fitted;
}

}  // namespace engine
