#include "platform/render/texture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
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
// Larger pictures get a page of their own; a shared page holds the largest with its padding.
constexpr int kLargestPacked = TextureCache::kPageHeight - 2 * kPadding;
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

// Copies straight-alpha pixels (rows `pitch` bytes apart) into a page premultiplied, repeating the edge
// pixels into the padding round them so that filtering at a picture's edge never picks up its neighbour.
void copyPadded(uint8_t* page, int pageWidth, int x0, int y0, const uint8_t* rgba, size_t pitch, int w, int h,
                int padding) {
    for (int y = -padding; y < h + padding; ++y) {
        const uint8_t* row = rgba + size_t(std::clamp(y, 0, h - 1)) * pitch;
        for (int x = -padding; x < w + padding; ++x) {
            const uint8_t* s = row + size_t(std::clamp(x, 0, w - 1)) * 4;
            uint8_t* d = page + (size_t(y0 + y) * pageWidth + (x0 + x)) * 4;
            unsigned a = s[3];
            d[0] = uint8_t((s[0] * a + 127) / 255);
            d[1] = uint8_t((s[1] * a + 127) / 255);
            d[2] = uint8_t((s[2] * a + 127) / 255);
            d[3] = uint8_t(a);
        }
    }
}

// A page's pixels while it is being filled, mapped straight from the system: they come zeroed, cost no
// resident memory where no picture has reached, and go back to the system whole once the page is on the GPU
// (a block this size freed through the allocator can stay in the process).
class PagePixels {
public:
    PagePixels() = default;
    ~PagePixels() { reset(); }
    PagePixels(const PagePixels&) = delete;
    PagePixels& operator=(const PagePixels&) = delete;

    void allocate(size_t size) {
        reset();
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        bytes_ = static_cast<uint8_t*>(p);
        size_ = size;
    }
    void reset() {
        if (bytes_) munmap(bytes_, size_);
        bytes_ = nullptr;
        size_ = 0;
    }
    explicit operator bool() const { return bytes_ != nullptr; }
    uint8_t* data() { return bytes_; }
    const uint8_t* data() const { return bytes_; }

private:
    uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

// A decoded picture in RGBA byte order, read in place from the decoder's surface where it already is.
struct Decoded {
    SDL_Surface* surface = nullptr;
    explicit Decoded(std::string_view bytes) {
        SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        if (s) SDL_LockSurface(s);
        surface = s;
    }
    ~Decoded() {
        if (!surface) return;
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
    int width() const { return surface ? surface->w : 0; }
    int height() const { return surface ? surface->h : 0; }
    const uint8_t* pixels() const { return static_cast<const uint8_t*>(surface->pixels); }
    size_t pitch() const { return size_t(surface->pitch); }
};

}  // namespace

// A page keeps its pixels only until they are first uploaded: the GPU holds the page from then on, and what
// is written to it later (a glyph, a picture decoded on draw) waits as a small patch for the next upload.
struct TextureCache::Page {
    int width = 0, height = 0;
    PagePixels rgba;  // premultiplied; present until the page is first uploaded
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
    glm::vec2 whiteUv{-1};
    std::unique_ptr<GpuTexture> gpu;

    /// Premultiplied, padded pixels written after the page went to the GPU.
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    std::vector<Patch> patches;

    /// A PNG placed but not decoded yet: its room is kept (transparent) until the page is first drawn.
    struct Waiting {
        std::string name;
        std::string bytes;
        int x0 = 0, y0 = 0, width = 0, height = 0;
        /// For a rectangle of a large sheet: the sheet's page (whose file holds the pixels) and where the
        /// rectangle starts in it; -1 for a picture of its own file.
        int sheetPage = -1;
        glm::ivec2 from{0};
    };
    std::vector<Waiting> waiting;
    /// A page made for one PNG keeps the file's bytes once decoded, so that its texture can go while the
    /// page is not drawn and be decoded again when it is.
    std::optional<Waiting> source;
    uint64_t lastDrawn = 0;  // the frame that last drew from it

    /// The file of the one sheet a page was made for, while its bytes are kept; null for any other page.
    const Waiting* sheet() const {
        const Waiting* w = source ? &*source : waiting.size() == 1 ? &waiting.front() : nullptr;
        return w && whiteUv.x < 0 && w->sheetPage < 0 && !w->bytes.empty() ? w : nullptr;
    }

    bool fits(int w, int h) const {
        if (cursorX + w <= width && cursorY + h <= height) return true;
        return cursorY + shelfHeight + h <= height && w <= width;
    }

    /// Writes a picture at (x0, y0), its padding round it, into the pixels or, once those are gone, a patch.
    void write(int x0, int y0, const uint8_t* pixels, size_t pitch, int w, int h) {
        if (rgba) {
            copyPadded(rgba.data(), width, x0, y0, pixels, pitch, w, h, kPadding);
            return;
        }
        Patch patch{x0 - kPadding, y0 - kPadding, w + 2 * kPadding, h + 2 * kPadding, {}};
        patch.rgba.resize(size_t(patch.width) * patch.height * 4);
        copyPadded(patch.rgba.data(), patch.width, kPadding, kPadding, pixels, pitch, w, h, kPadding);
        patches.push_back(std::move(patch));
    }
};

struct TextureCache::SheetPixels {
    /// Straight alpha, as the decoder gave them (a block that large is mapped on its own and leaves the
    /// process whole when the sheet is let go); null when the sheet's file does not decode to its size.
    std::unique_ptr<Decoded> decoded;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
};

void TextureCache::trimSheets(size_t more) {
    size_t held = more;
    for (const auto& [page, sheet] : sheets_) held += sheet->bytes;
    while (held > kSheetBytes) {
        auto oldest = sheets_.end();
        for (auto it = sheets_.begin(); it != sheets_.end(); ++it)
            if (it->second->lastUsed != frame_ &&
                (oldest == sheets_.end() || it->second->lastUsed < oldest->second->lastUsed))
                oldest = it;
        if (oldest == sheets_.end()) return;
        held -= oldest->second->bytes;
        sheets_.erase(oldest);
    }
}

const TextureCache::SheetPixels& TextureCache::sheetPixels(int sheetPage, std::string_view bytes, int width,
                                                           int height) {
    if (!sheets_.count(sheetPage)) trimSheets(size_t(width) * size_t(height) * 4);
    auto& kept = sheets_[sheetPage];
    if (!kept) {
        kept = std::make_unique<SheetPixels>();
        auto decoded = std::make_unique<Decoded>(bytes);
        if (decoded->width() == width && decoded->height() == height) {
            kept->bytes = decoded->pitch() * size_t(height);
            kept->decoded = std::move(decoded);
        }
    }
    kept->lastUsed = frame_;
    return *kept;
}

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
    Decoded p(bytes);
    if (p.width() == 0) {
        reportMissing("picture " + name);
        return false;
    }
    return place(name, p.width(), p.height(), p.pixels(), p.pitch(), scale > 0 ? scale : 1);
}

bool TextureCache::loadImageDataOnDraw(const std::string& name, std::string bytes, float scale) {
    int w = 0, h = 0;
    if (!pngSize(bytes, w, h)) return loadImageData(name, bytes, scale);
    if (!place(name, w, h, nullptr, 0, scale > 0 ? scale : 1)) return false;
    pages_[size_t(pictures_.at(name).page)]->waiting.back().bytes = std::move(bytes);
    return true;
}

void TextureCache::decodeWaiting(Page& page) {
    // Rectangles of the same sheet one after another, so that each sheet is decoded once for the page even
    // when the sheets kept cannot all stay.
    std::stable_sort(page.waiting.begin(), page.waiting.end(),
                     [](const Page::Waiting& a, const Page::Waiting& b) { return a.sheetPage < b.sheetPage; });
    for (Page::Waiting& w : page.waiting) {
        if (w.sheetPage >= 0) {
            const Page::Waiting* sheet = pages_[size_t(w.sheetPage)]->sheet();
            const SheetPixels* pixels =
                sheet ? &sheetPixels(w.sheetPage, sheet->bytes, sheet->width, sheet->height) : nullptr;
            if (!pixels || !pixels->decoded) {
                reportMissing("picture " + (sheet ? sheet->name : w.name));
                continue;
            }
            const size_t pitch = pixels->decoded->pitch();
            page.write(w.x0, w.y0, pixels->decoded->pixels() + size_t(w.from.y) * pitch + size_t(w.from.x) * 4, pitch,
                       w.width, w.height);
        } else {
            Decoded p(w.bytes);
            // Pixels that do not match the header they were placed by stay out: the room stays transparent.
            if (p.width() != w.width || p.height() != w.height) {
                reportMissing("picture " + w.name);
                continue;
            }
            page.write(w.x0, w.y0, p.pixels(), p.pitch(), w.width, w.height);
        }
        if (page.whiteUv.x < 0 && page.waiting.size() == 1) page.source = std::move(w);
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
    return place(name, width, height, rgba, size_t(width) * 4, scale > 0 ? scale : 1);
}

bool TextureCache::place(const std::string& name, int w, int h, const uint8_t* rgba, size_t pitch, float scale) {
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    Page* page = nullptr;
    int pageIndex = -1;
    if (w > kLargestPacked || h > kLargestPacked) {
        auto own = std::make_unique<Page>();
        own->width = pw;
        own->height = ph;
        own->rgba.allocate(size_t(pw) * ph * 4);
        pages_.push_back(std::move(own));
    } else {
        for (size_t i = 0; i < pages_.size(); ++i)
            if (pages_[i]->whiteUv.x >= 0 && pages_[i]->fits(pw, ph)) {
                pageIndex = int(i);
                break;
            }
        if (pageIndex < 0) {
            auto fresh = std::make_unique<Page>();
            fresh->width = kPageWidth;
            fresh->height = kPageHeight;
            fresh->rgba.allocate(size_t(kPageWidth) * kPageHeight * 4);
            // A white corner, so solid shapes draw from the same page as the pictures round them.
            for (int y = 0; y < kWhiteBlock; ++y)
                std::fill_n(fresh->rgba.data() + size_t(y) * kPageWidth * 4, kWhiteBlock * 4, uint8_t(255));
            fresh->whiteUv = glm::vec2(kWhiteBlock * 0.5f / kPageWidth, kWhiteBlock * 0.5f / kPageHeight);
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
        page->write(x0, y0, rgba, pitch, w, h);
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
    auto lazy = regions_.find(picture);
    if (it == pictures_.end() && lazy == regions_.end()) {
        reportMissing("picture " + picture);
        return false;
    }
    const glm::ivec2 size = it != pictures_.end() ? glm::ivec2(it->second.pixels.z, it->second.pixels.w)
                                                  : glm::ivec2(lazy->second.rect.z, lazy->second.rect.w);
    if (rect.x < 0 || rect.y < 0 || rect.z <= 0 || rect.w <= 0 || rect.x + rect.z > size.x ||
        rect.y + rect.w > size.y) {
        reportMissing("picture region " + name + " outside " + picture);
        return false;
    }
    if (lazy != regions_.end()) {
        Region inner = lazy->second;
        inner.rect = {inner.rect.x + rect.x, inner.rect.y + rect.y, rect.z, rect.w};
        if (!pictures_.count(name)) regions_[name] = inner;
        return true;
    }
    const Picture& parent = it->second;
    if (pages_[size_t(parent.page)]->sheet()) {
        // One already looked up keeps its place: what was drawn from it stays valid.
        if (!pictures_.count(name)) regions_[name] = {parent.page, rect, parent.scale};
        return true;
    }
    const Page& page = *pages_[size_t(parent.page)];
    Picture pic = parent;
    pic.pixels = {parent.pixels.x + rect.x, parent.pixels.y + rect.y, rect.z, rect.w};
    pic.uv = {float(pic.pixels.x) / page.width, float(pic.pixels.y) / page.height,
              float(pic.pixels.x + rect.z) / page.width, float(pic.pixels.y + rect.w) / page.height};
    regions_.erase(name);
    pictures_[name] = pic;
    return true;
}

const Picture* TextureCache::find(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return &it->second;
    if (auto lazy = regions_.find(name); lazy != regions_.end()) {
        const Region r = lazy->second;
        regions_.erase(lazy);
        if (!place(name, r.rect.z, r.rect.w, nullptr, 0, r.scale)) return nullptr;
        const Picture& placed = pictures_.at(name);
        Page::Waiting& w = pages_[size_t(placed.page)]->waiting.back();
        w.sheetPage = r.sheetPage;
        w.from = {r.rect.x, r.rect.y};
        return &placed;
    }
    reportMissing("picture " + name);
    return nullptr;
}

const GpuTexture& TextureCache::pageTexture(int index) {
    Page& page = *pages_.at(size_t(index));
    page.lastDrawn = frame_;
    // A page dropped while idle decodes again into fresh pixels.
    if (!page.gpu && !page.rgba && !page.waiting.empty()) page.rgba.allocate(size_t(page.width) * page.height * 4);
    if (!page.waiting.empty()) decodeWaiting(page);
    if (!page.gpu) {
        page.gpu = std::make_unique<GpuTexture>();
        page.gpu->create(page.width, page.height, page.rgba ? page.rgba.data() : nullptr);
        page.rgba.reset();
    }
    for (const Page::Patch& patch : page.patches)
        page.gpu->update(patch.x, patch.y, patch.width, patch.height, patch.rgba.data());
    page.patches.clear();
    return *page.gpu;
}

void TextureCache::endFrame() {
    ++frame_;
    for (auto it = sheets_.begin(); it != sheets_.end();)
        it = frame_ - it->second->lastUsed > kSheetFrames ? sheets_.erase(it) : std::next(it);
    trimSheets(0);  // a new frame: none is in use
    for (auto& p : pages_)
        if (p->gpu && p->source && frame_ - p->lastDrawn > kIdleFrames) {
            p->gpu.reset();
            p->waiting.push_back(std::move(*p->source));
            p->source.reset();
        }
}

void TextureCache::dropDecodedSheets() { sheets_.clear(); }

glm::vec2 TextureCache::whiteUv(int page) const { return pages_.at(size_t(page))->whiteUv; }

void TextureCache::releaseGpu() {
    // The pages' pixels live on the GPU alone by now: read each back before its texture goes, so that it
    // uploads again as it was (its waiting patches still apply on top).
    GLuint frame = 0;
    for (auto& p : pages_) {
        if (!p->gpu) continue;
        if (p->source) {
            p->gpu.reset();
            p->waiting.push_back(std::move(*p->source));
            p->source.reset();
            continue;
        }
        if (!frame) glGenFramebuffers(1, &frame);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p->gpu->id(), 0);
        p->rgba.allocate(size_t(p->width) * p->height * 4);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, p->width, p->height, GL_RGBA, GL_UNSIGNED_BYTE, p->rgba.data());
        }
        p->gpu.reset();
    }
    if (frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &frame);
    }
}

}  // namespace platform::render
