/*
 * Turns UTF-8 text into glyph positions in one greedy pass. Bytes are decoded to code points, each
 * is looked up in the shared FontLibrary for face and advance, and glyphs gather in a pending line
 * until a newline, an overflow or the end of the text flushes it. Horizontal positions are set as
 * glyphs arrive, vertical ones only at the flush. Measuring runs the same layout and keeps just
 * its totals.
 */
#include "platform/render/text_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/missing.h"
#include "platform/render/font_library.h"

namespace platform::render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isZeroWidth(char32_t cp) {
    // Variation selectors, joiners and the zero-width space shape emoji and words but draw nothing here.
    return cp == U'\r' || cp == 0xFE0E || cp == 0xFE0F || (cp >= 0x200B && cp <= 0x200D) || cp == 0xFEFF;
}

// U+00A0 is not listed, so a no-break space offers no place to wrap and is not trimmed at line
// ends.
bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// Chinese, Japanese and emoji may break between any two characters.
bool breaksAnywhere(char32_t cp) { return cp >= 0x2E80; }

}  // namespace

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up cannot start a sequence and
        // give -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // A broken sequence becomes one replacement for the bytes read so far.
        int read = 1;
        // Stops in front of a byte that is not a continuation, leaving it to be decoded afresh: C3
        // 41 gives U+FFFD, then 'A'.
        for (; read <= extra && i + size_t(read) < s.size(); ++read) {
            auto c = static_cast<unsigned char>(s[i + size_t(read)]);
            if ((c >> 6) != 0x2) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Besides cut-off sequences this rejects overlong forms, surrogates and values past
        // U+10FFFF. C0 80 decodes to 0, below the 0x80 minimum for two bytes.
        if (read <= extra || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            i += size_t(read);
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TextLayout layoutText(const std::string& utf8, const TextStyle& style) {
    auto& fonts = FontLibrary::instance();
    TextLayout out;
    out.pixelSize = std::max(1, int(std::lround(style.size)));
    out.lineHeight = style.size * style.lineSpacing;
    const float fontBox = fonts.fontHeight(out.pixelSize);
    const float outline = std::max(0.0f, style.outline);
    const float wrap = style.wrapWidth > 0 ? style.wrapWidth : 0;

    struct Pending {
        PlacedGlyph glyph;
        float advance;
        bool space;
    };
    std::vector<Pending> line;
    int lineIndex = 0;

    // Flushes the first `count` pending glyphs as one line and rebases the rest to x = 0. An empty
    // line still records a width of 0 and advances lineIndex.
    auto emitLine = [&](size_t count) {
        // Spaces at the end of a wrapped line take no room.
        size_t visible = count;
        while (visible > 0 && line[visible - 1].space) --visible;
        float width = visible > 0 ? line[visible - 1].glyph.x + line[visible - 1].advance : 0;
        float top = outline + float(lineIndex) * out.lineHeight + (out.lineHeight - fontBox) * 0.5f;
        for (size_t k = 0; k < visible; ++k) {
            if (line[k].space) continue;
            PlacedGlyph g = line[k].glyph;
            g.x += outline;
            g.top = top;
            g.line = lineIndex;
            out.glyphs.push_back(g);
        }
        out.lineWidths.push_back(width);
        ++lineIndex;
        line.erase(line.begin(), line.begin() + long(count));
        // What moved to the next line starts at its left edge.
        float shift = line.empty() ? 0 : line.front().glyph.x;
        for (auto& p : line) p.glyph.x -= shift;
        // A wrap that leaves spaces at the start of the next line drops them.
        size_t lead = 0;
        while (lead < line.size() && line[lead].space) ++lead;
        if (lead > 0) {
            line.erase(line.begin(), line.begin() + long(lead));
            float s = line.empty() ? 0 : line.front().glyph.x;
            for (auto& p : line) p.glyph.x -= s;
        }
    };
    auto penX = [&] { return line.empty() ? 0.0f : line.back().glyph.x + line.back().advance; };

    std::u32string text = decodeUtf8(utf8);
    // Empty text has no lines and zero size, whereas a lone newline makes two empty lines.
    if (text.empty()) return out;
    for (char32_t cp : text) {
        if (cp == U'\n') {
            emitLine(line.size());
            continue;
        }
        if (isZeroWidth(cp)) continue;
        if (cp == U'\t') cp = U' ';
        auto g = fonts.glyph(cp, out.pixelSize, style.bold);
        if (!g.found) {
            reportMissing(fmt::format("glyph U+{:04X}", uint32_t(cp)));
            cp = FontLibrary::kStandIn;
        }
        Pending p{{cp, g.face, penX(), 0, 0}, g.advance, isSpace(cp)};
        // Spaces never trigger a wrap, and a glyph wider than the wrap width still gets placed
        // when its line is empty.
        if (wrap > 0 && !p.space && !line.empty() && p.glyph.x + p.advance > wrap) {
            // Break after the last space, or before the last character that may start a line.
            size_t cut = 0;
            // k is the first glyph that would move down. If 'e' overflows after "ab cd", k = 3
            // follows the space: "ab" is emitted and "cd" moves.
            for (size_t k = line.size(); k-- > 1;) {
                if (line[k - 1].space || breaksAnywhere(line[k].glyph.codepoint) ||
                    breaksAnywhere(line[k - 1].glyph.codepoint)) {
                    cut = k;
                    break;
                }
            }
            if (breaksAnywhere(cp) || line.back().space || cut == 0) cut = line.size();
            emitLine(cut);
            // The flush has shifted or emptied the pending line, so the pen position taken earlier
            // is stale.
            p.glyph.x = penX();
        }
        line.push_back(p);
    }
    emitLine(line.size());

    for (float w : out.lineWidths) out.width = std::max(out.width, w);
    out.width += 2 * outline;
    out.height = float(lineIndex) * out.lineHeight + 2 * outline;
    return out;
}

TextMetrics measureText(const std::string& utf8, const TextStyle& style) {
    TextLayout layout = layoutText(utf8, style);
    return {layout.width, layout.height, int(layout.lineWidths.size())};
}

// Characters the layout skips or handles itself count as present, so they must match those treated
// specially in layoutText.
bool hasGlyph(char32_t codepoint) {
    if (isZeroWidth(codepoint) || codepoint == U'\n' || codepoint == U'\t') return true;
    return FontLibrary::instance().has(codepoint);
}

}  // namespace platform::render
