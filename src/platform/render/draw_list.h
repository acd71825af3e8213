#pragma once
// What the UI hands the renderer each frame: a flat list of 2D primitives in screen pixels (top-left
// origin, y down), drawn in order over the 3D scene. The UI never touches GL; the renderer never knows
// about nodes. Text is measured here too, without a window, so a text node knows its size as soon as its
// text is set.

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::render {

/// A picture in an atlas, by name ("ui://package/picture" or a loader's own key).
struct ImageRef {
    std::string name;
};

enum class FontFace { Regular, Emoji };

struct TextStyle {
    float size = 24;  // pixels
    glm::vec4 color{1, 1, 1, 1};
    float outline = 0;  // outline width in pixels, 0 for none
    glm::vec4 outlineColor{0, 0, 0, 1};
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    float lineSpacing = 1.2f;  // multiple of the size
    float wrapWidth = 0;       // 0: no wrapping
};

struct TextMetrics {
    float width = 0;
    float height = 0;
    int lines = 0;
};

/// Measures plain text (no markup) in the game's font, with emoji falling back to the colour font.
/// Works without a window. Characters the fonts lack are reported as missing glyphs.
TextMetrics measureText(const std::string& utf8, const TextStyle& style);
/// True when the regular font or the emoji font has a glyph for this code point.
bool hasGlyph(char32_t codepoint);

struct DrawCommand {
    enum class Kind {
        Rect,      // a filled rectangle, optionally rounded
        Image,     // a picture, stretched, nine-sliced or radially filled
        Text,      // plain text inside rect
        PushClip,  // clip to rect (intersected with the current clip)
        PopClip,
        Custom,  // a 3D model or particles drawn in UI order through `custom`
    } kind = Kind::Rect;

    glm::vec2 origin{0};  // top-left, screen pixels
    glm::vec2 size{0};
    glm::mat3 transform{1};  // applied about origin: node rotation, scale and skew, in screen space
    glm::vec4 color{1, 1, 1, 1};
    float alpha = 1;
    float cornerRadius = 0;

    ImageRef image;
    glm::vec4 nineSlice{0};  // left, top, right, bottom insets in picture pixels; all 0: stretch
    bool flipX = false, flipY = false;
    enum class Fill { None, Radial360, Horizontal, Vertical } fill = Fill::None;
    float fillAmount = 1;  // 0..1
    bool fillClockwise = true;
    float fillOriginDegrees = 90;  // where a radial fill starts, measured from +x towards +y (down)

    std::string text;
    TextStyle textStyle;

    std::function<void(const DrawCommand&)> custom;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace platform::render
