#pragma once
// Rasterised glyphs kept in atlas pages, so a text is drawn from the same few textures every frame.

#include <cstdint>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/texture_cache.h"

namespace platform::render {

struct CachedGlyph {
    const Picture* picture = nullptr;  // null for a glyph with no pixels (a space)
    glm::vec2 offset{0};               // from (pen x, top of the line box), drawn pixels
    glm::vec2 size{0};                 // drawn pixels
};

class GlyphCache {
public:
    /// Glyphs go into the pictures' own pages, so a label and the button under it draw as one batch.
    explicit GlyphCache(TextureCache& pages) : pages_(pages) {}
    const CachedGlyph& get(char32_t codepoint, FontFace face, int pixelSize, bool bold, int outline);
    TextureCache& pages() { return pages_; }

private:
    TextureCache& pages_;
    std::unordered_map<uint64_t, CachedGlyph> glyphs_;
};

}  // namespace platform::render
