#include "engine/platform/FontAtlas.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/log/Log.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/Utf8.h"

namespace engine {
namespace {

// A round, friendly face first (fonts-comfortaa); DejaVu where it is missing.
const char* const kFontPlaces[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

}  // namespace

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::LoadSystemFont(bool upload) {
    std::string error;
    for (const char* place : kFontPlaces)
        if (Load(place, &error, upload)) return true;
    Log::Warning("No Comfortaa or DejaVu Sans font found (install fonts-comfortaa); texts are not drawn");
    return false;
}

bool FontAtlas::Load(const std::string& path, std::string* error, bool upload) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + " cannot be read";
        return false;
    }
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (file.empty() || !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        *error = path + " is not a TrueType font";
        return false;
    }
    std::vector<unsigned char> alpha(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, alpha.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        *error = "the font atlas cannot be packed";
        return false;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int ok = stbtt_PackFontRange(&pack, file.data(), 0, kBakeSize, kFirst, kCount, packed.data());
    stbtt_PackEnd(&pack);
    if (!ok) {
        *error = path + ": glyphs do not fit the atlas";
        return false;
    }

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(ascent - descent + gap) * scale;

    chars_.clear();
    const float k = 1.0f / kBakeSize;  // the metrics are kept per pixel of size
    for (const stbtt_packedchar& c : packed)
        chars_.push_back({float(c.x0), float(c.y0), float(c.x1), float(c.y1), c.xoff * k, c.yoff * k, c.xoff2 * k,
                          c.yoff2 * k, c.xadvance * k});

    measured_ = true;
    if (!upload) return true;
    std::vector<std::uint8_t> rgba(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = alpha[i];
    }
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = TextureCache::Upload(kAtlasSize, kAtlasSize, rgba.data(), false);
    return true;
}

const FontAtlas::PackedChar* FontAtlas::Find(unsigned codepoint) const {
    if (codepoint >= kFirst && codepoint < kFirst + kCount && !chars_.empty()) return &chars_[codepoint - kFirst];
    return chars_.empty() ? nullptr : &chars_['?' - kFirst];
}

float FontAtlas::Width(std::string_view utf8, float pixelSize) const {
    float width = 0.0f;
    ForEachCodepoint(utf8, [&](unsigned cp) {
        if (const PackedChar* c = Find(cp)) width += c->xadvance * pixelSize;
    });
    return width;
}

void FontAtlas::Line(std::string_view utf8, glm::vec2 pen, float pixelSize, const GlyphSink& sink) const {
    const float atlas = static_cast<float>(kAtlasSize);
    ForEachCodepoint(utf8, [&](unsigned cp) {
        const PackedChar* c = Find(cp);
        if (!c) return;
        if (cp != ' ') {
            Glyph g;
            g.min = {pen.x + c->xoff * pixelSize, pen.y - c->yoff2 * pixelSize};
            g.max = {pen.x + c->xoff2 * pixelSize, pen.y - c->yoff * pixelSize};
            g.uvMin = {c->x0 / atlas, c->y1 / atlas};
            g.uvMax = {c->x1 / atlas, c->y0 / atlas};
            sink(g);
        }
        pen.x += c->xadvance * pixelSize;
    });
}

std::vector<std::string> FontAtlas::WrapLines(std::string_view utf8, float pixelSize, float maxWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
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

}  // namespace engine
