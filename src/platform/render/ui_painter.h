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
    void flush();
    void restoreState();
    void rect(const DrawCommand& c, GLuint texture, glm::vec4 uv, glm::vec2 uvPerPixel);
    void image(const DrawCommand& c, TextureCache& pictures);
    void text(const DrawCommand& c, GlyphCache& glyphs);
    void pushClip(const DrawCommand& c);
    void popClip();
    void applyClip();
    void polygon(const DrawCommand& c, const std::vector<Corner>& fan, glm::vec4 color, glm::vec4 shape);
    void quad(const DrawCommand& c, const Corner (&corners)[4], glm::vec4 color, glm::vec4 shape);
    void cells(const DrawCommand& c, glm::vec4 color, glm::vec4 shape, const std::vector<float>& xs,
               const std::vector<float>& ys, const std::vector<float>& us, const std::vector<float>& vs);
    const TextLayout& layoutFor(const std::string& text, const TextStyle& style);

    GpuProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    GLuint texture_ = 0;
    GLuint white_ = 0;
    glm::ivec2 screen_{0};
    std::vector<glm::ivec4> clips_;  // x, y, width, height from the top left
    FrameStats* stats_ = nullptr;
    std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace platform::render
