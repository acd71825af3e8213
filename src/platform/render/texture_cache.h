#pragma once
// Pictures by name, packed into shared atlas pages so that a screen draws in few batches. Pictures can be
// loaded before any window exists (the driver builds screens without drawing); pages go to the GPU on the
// first draw that needs them. A PNG can be taken without decoding it: its place in a page is fixed at once from
// the file's header, and its pixels are decoded when that page is first drawn, so a host that never draws never
// pays for them and the pages come out the same either way.
//
// A picture remembers its scale: an SVG rasterised at twice its design size has scale 2, so it keeps its
// design size and stays sharp on a screen twice as dense.

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

class GpuTexture;

struct Picture {
    int page = -1;
    glm::vec4 uv{0};       // u0, v0, u1, v1 in the page
    glm::ivec4 pixels{0};  // x, y, width, height in the page
    float scale = 1;       // picture pixels per design pixel
    glm::vec2 designSize() const { return glm::vec2(pixels.z, pixels.w) / scale; }
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Loads a PNG (or JPEG) file under a name. False, and reported missing once, when it cannot be read.
    bool loadPng(const std::string& name, const std::string& file, float scale = 1);
    /// Rasterises an SVG file at `scale` times its own size.
    bool loadSvg(const std::string& name, const std::string& file, float scale = 2);
    /// The same from bytes already in memory (a bundle's entry); `what` names it in reports.
    bool loadImageData(const std::string& name, std::string_view bytes, float scale = 1);
    bool loadSvgData(const std::string& name, std::string_view svgText, float scale = 2);
    /// As `loadImageData`, but a PNG is only placed now and decoded when its page is first drawn (reported
    /// missing then if its pixels do not decode). Other bytes are decoded at once.
    bool loadImageDataOnDraw(const std::string& name, std::string bytes, float scale = 1);
    /// Adds a picture from RGBA pixels (straight alpha).
    bool addPixels(const std::string& name, int width, int height, const uint8_t* rgba, float scale = 1);
    /// Names a rectangle (x, y, width, height in the picture's pixels) of a picture already loaded: a
    /// frame of a sprite sheet, an icon in a sheet. A rectangle of a sheet too large to share a page (taken
    /// with `loadImageDataOnDraw`) is placed on a shared page of its own the first time it is looked up, so
    /// that only the icons a screen shows reach the GPU, not the whole sheet.
    bool addRegion(const std::string& name, const std::string& picture, glm::ivec4 rect);

    bool has(const std::string& name) const { return pictures_.count(name) > 0 || regions_.count(name) > 0; }
    /// The picture, or null (reported missing once) when nothing of that name was loaded.
    const Picture* find(const std::string& name);
    std::size_t pictureCount() const { return pictures_.size() + regions_.size(); }

    /// The GPU texture of a page, its waiting pictures decoded and uploaded if it changed; needs a current GL
    /// context.
    const GpuTexture& pageTexture(int page);
    /// Where a page holds plain white (a solid shape drawn from that page); (-1, -1) on a page made for one
    /// large picture, which has none.
    glm::vec2 whiteUv(int page) const;
    /// Ends a drawn frame: a page made for one sheet that no frame has drawn from for `kIdleFrames` lets its
    /// texture go, and decodes its sheet again when it is next drawn.
    void endFrame();
    /// Lets every large sheet decoded lately go now (a frame drawn on its own, such as a screenshot, has no
    /// next frame to look more of its icons up).
    void dropDecodedSheets();
    /// Drops every GPU texture (the context is going; needs it current); the pages are read back first, so
    /// the pictures stay and upload again when needed.
    void releaseGpu();

    /// A shared page: wide enough for the widest sheets, and half as tall, since the street's pictures and
    /// glyphs fill about a quarter of a square one (every page is whole on the GPU, used or not).
    static constexpr int kPageWidth = 2048, kPageHeight = 1024;
    /// Half a second: the loading screen's picture leaves with the screen rather than while the street's
    /// first frames take their memory; a screen that opens again on such a picture decodes it once more.
    static constexpr uint64_t kIdleFrames = 30;
    /// How long a large sheet stays decoded after it last gave a rectangle: a screen that is opening looks
    /// its icons up over several frames, and each would otherwise decode the whole sheet again.
    static constexpr uint64_t kSheetFrames = 30;
    /// How many bytes of decoded sheets are kept from one frame to the next at most, those used longest ago
    /// going first (a screen opening over the loading one looks up icons of half a dozen sheets at once, some
    /// 30 MB decoded). Within a frame every sheet it used stays; a sheet larger than this lasts that frame.
    static constexpr size_t kSheetBytes = size_t(8) << 20;

private:
    struct Page;
    struct SheetPixels;
    /// Finds room for a picture and names it; its pixels (rows `pitch` bytes apart) are copied in when `rgba`
    /// is given.
    bool place(const std::string& name, int width, int height, const uint8_t* rgba, size_t pitch, float scale);
    void decodeWaiting(Page& page);
    /// A large sheet's pixels, decoded now or kept from a recent frame.
    const SheetPixels& sheetPixels(int sheetPage, std::string_view bytes, int width, int height);
    /// Lets the decoded sheets used longest ago (none used in this frame) go until those left and `more`
    /// bytes fit in `kSheetBytes`.
    void trimSheets(size_t more);

    std::vector<std::unique_ptr<Page>> pages_;
    std::map<std::string, Picture> pictures_;
    /// Rectangles of large sheets not looked up yet: the sheet's page and the rectangle in the sheet.
    struct Region {
        int sheetPage = -1;
        glm::ivec4 rect{0};
        float scale = 1;
    };
    std::map<std::string, Region> regions_;
    std::map<int, std::unique_ptr<SheetPixels>> sheets_;  // large sheets decoded lately, by page
    uint64_t frame_ = 0;
};

}  // namespace platform::render
