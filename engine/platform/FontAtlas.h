#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FontFinder.h"

namespace engine {

// Texts' letters baked once into a texture from one face (and, for the characters it lacks, a few
// more), drawn at any pixel size by scaling. It holds Latin-1 and Latin Extended-A and -B, so the
// languages written in Latin letters show whole. Glyph boxes come out in a y-up space whose origin
// is the start of the line's baseline.
class FontAtlas {
public:
    struct Glyph {
        glm::vec2 min, max;      // y up, relative to the pen at the baseline
        glm::vec2 uvMin, uvMax;  // uvMin belongs to the bottom-left corner
    };
    using GlyphSink = std::function<void(const Glyph&)>;

    // A block of text fitted into a box: the size it is drawn at and its lines.
    struct Fitted {
        float pixelSize = 0.0f;
        std::vector<std::string> lines;
    };

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The characters the atlas holds.
    static std::span<const CodepointRange> Covered();

    // The system's faces for Covered() (FindFontFiles); false (with one log line) if none loads.
    // Without `upload` only the metrics are read (no GL needed: layout checks).
    bool LoadSystemFont(bool upload = true);
    // Each character comes from the first of `files` that has it.
    bool Load(std::span<const std::string> files, std::string* error, bool upload = true);
    // LoadSystemFont in two halves, so the letters are drawn on another thread while the window
    // starts: BakeSystemFont finds and draws them (no GL, no log; "" or why it failed), and
    // UploadBaked then makes the texture on the GL thread.
    std::string BakeSystemFont();
    void UploadBaked();
    bool loaded() const { return texture_ != 0; }
    bool measured() const { return measured_; }
    unsigned texture() const { return texture_; }
    // Whether `codepoint` is drawn as itself (not as the '?' of a missing character).
    bool Has(unsigned codepoint) const { return Index(codepoint) >= 0; }

    float LineHeight(float pixelSize) const { return lineGap_ * pixelSize; }
    float Ascent(float pixelSize) const { return ascent_ * pixelSize; }
    float Descent(float pixelSize) const { return descent_ * pixelSize; }  // negative
    float Width(std::string_view utf8, float pixelSize) const;
    // Lays out one line starting at `pen` (baseline) and hands each visible glyph to `sink`.
    void Line(std::string_view utf8, glm::vec2 pen, float pixelSize, const GlyphSink& sink) const;

    // Splits at '\n' and wraps words so no line is wider than maxWidth (no wrapping when <= 0).
    std::vector<std::string> WrapLines(std::string_view utf8, float pixelSize, float maxWidth) const;
    // The letters' height for `lines` lines: ascent to baseline of the last.
    float InkHeight(std::size_t lines, float pixelSize) const;
    // Wraps `utf8` into `box` and, when a word is still wider than the box or the lines are much
    // taller than it (a longer word in another language), makes the size smaller until it fits.
    Fitted Fit(std::string_view utf8, float pixelSize, glm::vec2 box) const;

private:
    struct PackedChar {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, xoff2, yoff2, xadvance;
    };
    static constexpr float kBakeSize = 64.0f;  // sharp up to the sizes a 1080-wide window shows
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 1024;

    int Index(unsigned codepoint) const;
    const PackedChar* Find(unsigned codepoint) const;

    static constexpr unsigned kDenseEnd = 0x250;  // below it a character's index is read straight

    std::vector<PackedChar> chars_;
    std::vector<unsigned> codepoints_;  // ascending, one for each of chars_
    std::vector<std::int16_t> dense_;   // index in chars_ of each character below kDenseEnd, or -1
    std::vector<unsigned char> baked_;  // the atlas's coverage until it is uploaded
    unsigned texture_ = 0;
    bool measured_ = false;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 1.15f;  // per pixel of size
};

}  // namespace engine
