#include "platform/render/texture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/missing.h"
#include "platform/render/gl.h"
#include "platform/render/gpu.h"
#include "platform/render/surface_pixels.h"

namespace platform::render {
namespace {

// Transparent gap between pictures; the pixels next to each edge repeat into it so that filtering at a
// picture's edge never picks up its neighbour.
constexpr int kPadding = 2;
constexpr int kLargestPacked = 1024;
constexpr int kWhiteBlock = 4;

bool readFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A PNG's size from its header (the first chunk), without decoding it; false for anything else.
bool pngSize(std::string_view bytes, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        return false;
    auto u32 = [&](size_t at) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
    };
    const uint32_t w = u32(16), h = u32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = int(w);
    height = int(h);
    return true;
}

// Copies straight-alpha pixels into a page premultiplied, repeating the edge pixels into the padding round
// them so that filtering at a picture's edge never picks up its neighbour.
void copyPadded(uint8_t* page, int pageWidth, int x0, int y0, const uint8_t* rgba, int w, int h, int padding) {
    for (int y = -padding; y < h + padding; ++y) {
        int sy = std::clamp(y, 0, h - 1);
        for (int x = -padding; x < w + padding; ++x) {
            int sx = std::clamp(x, 0, w - 1);
            const uint8_t* s = rgba + (size_t(sy) * w + sx) * 4;
            uint8_t* d = page + (size_t(y0 + y) * pageWidth + (x0 + x)) * 4;
            unsigned a = s[3];
            d[0] = uint8_t((s[0] * a + 127) / 255);
            d[1] = uint8_t((s[1] * a + 127) / 255);
            d[2] = uint8_t((s[2] * a + 127) / 255);
            d[3] = uint8_t(a);
        }
    }
}

// Zeroed pixels from calloc: a page this large comes from the system already zero, so a fresh page costs
// neither the time to clear it nor resident memory for the parts no picture has reached.
struct ZeroedPixels {
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t, Free> bytes;

    void allocate(size_t size) {
        bytes.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
        if (!bytes) throw std::bad_alloc();
    }
    uint8_t* data() { return bytes.get(); }
    const uint8_t* data() const { return bytes.get(); }
};

}  // namespace

struct TextureCache::Page {
    int width = 0, height = 0;
    ZeroedPixels rgba;  // premultiplied
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
    bool dirty = true;
    glm::ivec4 changed{0};  // x0, y0, x1, y1 written since the last upload
    glm::vec2 whiteUv{-1};

    void touch(int x0, int y0, int x1, int y1) {
        changed = dirty ? glm::ivec4(std::min(changed.x, x0), std::min(changed.y, y0), std::max(changed.z, x1),
                                     std::max(changed.w, y1))
                        : glm::ivec4(x0, y0, x1, y1);
        dirty = true;
    }
    std::unique_ptr<GpuTexture> gpu;

    /// A PNG placed but not decoded yet: its room is kept (transparent) until the page is first drawn.
    struct Waiting {
        std::string name;
        std::string bytes;
        int x0 = 0, y0 = 0, width = 0, height = 0;
    };
    std::vector<Waiting> waiting;

    bool fits(int w, int h) const {
        if (cursorX + w <= width && cursorY + h <= height) return true;
        return cursorY + shelfHeight + h <= height && w <= width;
    }
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

bool TextureCache::loadPng(const std::string& name, const std::string& file, float scale) {
    std::string bytes;
    if (!readFile(file, bytes)) {
        reportMissing("picture " + file);
        return false;
    }
    return loadImageData(name, bytes, scale);
}

bool TextureCache::loadSvg(const std::string& name, const std::string& file, float scale) {
    std::string text;
    if (!readFile(file, text)) {
        reportMissing("picture " + file);
        return false;
    }
    return loadSvgData(name, text, scale);
}

bool TextureCache::loadImageData(const std::string& name, std::string_view bytes, float scale) {
    SurfacePixels p = takeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
    if (p.width == 0) {
        reportMissing("picture " + name);
        return false;
    }
    return addPixels(name, p.width, p.height, p.rgba.data(), scale);
}

bool TextureCache::loadImageDataOnDraw(const std::string& name, std::string bytes, float scale) {
    int w = 0, h = 0;
    if (!pngSize(bytes, w, h)) return loadImageData(name, bytes, scale);
    if (!place(name, w, h, nullptr, scale > 0 ? scale : 1)) return false;
    pages_[size_t(pictures_.at(name).page)]->waiting.back().bytes = std::move(bytes);
    return true;
}

void TextureCache::decodeWaiting(Page& page) {
    for (Page::Waiting& w : page.waiting) {
        SurfacePixels p = takeSurface(IMG_Load_RW(SDL_RWFromConstMem(w.bytes.data(), int(w.bytes.size())), 1));
        // Pixels that do not match the header they were placed by stay out: the room stays transparent.
        if (p.width != w.width || p.height != w.height) {
            reportMissing("picture " + w.name);
            continue;
        }
        copyPadded(page.rgba.data(), page.width, w.x0, w.y0, p.rgba.data(), w.width, w.height, kPadding);
        page.touch(w.x0 - kPadding, w.y0 - kPadding, w.x0 + w.width + kPadding, w.y0 + w.height + kPadding);
    }
    page.waiting.clear();
}

bool TextureCache::loadSvgData(const std::string& name, std::string_view svg, float scale) {
    // The first pass learns the drawing's own size, the second rasterises it at the asked scale.
    SurfacePixels natural = takeSurface(IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), 0, 0));
    if (natural.width == 0) {
        reportMissing("picture " + name);
        return false;
    }
    int w = std::max(1, int(std::lround(natural.width * scale)));
    int h = std::max(1, int(std::lround(natural.height * scale)));
    SurfacePixels sized = takeSurface(IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), w, h));
    if (sized.width == 0) {
        reportMissing("picture " + name);
        return false;
    }
    return addPixels(name, sized.width, sized.height, sized.rgba.data(),
                     float(sized.width) / float(std::max(natural.width, 1)));
}

bool TextureCache::addPixels(const std::string& name, int width, int height, const uint8_t* rgba, float scale) {
    if (width <= 0 || height <= 0 || !rgba) {
        reportMissing("picture " + name);
        return false;
    }
    return place(name, width, height, rgba, scale > 0 ? scale : 1);
}

bool TextureCache::place(const std::string& name, int w, int h, const uint8_t* rgba, float scale) {
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    Page* page = nullptr;
    int pageIndex = -1;
    if (w > kLargestPacked || h > kLargestPacked) {
        auto own = std::make_unique<Page>();
        own->width = pw;
        own->height = ph;
        own->rgba.allocate(size_t(pw) * ph * 4);
        own->changed = {0, 0, pw, ph};
        pages_.push_back(std::move(own));
    } else {
        for (size_t i = 0; i < pages_.size(); ++i)
            if (pages_[i]->width == kPageSize && pages_[i]->fits(pw, ph)) {
                pageIndex = int(i);
                break;
            }
        if (pageIndex < 0) {
            auto fresh = std::make_unique<Page>();
            fresh->width = fresh->height = kPageSize;
            fresh->rgba.allocate(size_t(kPageSize) * kPageSize * 4);
            fresh->changed = {0, 0, kPageSize, kPageSize};
            // A white corner, so solid shapes draw from the same page as the pictures round them.
            for (int y = 0; y < kWhiteBlock; ++y)
                std::fill_n(fresh->rgba.data() + size_t(y) * kPageSize * 4, kWhiteBlock * 4, uint8_t(255));
            fresh->whiteUv = glm::vec2(kWhiteBlock * 0.5f / kPageSize);
            fresh->cursorX = kWhiteBlock;
            fresh->shelfHeight = kWhiteBlock;
            pages_.push_back(std::move(fresh));
        }
    }
    if (pageIndex < 0) pageIndex = int(pages_.size()) - 1;
    page = pages_[size_t(pageIndex)].get();

    if (page->cursorX + pw > page->width) {
        page->cursorX = 0;
        page->cursorY += page->shelfHeight;
        page->shelfHeight = 0;
    }
    const int x0 = page->cursorX + kPadding, y0 = page->cursorY + kPadding;
    page->cursorX += pw;
    page->shelfHeight = std::max(page->shelfHeight, ph);

    if (rgba) {
        copyPadded(page->rgba.data(), page->width, x0, y0, rgba, w, h, kPadding);
        page->touch(x0 - kPadding, y0 - kPadding, x0 + w + kPadding, y0 + h + kPadding);
    } else {
        page->waiting.push_back({name, {}, x0, y0, w, h});
    }

    Picture pic;
    pic.page = pageIndex;
    pic.pixels = {x0, y0, w, h};
    pic.uv = {float(x0) / page->width, float(y0) / page->height, float(x0 + w) / page->width,
              float(y0 + h) / page->height};
    pic.scale = scale;
    pictures_[name] = pic;
    return true;
}

bool TextureCache::addRegion(const std::string& name, const std::string& picture, glm::ivec4 rect) {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) {
        reportMissing("picture " + picture);
        return false;
    }
    const Picture& parent = it->second;
    if (rect.x < 0 || rect.y < 0 || rect.z <= 0 || rect.w <= 0 || rect.x + rect.z > parent.pixels.z ||
        rect.y + rect.w > parent.pixels.w) {
        reportMissing("picture region " + name + " outside " + picture);
        return false;
    }
    const Page& page = *pages_[size_t(parent.page)];
    Picture pic = parent;
    pic.pixels = {parent.pixels.x + rect.x, parent.pixels.y + rect.y, rect.z, rect.w};
    pic.uv = {float(pic.pixels.x) / page.width, float(pic.pixels.y) / page.height,
              float(pic.pixels.x + rect.z) / page.width, float(pic.pixels.y + rect.w) / page.height};
    pictures_[name] = pic;
    return true;
}

const Picture* TextureCache::find(const std::string& name) const {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return &it->second;
    reportMissing("picture " + name);
    return nullptr;
}

const GpuTexture& TextureCache::pageTexture(int index) {
    Page& page = *pages_.at(size_t(index));
    if (!page.waiting.empty()) decodeWaiting(page);
    if (!page.gpu) {
        page.gpu = std::make_unique<GpuTexture>();
        page.gpu->create(page.width, page.height, page.rgba.data());
        page.dirty = false;
    } else if (page.dirty) {
        // Only the rows written since the last upload go again (a glyph or two, not the whole page).
        const glm::ivec4& r = page.changed;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, page.width);
        page.gpu->update(r.x, r.y, r.z - r.x, r.w - r.y, page.rgba.data() + (size_t(r.y) * page.width + r.x) * 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        page.dirty = false;
    }
    return *page.gpu;
}

glm::vec2 TextureCache::whiteUv(int page) const { return pages_.at(size_t(page))->whiteUv; }

void TextureCache::releaseGpu() {
    for (auto& p : pages_) p->gpu.reset();
}

}  // namespace platform::render
