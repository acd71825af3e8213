/*
 * Finds, measures and rasterises single characters from two font files, taking ordinary characters
 * from the text font and pictographs from the colour emoji font. Fonts open on first use, and
 * coverage and advances are cached until the files change. The text font is one shared face that
 * regular() retunes to the requested size, bold and outline, so a pointer from it holds those
 * settings only until the next call. Without a usable text font, heights and advances are
 * estimated.
 */
#include "platform/render/font_library.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/missing.h"
#include "platform/render/surface_pixels.h"

namespace platform::render {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The colour emoji font holds bitmaps of a single size; this asks for it.
constexpr int kEmojiStrike = 109;
// An emoji is drawn a little smaller than the text's line box, so it sits inside the line like a letter.
constexpr float kEmojiToLineBox = 0.95f;
constexpr int kMaxPixelSize = 512;

// Packs the values into separate bit ranges: a code point needs 21 bits, a size of at most 512
// fits in bits 21 to 30, and bold sits at bit 40. The size must be clamped first, as glyph() does.
uint64_t glyphKey(char32_t cp, int px, bool bold) {
    return uint64_t(cp) | (uint64_t(px) << 21) | (uint64_t(bold ? 1 : 0) << 40);
}

GlyphBitmap toBitmap(SDL_Surface* surface) {
    SurfacePixels pixels = takeSurface(surface);
    GlyphBitmap out;
    out.width = pixels.width;
    out.height = pixels.height;
    out.rgba = std::move(pixels.rgba);
    return out;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : regularFile_(kRegularFile), emojiFile_(kEmojiFile) {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) reportMissing(std::string("font engine: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while the font engine is still running, so this comes before
    // TTF_Quit.
    closeAll();
    if (ttfReady_) TTF_Quit();
}

void FontLibrary::setFiles(std::string regular, std::string emoji) {
    closeAll();
    regularFile_ = std::move(regular);
    emojiFile_ = std::move(emoji);
}

void FontLibrary::closeAll() {
    if (regularFont_) TTF_CloseFont(regularFont_);
    regularFont_ = nullptr;
    if (emojiFont_) TTF_CloseFont(emojiFont_);
    emojiFont_ = nullptr;
    // Resetting both flags lets new files be tried after an earlier failure. The caches go too,
    // since their advances and coverage came from the old fonts.
    emojiTried_ = false;
    regularFailed_ = false;
    glyphs_.clear();
    has_.clear();
}

TTF_Font* FontLibrary::regular(int px, bool bold, int outline) {
    if (!ttfReady_ || regularFailed_) return nullptr;
    px = std::clamp(px, 1, kMaxPixelSize);
    // One face serves every size and style: each face the font engine opens holds its own copy of the
    // font's tables, and a face set to another size draws exactly as one opened at it.
    if (!regularFont_) {
        regularFont_ = TTF_OpenFontIndex(regularFile_.c_str(), px, 0);
        if (!regularFont_) {
            regularFailed_ = true;
            reportMissing("font " + regularFile_);
            return nullptr;
        }
        TTF_SetFontHinting(regularFont_, TTF_HINTING_LIGHT);
        // A newly opened face has no bold and no outline; recording that lets the block below
        // apply just what differs from the request.
        regularSetting_ = std::make_tuple(px, false, 0);
    }
    const auto wanted = std::make_tuple(px, bold, outline);
    if (regularSetting_ != wanted) {
        if (std::get<0>(regularSetting_) != px) TTF_SetFontSize(regularFont_, px);
        if (std::get<1>(regularSetting_) != bold) TTF_SetFontStyle(regularFont_, bold ? TTF_STYLE_BOLD : 0);
        if (std::get<2>(regularSetting_) != outline) TTF_SetFontOutline(regularFont_, outline);
        regularSetting_ = wanted;
    }
    return regularFont_;
}

TTF_Font* FontLibrary::emoji() {
    if (!ttfReady_) return nullptr;
    if (!emojiTried_) {
        // Set before opening, so a file that fails is reported once and not retried until
        // closeAll().
        emojiTried_ = true;
        emojiFont_ = TTF_OpenFont(emojiFile_.c_str(), kEmojiStrike);
        if (!emojiFont_) reportMissing("font " + emojiFile_);
    }
    return emojiFont_;
}

float FontLibrary::fontHeight(int px) {
    if (TTF_Font* f = regular(px, false, 0)) return float(TTF_FontHeight(f));
    return std::round(px * 1.2f);
}

// Scales the emoji bitmap to 95% of the text's line box. With neither font open, size 20 gives a
// line box of 24 and a scale of 24 * 0.95 / 128, about 0.18. The cast is needed because
// fontHeight() may open or retune the shared face.
float FontLibrary::emojiScale(int px) const {
    int strikeHeight = emojiFont_ ? TTF_FontHeight(emojiFont_) : 128;
    return const_cast<FontLibrary*>(this)->fontHeight(px) * kEmojiToLineBox / float(std::max(strikeHeight, 1));
}

bool FontLibrary::has(char32_t cp) {
    if (auto it = has_.find(cp); it != has_.end()) return it->second;
    bool found = false;
    // Coverage does not depend on size, so any size would do here.
    if (TTF_Font* r = regular(24, false, 0)) found = TTF_GlyphIsProvided32(r, cp) != 0;
    if (!found)
        if (TTF_Font* e = emoji()) found = TTF_GlyphIsProvided32(e, cp) != 0;
    has_.emplace(cp, found);
    return found;
}

FontLibrary::Glyph FontLibrary::glyph(char32_t cp, int px, bool bold) {
    px = std::clamp(px, 1, kMaxPixelSize);
    uint64_t key = glyphKey(cp, px, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    TTF_Font* r = regular(px, bold, 0);
    TTF_Font* e = emoji();
    // Pictographs go to the colour font even where the text font has a plain drawing of them.
    bool pictograph = cp >= 0x1F000;
    bool inRegular = r && TTF_GlyphIsProvided32(r, cp);
    bool inEmoji = e && TTF_GlyphIsProvided32(e, cp);
    int advance = 0;
    if (inEmoji && (pictograph || !inRegular)) {
        int minx, maxx, miny, maxy;
        TTF_GlyphMetrics32(e, cp, &minx, &maxx, &miny, &maxy, &advance);
        // emojiScale() sets the shared face back to plain style, so r no longer has the requested
        // bold after this call.
        g = {FontFace::Emoji, true, float(advance) * emojiScale(px)};
    } else if (inRegular) {
        int minx, maxx, miny, maxy;
        TTF_GlyphMetrics32(r, cp, &minx, &maxx, &miny, &maxy, &advance);
        g = {FontFace::Regular, true, float(advance)};
    } else {
        int minx, maxx, miny, maxy;
        if (r && TTF_GlyphMetrics32(r, kStandIn, &minx, &maxx, &miny, &maxy, &advance) == 0)
            g = {FontFace::Regular, false, float(advance)};
        else
            g = {FontFace::Regular, false, std::round(px * 0.55f)};
    }
    glyphs_.emplace(key, g);
    return g;
}

GlyphBitmap FontLibrary::rasterise(char32_t cp, FontFace face, int px, bool bold, int outline) {
    px = std::clamp(px, 1, kMaxPixelSize);
    const SDL_Color white{255, 255, 255, 255};
    if (face == FontFace::Emoji) {
        TTF_Font* e = emoji();
        if (!e || outline > 0) return {};
        GlyphBitmap out = toBitmap(TTF_RenderGlyph32_Blended(e, cp, white));
        out.scale = emojiScale(px);
        // Centres the scaled picture in the line box: a box of 24 and a drawn height of 22 give an
        // offset of 1.
        out.offsetY = (fontHeight(px) - float(out.height) * out.scale) * 0.5f;
        return out;
    }
    int minx = 0, maxx, miny, maxy, advance;
    // The overhang is measured without outline, and before the next call, because both calls
    // return the same face and the second one changes its outline.
    if (TTF_Font* plain = regular(px, bold, 0)) TTF_GlyphMetrics32(plain, cp, &minx, &maxx, &miny, &maxy, &advance);
    TTF_Font* r = regular(px, bold, outline);
    if (!r) return {};
    GlyphBitmap out = toBitmap(TTF_RenderGlyph32_Blended(r, cp, white));
    // The rendered box starts at the pen, or further left when the glyph overhangs it; an outline grows it
    // by its width on every side.
    out.offsetX = float(std::min(minx, 0) - outline);
    out.offsetY = float(-outline);
    return out;
}

}  // namespace platform::render
