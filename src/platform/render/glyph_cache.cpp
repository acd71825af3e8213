/*
 * Keeps one entry per distinct glyph drawing, rasterising it through FontLibrary on first request
 * and placing its pixels in the shared texture pages. Emoji bitmaps are shrunk on the CPU to their
 * drawn size before they are stored, so the entry's size and offset are both in drawn pixels.
 * Later requests return the stored entry without touching the fonts.
 */
#include "platform/render/glyph_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/render/font_library.h"

namespace platform::render {
namespace {

// From the low end: code point (21 bits), size (10), bold (1), emoji face (1), outline (8). The
// masks keep a large size or outline from spilling into the next field.
uint64_t key(char32_t cp, FontFace face, int px, bool bold, int outline) {
    return uint64_t(cp) | (uint64_t(px & 0x3FF) << 21) | (uint64_t(bold) << 31) |
           (uint64_t(face == FontFace::Emoji) << 32) | (uint64_t(outline & 0xFF) << 33);
}

// Area-averaging downscale; the emoji font's only bitmap size is far larger than any text.
std::vector<uint8_t> shrink(const GlyphBitmap& in, int w, int h) {
    std::vector<uint8_t> out(size_t(w) * h * 4);
    const float sx = float(in.width) / w, sy = float(in.height) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each target pixel covers a block of source pixels: going from 10 wide to 4, the
            // blocks are 0-2, 2-5, 5-7 and 7-10, end excluded. The x0 + 1 keeps a block at least
            // one pixel wide, so weight is not zero when dividing.
            int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
            int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
            x1 = std::min(x1, in.width);
            y1 = std::min(y1, in.height);
            float acc[4] = {0, 0, 0, 0};
            float weight = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const uint8_t* p = in.rgba.data() + (size_t(yy) * in.width + xx) * 4;
                    float a = p[3] / 255.0f;
                    // Weighted by alpha, so transparent pixels lend no colour to the edge.
                    for (int c = 0; c < 3; ++c) acc[c] += p[c] * a;
                    acc[3] += a;
                    weight += 1;
                }
            uint8_t* d = out.data() + (size_t(y) * w + x) * 4;
            // Dividing by the summed alpha undoes the weighting: one opaque pixel of 200 and one
            // transparent pixel give colour 200 with alpha 128.
            for (int c = 0; c < 3; ++c) d[c] = acc[3] > 0 ? uint8_t(std::min(255.0f, acc[c] / acc[3])) : 0;
            d[3] = uint8_t(std::min(255.0f, acc[3] / weight * 255.0f + 0.5f));
        }
    return out;
}

}  // namespace

const CachedGlyph& GlyphCache::get(char32_t cp, FontFace face, int px, bool bold, int outline) {
    uint64_t k = key(cp, face, px, bold, outline);
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return it->second;

    CachedGlyph entry;
    GlyphBitmap bitmap = FontLibrary::instance().rasterise(cp, face, px, bold, outline);
    if (bitmap.width > 0 && bitmap.height > 0) {
        // A name no picture can have.
        std::string name = fmt::format("\x01glyph:{:x}", k);
        bool placed = false;
        if (bitmap.scale != 1) {
            int w = std::max(1, int(std::lround(bitmap.width * bitmap.scale)));
            int h = std::max(1, int(std::lround(bitmap.height * bitmap.scale)));
            auto small = shrink(bitmap, w, h);
            placed = pages_.addPixels(name, w, h, small.data());
            entry.size = {w, h};
        } else {
            placed = pages_.addPixels(name, bitmap.width, bitmap.height, bitmap.rgba.data());
            entry.size = {bitmap.width, bitmap.height};
        }
        // If the pages did not take the pixels, picture stays null, and the entry is stored that
        // way and not tried again.
        if (placed) entry.picture = pages_.find(name);
        entry.offset = {bitmap.offsetX, bitmap.offsetY};
    }
    // References to unordered_map elements survive rehashing, so the returned entry stays valid as
    // more glyphs are added.
    return glyphs_.emplace(k, entry).first->second;
}

}  // namespace platform::render
