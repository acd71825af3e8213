// Build step: pictures that stand in the world (the guide's words, the emoji bubbles' faces).
//
//     content/pictures/<path>.svg        ->  "Assets/Game/res/<path>.png", type "svg": the game rasterises
//                                            it when it is first shown, at twice its design size
//     content/pictures/<folder>/words.yaml   one word a name, {word_200: "捡起金币"}  ->
//                                            "Assets/Game/res/<folder>/<name>.png", a PNG of the word in ink
//                                            on a cream pill with an ink rim, drawn with the game's font

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "build_step.h"
#include "platform/render/font_library.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr int kWordPixels = 64;  // twice the design size of 32
constexpr int kPadX = 34, kPadY = 14, kRim = 5;
constexpr uint8_t kInk[3] = {0x4A, 0x2C, 0x17};
constexpr uint8_t kCream[3] = {0xFF, 0xF4, 0xDE};

// Decodes UTF-8 by reading the sequence length from the lead byte. A byte that cannot lead, or a
// sequence that would run past the end, yields U+FFFD and moves on by one byte, so the loop ends
// on any input and an empty text gives an empty result.
std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte, then each following byte adds six. For
        // E6 8D A1 the length is 3, the lead gives 6, the next step 0x18D and the last 0x6361,
        // which is 捡.
        char32_t c = len == 1 ? b : b & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += len;
    }
    return out;
}

struct Canvas {
    int w, h;
    std::vector<uint8_t> rgba;
    Canvas(int width, int height) : w(width), h(height), rgba(static_cast<std::size_t>(width * height * 4), 0) {}
    // Lays colour c over the pixel with coverage a, keeping colour unmultiplied by alpha, hence
    // the division by the combined alpha oa. Half coverage on an empty pixel stores the full
    // colour with alpha 128; on an opaque pixel it stores the mean of both colours with alpha 255.
    // Points off the canvas are dropped, so callers need not clip.
    void blend(int x, int y, const uint8_t* c, float a) {
        if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
        uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
        float da = p[3] / 255.0f, oa = a + da * (1 - a);
        for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(oa > 0 ? (c[i] * a + p[i] * da * (1 - a)) / oa : 0);
        p[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
};

// Coverage of a pill of the canvas' size shrunk by inset, sampled at the pixel's centre.
float pill(const Canvas& c, int x, int y, float inset) {
    float r = c.h / 2.0f - inset;
    // The nearest point on the pill's middle line, which runs between the centres of the two round
    // ends. Measuring the distance from there gives straight sides and round caps with one
    // formula.
    float cx = std::clamp(x + 0.5f, c.h / 2.0f, c.w - c.h / 2.0f), cy = c.h / 2.0f;
    float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    // Coverage falls from 1 to 0 over one pixel across the edge, which smooths it. With height 100
    // and inset 0, pixel (0, 49) lies about 49.5 from its centre point and gets nearly 1; with
    // inset 5 the radius is 45 and it gets 0.
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// Works in two passes over the glyphs: the first adds up the advances, because the canvas must
// have its width before anything is drawn, and gives up at the first missing glyph, before any
// file is written. The second draws at the same size, so the pen stays within the measured width.
bool drawWord(StepContext& step, const std::string& text, const std::string& file, std::string& png) {
    auto& fonts = platform::render::FontLibrary::instance();
    auto cps = codePoints(text);
    float advance = 0;
    for (char32_t cp : cps) {
        auto g = fonts.glyph(cp, kWordPixels, true);
        if (!g.found) return false;
        advance += g.advance;
    }
    int lineH = static_cast<int>(std::ceil(fonts.fontHeight(kWordPixels)));
    Canvas canvas(static_cast<int>(std::ceil(advance)) + 2 * kPadX, lineH + 2 * kPadY);
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x) {
            canvas.blend(x, y, kInk, pill(canvas, x, y, 0));
            // Must follow the ink pill: the cream one is smaller by kRim all round and covers the
            // ink except for that rim.
            canvas.blend(x, y, kCream, pill(canvas, x, y, kRim));
        }
    float pen = kPadX;
    for (char32_t cp : cps) {
        auto g = fonts.glyph(cp, kWordPixels, true);
        auto bitmap = fonts.rasterise(cp, g.face, kWordPixels, true, 0);
        int ox = static_cast<int>(std::lround(pen + bitmap.offsetX)), oy = kPadY + static_cast<int>(bitmap.offsetY);
        // Only the alpha of the glyph bitmap is used, as coverage; the colour is always kInk.
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                canvas.blend(ox + x, oy + y, kInk,
                             bitmap.rgba[static_cast<std::size_t>((y * bitmap.width + x) * 4 + 3)] / 255.0f);
        pen += g.advance;
    }
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order the
    // canvas uses, so whole rows can be copied.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    // Copied row by row because the surface's pitch may be larger than the width times four.
    for (int y = 0; y < canvas.h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    canvas.rgba.data() + static_cast<std::size_t>(y * canvas.w * 4),
                    static_cast<std::size_t>(canvas.w * 4));
    fs::create_directories(step.work);
    fs::path out = step.work / file;
    IMG_SavePNG(s, out.string().c_str());
    SDL_FreeSurface(s);
    std::ifstream in(out, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    png = bytes.str();
    return !png.empty();
}

void buildWords(StepContext& step, const fs::path& folder, const fs::path& file) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        // The parser counts lines from 0, the reports from 1.
        step.report.error(step.shown(file), e.mark.line + 1, e.what());
        return;
    }
    if (!root.IsMap()) {
        step.report.error(step.shown(file), 1, "the words must be a map of name to text");
        return;
    }
    std::string prefix = fs::relative(file.parent_path(), folder).generic_string();
    // A words.yaml directly in the pictures folder has the relative path ".", which must not enter
    // the address.
    if (prefix == ".") prefix.clear();
    for (auto entry : root) {
        auto name = entry.first.as<std::string>();
        int line = entry.first.Mark().line + 1;
        // The scalar test comes first, so a list, a map or a missing value is reported here and
        // never converted to text.
        if (!entry.second.IsScalar() || entry.second.as<std::string>().empty()) {
            step.report.error(step.shown(file), line, "\"" + name + "\" needs a word");
            continue;
        }
        std::string png;
        // The folder goes into the work file's name so that equal names from two folders do not
        // overwrite each other: word_200 in guide is drawn to guide_word_200.png, while its
        // address keeps guide/word_200.png.
        if (!drawWord(step, entry.second.as<std::string>(), (prefix.empty() ? "" : prefix + "_") + name + ".png",
                      png)) {
            step.report.error(step.shown(file), line, "\"" + name + "\" has a character the font lacks");
            continue;
        }
        Asset asset;
        asset.address = "Assets/Game/res/" + (prefix.empty() ? "" : prefix + "/") + name + ".png";
        asset.type = "png";
        asset.bytes = std::move(png);
        asset.source = {step.shown(file), line};
        step.assets.emit(std::move(asset), step.report);
    }
}

void buildPictures(StepContext& step) {
    fs::path folder = step.input / "pictures";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (entry.path().extension() == ".svg" || entry.path().filename() == "words.yaml"))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the order of assets and errors the
    // same from build to build.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        if (path.filename() == "words.yaml") {
            buildWords(step, folder, path);
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string source = text.str();
        // A plain search for the opening and closing tags, not a parse: it catches empty, cut-off
        // or foreign files, but not faults within the drawing.
        if (source.find("<svg") == std::string::npos || source.find("</svg>") == std::string::npos) {
            step.report.error(step.shown(path), 1, "not an SVG picture");
            continue;
        }
        fs::path relative = fs::relative(path, folder);
        // Only the address ends in .png; the bytes stay SVG text, and the asset's type is what
        // tells the two apart.
        relative.replace_extension(".png");
        Asset asset;
        asset.address = "Assets/Game/res/" + relative.generic_string();
        asset.type = "svg";
        asset.bytes = std::move(source);
        asset.source = {step.shown(path), 1};
        step.assets.emit(std::move(asset), step.report);
    }
}

CONTENT_BUILD_STEP(pictures, kOrderMedia, buildPictures)

}  // namespace
}  // namespace content
