#pragma once
// Lays plain text out into lines of placed glyphs. Measuring and drawing both use it, so a text node's size
// is exactly what is drawn.

#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform::render {

struct PlacedGlyph {
    char32_t codepoint = 0;  // the stand-in mark for one the fonts lack
    FontFace face = FontFace::Regular;
    float x = 0;    // pen position from the left of its line
    float top = 0;  // top of the font's line box, from the top of the text
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float lineHeight = 0;  // distance between lines
    float width = 0;       // the widest line, plus the outline on both sides
    float height = 0;      // every line's box, plus the outline above and below
    int pixelSize = 0;
};

/// Splits text at line breaks and, when the style has a wrap width, before the word or character that
/// would overflow it (Chinese wraps between any two characters). Reports characters neither font has.
TextLayout layoutText(const std::string& utf8, const TextStyle& style);

/// Decodes UTF-8; a malformed byte becomes U+FFFD, so text from outside never breaks the layout.
std::u32string decodeUtf8(const std::string& utf8);

}  // namespace platform::render
