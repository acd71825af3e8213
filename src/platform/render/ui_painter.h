#pragma once
// Draws the UI's draw list over the scene: quads batched by texture, rounded corners shaped in the fragment
// shader, nine-slices, fills, text with outline from the glyph cache, clip rectangles as scissors, and the
// custom commands in their place in the order.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/frame_stats.h"
#include "platform/render/gpu.h"
#include "platform/render/text_layout.h"

namespace platform::render {

class TextureCache;
class GlyphCache;

class UiPainter {
public:
    UiPainter() = default;
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Creates the GL objects; needs a current context.
    bool init(std::string& error);
    void draw(const DrawList& list, glm::ivec2 screen, TextureCache& pictures, GlyphCache& glyphs, FrameStats& stats);

private:
    struct Vertex {
        glm::vec2 pos;
        glm::vec2 uv;
        uint8_t color[4];
        glm::vec4 shape;  // half width, half height, corner radius, textured (0 or 1)
        glm::vec2 local;  // from the centre of the shape, in its own pixels
    };
    struct Corner {
        glm::vec2 local;  // from the command's top-left, unrotated pixels
        glm::vec2 uv;
    };

    void begin(glm::ivec2 screen);
    void setTexture(GLuint texture);
    /// Ends the batch being filled (its texture and clip are kept with it).
    void flush();
    /// Uploads what was recorded and draws every batch.
    void submit();
    void restoreState();
    /// Starts a new batch when the shape needs other shading than the batch being filled.
    void useMode(glm::vec4 shape);
    void rect(const DrawCommand& c, GLuint texture, glm::vec4 uv, glm::vec2 insetUv, bool picture);
    void image(const DrawCommand& c, TextureCache& pictures);
    void roundedRect(const DrawCommand& c, glm::vec4 rect, float radius, glm::vec4 color, float textured, glm::vec4 uv);
    void text(const DrawCommand& c, GlyphCache& glyphs);
    void pushClip(const DrawCommand& c);
    void popClip();
    void applyClip(bool clipped, glm::ivec4 rect);
    void polygon(const DrawCommand& c, const std::vector<Corner>& fan, glm::vec4 color, glm::vec4 shape);
    void quad(const DrawCommand& c, const Corner (&corners)[4], glm::vec4 color, glm::vec4 shape);
    void fan(const DrawCommand& c, const Corner* corners, size_t count, glm::vec4 color, glm::vec4 shape);
    void cells(const DrawCommand& c, glm::vec4 color, glm::vec4 shape, const std::vector<float>& xs,
               const std::vector<float>& ys, const std::vector<float>& us, const std::vector<float>& vs);
    const TextLayout& layoutFor(const std::string& text, const TextStyle& style);

    static constexpr int kModes = 4;
    GpuProgram programs_[kModes];  // by mode
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    struct Batch {
        GLuint texture;
        glm::ivec4 clip;
        bool clipped;
        int mode;
        uint32_t first, count;  // in indices_
    };
    std::vector<Batch> batches_;
    uint32_t batchStart_ = 0;
    static constexpr int kTextured = 1, kRounded = 2;
    int mode_ = 0;
    GLuint texture_ = 0;
    int page_ = -1;  // the picture page texture_ is, -1 for none
    GLuint white_ = 0;
    glm::ivec2 screen_{0};
    std::vector<glm::ivec4> clips_;  // x, y, width, height from the top left
    FrameStats* stats_ = nullptr;
    std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace platform::render
