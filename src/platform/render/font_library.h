#pragma once
// The game's two fonts (a CJK font for text, a colour emoji font for icons), each opened once for the whole
// process: they are read-only files, the same in every run, and measuring needs no window.

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

/// Pixels of one glyph in RGBA byte order, with where they sit relative to the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    /// Top-left of the bitmap relative to (pen x, top of the font's line box), in drawn pixels.
    float offsetX = 0, offsetY = 0;
    /// Drawn pixels per bitmap pixel (the emoji font has one large bitmap size and is scaled down).
    float scale = 1;
};

class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();

    /// Uses other font files (closes what is open); the defaults are the installed system fonts.
    void setFiles(std::string regular, std::string emoji);

    struct Glyph {
        FontFace face = FontFace::Regular;
        bool found = false;  // false: neither font has it, and `advance` is that of the stand-in mark
        float advance = 0;
    };
    /// Which font draws the code point at this pixel size, and how far it moves the pen.
    Glyph glyph(char32_t codepoint, int pixelSize, bool bold);
    bool has(char32_t codepoint);
    /// Height of the regular font's line box at this size, before line spacing.
    float fontHeight(int pixelSize);

    /// Rasterises one glyph: white for the regular font (the colour is applied when drawing), in its own
    /// colours for emoji. outline > 0 gives the outline ring only, `outline` pixels wide. Empty when the font
    /// or the glyph is missing.
    GlyphBitmap rasterise(char32_t codepoint, FontFace face, int pixelSize, bool bold, int outline);

    /// The character drawn in place of one neither font has.
    static constexpr char32_t kStandIn = U'?';

private:
    FontLibrary();
    /// The regular face set to this size and style; it stays so only until the next call.
    TTF_Font* regular(int pixelSize, bool bold, int outline);
    TTF_Font* emoji();
    float emojiScale(int pixelSize) const;
    void closeAll();

    std::string regularFile_;
    std::string emojiFile_;
    bool ttfReady_ = false;
    TTF_Font* regularFont_ = nullptr;
    std::tuple<int, bool, int> regularSetting_;  // pixel size, bold, outline the face is set to
    TTF_Font* emojiFont_ = nullptr;
    bool emojiTried_ = false;
    bool regularFailed_ = false;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<char32_t, bool> has_;
};

}  // namespace platform::render
