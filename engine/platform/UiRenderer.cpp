/*
 * Turns the frame's list of canvas elements into textured quads and triangles in one QuadBatch, in
 * screen pixels. Begin sets the blending and projection, DrawCanvases sends each element to the
 * method for its kind, and End flushes the batch, so all drawing has to happen between the two.
 * DrawnRect gives each element its place, including the shrink under a held button, while
 * DrawImage settles tint and texture before it chooses between the slider, sliced, plain and
 * filled shapes. Textures come from the TextureCache, apart from letters, which use the font's
 * own.
 */
#include "engine/platform/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/FontAtlas.h"
#include "engine/platform/FrameScene.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/QuadBatch.h"
#include "engine/platform/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Button looks: pressed darkens, not interactable also fades.
constexpr float kPressedShade = 0.75f;
constexpr float kDisabledShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;
const glm::vec4 kSliderTrack{0.0f, 0.0f, 0.0f, 0.35f};
const glm::vec4 kSliderDefaultFill{0.98f, 0.82f, 0.25f, 1.0f};
constexpr int kRadialSegments = 48;
// A held button and everything on it shrink a little about its centre.
constexpr float kPressedScale = 0.93f;

// The button whose look this image shows, if any.
const Button* ButtonShowing(const Image& image) {
    const GameObject& object = image.gameObject();
    for (Button* button : object.GetComponents<Button>()) {
        Image* target = button->targetGraphic.get();
        // A button with no targetGraphic takes any image on its own object as its look.
        if (!target || target == &image) return button;
    }
    return nullptr;
}

// The slider an image belongs to as one of its bars (a direct child of the slider's object).
const Slider* SliderOwning(const Image& image) {
    const GameObject* parent = image.gameObject().parent();
    if (!parent) return nullptr;
    const Slider* slider = parent->GetComponent<Slider>();
    // A disabled slider no longer crops its bars, so they are drawn like ordinary images.
    return slider && slider->enabled() ? slider : nullptr;
}

// The held, interactable button the object belongs to (itself or an ancestor), if any.
const Button* HeldButtonAbove(const GameObject& object) {
    // The walk starts at the object itself and stops at the nearest held button, so nested buttons
    // do not multiply their shrink.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Button* b = o->GetComponent<Button>(); b && b->enabled() && b->interactable && b->pressed()) return b;
    return nullptr;
}

// Looks only at direct children, and skips inactive ones, so a slider whose bars are all hidden
// gets the plain bar.
bool HasImageChild(const GameObject& object) {
    for (const auto& child : object.children())
        if (child->activeSelf() && child->GetComponent<Image>()) return true;
    return false;
}

// Where an element is drawn: its layout rectangle, shrunk with the button held under it.
// `scale` gets the extra factor (1 when nothing is held).
Rect DrawnRect(const GameObject& object, float* scale) {
    Rect rect = RectTransform::ScreenRectOf(object);
    *scale = 1.0f;
    if (const Button* held = HeldButtonAbove(object)) {
        // Scaling about the button's centre, not the element's own, keeps label and background
        // together. With the centre at (200, 100), a label at (150, 80) of size 100 x 40 moves to
        // (153.5, 81.4) and becomes 93 x 37.2.
        const glm::vec2 centre = RectTransform::ScreenRectOf(held->gameObject()).centre();
        rect.min = centre + (rect.min - centre) * kPressedScale;
        rect.size *= kPressedScale;
        *scale = kPressedScale;
    }
    return rect;
}

}  // namespace

// Keeps references only, so the cache, batch and font must outlive the renderer.
UiRenderer::UiRenderer(TextureCache& textures, QuadBatch& batch, const FontAtlas& font)
    : textures_(textures), batch_(batch), font_(font) {}

void UiRenderer::Begin(glm::ivec2 screenSize) {
    // Without a depth test, whatever is drawn later covers what came before, which is how canvas
    // order is kept.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel, with (0, 0) at the bottom left and y upwards.
    batch_.Begin(
        glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f, static_cast<float>(screenSize.y), -1.0f, 1.0f));
}

void UiRenderer::End() {
    // Whatever is still in the batch has to be drawn before blending goes off, or soft edges and
    // faded colours would turn solid.
    batch_.Flush();
    glDisable(GL_BLEND);
}

// Each cast trusts `kind`: an element whose component is of another type would be undefined
// behaviour.
void UiRenderer::DrawCanvases(const FrameScene& scene) {
    for (const FrameScene::UiElement& e : scene.ui) {
        switch (e.kind) {
            case FrameScene::UiElement::Kind::SliderTrack:
                DrawSliderTrack(static_cast<const Slider&>(*e.component));
                break;
            case FrameScene::UiElement::Kind::Image:
                DrawImage(static_cast<const Image&>(*e.component));
                break;
            case FrameScene::UiElement::Kind::Text: {
                const auto& text = static_cast<const Text&>(*e.component);
                float pressed = 1.0f;
                const Rect box = DrawnRect(text.gameObject(), &pressed);
                // Font sizes are canvas units: they grow with the canvas scaler and local scales.
                const float size =
                    static_cast<float>(text.fontSize) * RectTransform::PixelsPerUnitOf(text.gameObject()).y * pressed;
                // The size carries the same pressed factor as the box, so a label shrinks with its
                // button instead of being refitted or cut.
                DrawText(text.shown(), box, size, text.color, text.alignment, text.outlineColor, text.outlineWidth);
                break;
            }
        }
    }
}

void UiRenderer::FillRect(const Rect& rect, const glm::vec4& color) {
    // The white texture leaves the colour as it is, so plain fills go through the same batch as
    // images.
    batch_.Rect(rect.min, rect.max(), {0, 0}, {1, 1}, color, textures_.white());
}

void UiRenderer::DrawSliderTrack(const Slider& slider) {
    float pressed = 1.0f;
    const Rect rect = DrawnRect(slider.gameObject(), &pressed);
    FillRect(rect, kSliderTrack);
    // Without bars of its own the slider shows a plain one.
    if (!HasImageChild(slider.gameObject())) {
        Rect fill = rect;
        // A track 300 pixels wide at a normalized value of 0.25 gets a bar 75 pixels wide.
        fill.size.x *= slider.normalizedValue();
        FillRect(fill, kSliderDefaultFill);
    }
}

void UiRenderer::DrawImage(const Image& image) {
    float pressed = 1.0f;
    const Rect rect = DrawnRect(image.gameObject(), &pressed);
    // Also protects the later steps, which divide by the rectangle's size.
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    glm::vec4 color = image.color;
    if (const Button* button = ButtonShowing(image)) {
        // Tested before pressed(), so a button that cannot be used never shows the pressed look.
        // White becomes 0.78 grey at half its alpha.
        if (!button->interactable) {
            color = glm::vec4(glm::vec3(color) * kDisabledShade, color.a * kDisabledAlpha);
        } else if (button->pressed()) {
            color = glm::vec4(glm::vec3(color) * kPressedShade, color.a);
        }
    }
    if (color.a <= 0.0f) return;
    unsigned texture = textures_.white();
    // A drawn picture takes precedence over pixels, and a sprite with neither is a plain coloured
    // shape.
    if (image.sprite.render) {
        texture = textures_.Get(image.sprite.render);
        if (texture == 0) return;  // no portrait drawn yet
    } else if (image.sprite.pixels) {
        texture = textures_.Get(image.sprite.pixels);
    }

    float amount = image.type == Image::Type::Filled ? image.fillAmount() : 1.0f;
    bool radial = image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360;
    // Comes before the image's own type, so a slider's bar ignores fill and slicing settings.
    if (const Slider* slider = SliderOwning(image)) {
        // A slider's bars show its value from the left.
        Rect bar = rect;
        bar.size.x *= slider->normalizedValue();
        if (bar.size.x <= 0.0f) return;
        // The texture is cropped by the same share as the bar, so the picture is uncovered rather
        // than squeezed as the value changes.
        batch_.Rect(bar.min, bar.max(), {0, 0}, {slider->normalizedValue(), 1}, color, texture);
        return;
    }
    if (image.type == Image::Type::Sliced) {
        // The borders take the pressed factor too, to stay in proportion to the shrunk rectangle.
        DrawSliced(rect, image.sprite, RectTransform::PixelsPerUnitOf(image.gameObject()) * pressed, color, texture);
    } else if (amount >= 1.0f || image.type == Image::Type::Simple) {
        // A Filled image at a full amount also ends here, whatever its fill method; at 0 nothing
        // is drawn at all.
        batch_.Rect(rect.min, rect.max(), {0, 0}, {1, 1}, color, texture);
    } else if (amount > 0.0f) {
        if (radial)
            DrawRadial(rect, image, amount, texture, color);
        else
            DrawFilled(rect, image, amount, texture, color);
    }
}

// Cuts the sprite into a 3 x 3 grid whose corners keep their size while the edges and the middle
// stretch. The border holds left, bottom, right and top in texels.
void UiRenderer::DrawSliced(const Rect& rect, const Sprite& sprite, glm::vec2 pixelsPerUnit, const glm::vec4& color,
                            unsigned texture) {
    // Without pixels there is no texel size to turn borders into texture coordinates, so the whole
    // texture is stretched.
    if (!sprite.pixels || sprite.pixels->width <= 0 || sprite.pixels->height <= 0) {
        batch_.Rect(rect.min, rect.max(), {0, 0}, {1, 1}, color, texture);
        return;
    }
    const glm::vec2 texels(static_cast<float>(sprite.pixels->width), static_cast<float>(sprite.pixels->height));
    // The lower limit avoids a division by zero.
    const float perUnit = std::max(sprite.pixelsPerUnit, 1e-3f);
    // Borders on screen, shrunk together when the rectangle is smaller than both of them.
    glm::vec2 low = glm::vec2(sprite.border.x, sprite.border.y) / perUnit * pixelsPerUnit;
    glm::vec2 high = glm::vec2(sprite.border.z, sprite.border.w) / perUnit * pixelsPerUnit;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 20 and 40 on a side of 30 are scaled by 30 / 60 to 10 and 20, so the inner
        // lines meet instead of crossing.
        const float both = low[axis] + high[axis];
        if (both > rect.size[axis] && both > 0.0f) {
            low[axis] *= rect.size[axis] / both;
            high[axis] *= rect.size[axis] / both;
        }
    }
    const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.max().x - high.x, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.max().y - high.y, rect.max().y};
    // These stay tied to the sprite even when the borders were shrunk on screen. A left border of
    // 16 on a texture 64 wide ends at u = 0.25.
    const float us[4] = {0.0f, sprite.border.x / texels.x, 1.0f - sprite.border.z / texels.x, 1.0f};
    const float vs[4] = {0.0f, sprite.border.y / texels.y, 1.0f - sprite.border.w / texels.y, 1.0f};
    // Cells without width or height are skipped, such as the middle column once the borders meet.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                batch_.Rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color,
                            texture);
}

// Shows part of the image and crops the texture to match. With a horizontal fill of 0.3, origin 0
// keeps u from 0 to 0.3, and any other origin keeps 0.7 to 1.
void UiRenderer::DrawFilled(const Rect& rect, const Image& image, float amount, unsigned texture,
                            const glm::vec4& color) {
    glm::vec2 uvMin(0.0f), uvMax(1.0f);
    const int axis = image.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
    if (image.fillOrigin == 0)
        uvMax[axis] = amount;
    else
        uvMin[axis] = 1.0f - amount;
    const glm::vec2 min = rect.min + rect.size * uvMin;
    const glm::vec2 max = rect.min + rect.size * uvMax;
    batch_.Rect(min, max, uvMin, uvMax, color, texture);
}

// Draws a fan of triangles from the centre to points on the rectangle's edge. The caller passes an
// amount between 0 and 1, both excluded, and a rectangle with a real area.
void UiRenderer::DrawRadial(const Rect& rect, const Image& image, float amount, unsigned texture,
                            const glm::vec4& color) {
    // Angles measured clockwise from straight down, like a clock hand starting at the origin edge.
    // Origins 0 bottom, 1 right, 2 top, 3 left, as turns clockwise from the bottom.
    constexpr float kOriginTurns[4] = {0.0f, 0.75f, 0.5f, 0.25f};
    // An origin outside 0 to 3 is clamped so it cannot read past the table.
    const float startTurn = kOriginTurns[std::clamp(image.fillOrigin, 0, 3)];
    const float direction = image.fillClockwise ? 1.0f : -1.0f;
    const glm::vec2 centre = rect.centre();
    const glm::vec2 half = rect.size * 0.5f;
    auto edgePoint = [&](float turn) {
        const float angle = turn * 2.0f * std::numbers::pi_v<float>;
        // Clockwise on screen from the bottom: down, left, up, right.
        const glm::vec2 dir(-std::sin(angle), -std::cos(angle));
        // Stretches the direction until it meets the nearer side. With half sizes (100, 50), (0.6,
        // 0.8) gives max(0.006, 0.016), so a scale of 62.5 and the point (37.5, 50) on the top
        // edge.
        const float scale = 1.0f / std::max(std::abs(dir.x) / half.x, std::abs(dir.y) / half.y);
        return centre + dir * scale;
    };
    // The texture coordinate follows from the position, so the picture stays still while the fan
    // sweeps over it.
    auto vertex = [&](glm::vec2 p) { return QuadBatch::Vertex{glm::vec3(p, 0.0f), (p - rect.min) / rect.size, color}; };
    // The pieces keep about the same angle at any amount: a quarter takes 12 triangles and a tiny
    // sliver still takes one.
    const int segments = std::max(1, static_cast<int>(std::ceil(kRadialSegments * amount)));
    glm::vec2 previous = edgePoint(startTurn);
    for (int i = 1; i <= segments; ++i) {
        const float turn = startTurn + direction * amount * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec2 next = edgePoint(turn);
        batch_.Triangle(vertex(centre), vertex(previous), vertex(next), texture);
        previous = next;
    }
}

void UiRenderer::DrawText(std::string_view text, const Rect& box, float fontSize, const glm::vec4& color,
                          TextAnchor alignment, const glm::vec4& outline, float outlineWidth) {
    if (!font_.loaded() || text.empty() || fontSize <= 0.0f || color.a <= 0.0f) return;
    const FontAtlas::Fitted fitted = font_.Fit(text, fontSize, box.size);
    const std::vector<std::string>& lines = fitted.lines;
    // From here on every measure must use the fitted size, or the lines would be spaced for
    // letters of another size.
    fontSize = fitted.pixelSize;
    const float lineHeight = font_.LineHeight(fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The anchor counts along rows of three from the upper left: 5 gives column 2 and row 1,
    // right-aligned at middle height.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // y points up, so lines run down from `top`. In a box from 0 to 100, a block 40 high starts at
    // 100, 70 or 40.
    const float top = row == 0 ? box.max().y : row == 1 ? box.centre().y + blockHeight * 0.5f : box.min.y + blockHeight;
    // Light text gets a soft drop shadow so it reads over a busy 3D view, unless it has a rim.
    const bool rim = outline.a > 0.0f;
    // White sums to 3 and gets the shadow; mid grey at 1.5 does not.
    const bool shadow = !rim && color.r + color.g + color.b > 2.0f;
    // The width is a share of the font size but at least a pixel: 0.05 gives 2 pixels at size 40,
    // and 1 instead of 0.5 at size 10.
    const float rimWidth = std::max(1.0f, outlineWidth * fontSize);
    const float shadowOffset = std::max(1.0f, fontSize * 0.06f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = font_.Width(lines[i], fontSize);
        const float x = column == 0 ? box.min.x : column == 1 ? box.centre().x - width * 0.5f : box.max().x - width;
        // Half of what the line height has beyond ascent minus descent goes above the letters,
        // which centres them in their line.
        const float baseline = top - font_.Ascent(fontSize) - lineHeight * static_cast<float>(i) +
                               (lineHeight - (font_.Ascent(fontSize) - font_.Descent(fontSize))) * -0.5f;
        auto emit = [&](glm::vec2 offset, const glm::vec4& tint) {
            // Each copy lands on whole pixels, which keeps the glyphs from blurring between two.
            font_.Line(
                lines[i], {std::round(x + offset.x), std::round(baseline + offset.y)}, fontSize,
                [&](const FontAtlas::Glyph& g) { batch_.Rect(g.min, g.max, g.uvMin, g.uvMax, tint, font_.texture()); });
        };
        if (shadow) emit({shadowOffset, -shadowOffset}, {0.0f, 0.0f, 0.0f, color.a * 0.45f});
        if (rim) {
            // The letters shifted eight ways (and once lower, for depth) in the rim's colour.
            const glm::vec4 tint{glm::vec3(outline), outline.a * color.a};
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) emit(glm::vec2(float(dx), float(dy)) * rimWidth, tint);
            emit({0.0f, -rimWidth * 1.8f}, tint);
        }
        // Last, so the letters cover the shadow or rim beneath them.
        emit({0.0f, 0.0f}, color);
    }
}

}  // namespace engine
