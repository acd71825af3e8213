/*
 * Turns a draw list into GL draws, keeping the list's order. Commands append vertices and indices
 * to shared arrays, and flush() closes a batch when the texture, shader mode or clip is about to
 * change. Nothing recorded is drawn until submit(), which uploads the arrays once and replays the
 * batches. A custom command forces a submit() before it and a restoreState() after it, since it
 * may leave GL in another state. While recording, code that changes texture_, mode_ or clips_ must
 * flush first, or quads already recorded would take on the new value.
 */
#include "platform/render/ui_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/log.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/texture_cache.h"

namespace platform::render {
namespace {

// Positions arrive in screen pixels with y down and leave in clip space with y up: on a 1280 by
// 720 screen (640, 180) becomes (0, 0.5). The attribute locations must agree with those set up in
// init().
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aLocal;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vLocal = aLocal;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Colours are premultiplied throughout. A rounded rectangle is its signed distance, one pixel of soft edge.
// Each kind of batch has its own build of the shader: the software rasteriser runs both sides of a branch,
// so a plain picture would otherwise pay for the corner test and a solid shape for the texture.
constexpr const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vLocal;
out vec4 outColor;
void main() {
    vec4 c = vColor;
#if TEXTURED
    c *= texture(uTexture, vUv);
#endif
#if ROUNDED
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    c *= clamp(0.5 - d, 0.0, 1.0);
#endif
    outColor = c;
}
)";

// Once a frame ends with more layouts than this, draw() empties the whole cache; single entries
// are not evicted.
constexpr size_t kLayoutCacheLimit = 4096;
constexpr float kPi = 3.14159265358979f;

// Clamps the alpha before multiplying, so the result stays within 0 to 1 and fits the byte colours
// of the vertices. For example (1, 0.5, 0, 0.5) with alpha 0.5 gives (0.25, 0.125, 0, 0.25).
glm::vec4 premultiplied(glm::vec4 c, float alpha) {
    float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    return {glm::clamp(glm::vec3(c), 0.0f, 1.0f) * a, a};
}

// The text goes last because it may itself contain the separator. Colours and alignment are left
// out since text() applies them per draw; a new style field that alters the layout must be added
// here, or two styles would share one entry.
std::string layoutKey(const std::string& text, const TextStyle& s) {
    return fmt::format("{}|{}|{}|{}|{}|{}", s.size, s.outline, s.bold, s.lineSpacing, s.wrapWidth, text);
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The part of a command's rectangle (x0, y0, x1, y1, from its top-left) that a bar fill keeps.
glm::vec4 barFill(const DrawCommand& c) {
    const float w = c.size.x, h = c.size.y;
    const float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
    glm::vec4 r(0, 0, w, h);
    if (c.fill == DrawCommand::Fill::Horizontal) {
        // With y down, angles run clockwise on screen and 0 is the right side. remainder() turns
        // 350 into -10, which still counts as right. With w = 200 and amount 0.25, origin 0 keeps
        // x from 150 to 200 and origin 180 keeps 0 to 50.
        bool fromRight = std::fabs(std::remainder(c.fillOriginDegrees, 360.0f)) < 45;
        if (fromRight)
            r.x = w * (1 - amount);
        else
            r.z = w * amount;
    } else if (c.fill == DrawCommand::Fill::Vertical) {
        // 270 is the top: with h = 100 and amount 0.3 it keeps y from 0 to 30, while an origin of
        // 90 keeps 70 to 100.
        bool fromTop = std::fabs(std::remainder(c.fillOriginDegrees - 270.0f, 360.0f)) < 45;
        if (fromTop)
            r.w = h * amount;
        else
            r.y = h * (1 - amount);
    }
    // Without a bar fill this is still the whole rectangle, so cells() can crop by it
    // unconditionally.
    return r;
}

}  // namespace

// The zero tests mean a painter whose init() never ran makes none of these GL calls; after init()
// the context must still be current here.
UiPainter::~UiPainter() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (white_) glDeleteTextures(1, &white_);
}

// Builds one program per mode, the mode's bits becoming the two defines: 0 has neither, 1 samples
// the texture, 2 tests the corners, 3 does both. A failed build returns before the buffers are
// created, with the reason in error.
bool UiPainter::init(std::string& error) {
    for (int mode = 0; mode < kModes; ++mode) {
        // GLSL wants the version line ahead of other code, so it is put in front of the defines
        // here and kFragment carries none of its own.
        std::string defines = std::string("#version 300 es\n#define TEXTURED ") + ((mode & kTextured) ? "1" : "0") +
                              "\n#define ROUNDED " + ((mode & kRounded) ? "1" : "0") + "\n";
        if (!programs_[mode].build(kVertex, defines + kFragment)) {
            error = "UI shader: " + programs_[mode].error();
            return false;
        }
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so binding vao_ later brings ibo_ back with it. It
    // does not remember GL_ARRAY_BUFFER, which is why vbo_ is bound again before an upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, local)));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Sets the GL state the batches count on, at the start of a frame and after each custom command.
// Uniforms belong to a program, so each build is given its own copy; submit() then picks the
// program per batch.
void UiPainter::restoreState() {
    for (auto& p : programs_) {
        p.use();
        glUniform2f(p.uniform("uScreen"), float(screen_.x), float(screen_.y));
        glUniform1i(p.uniform("uTexture"), 0);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source factor is one because colours already carry their alpha; multiplying by it again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    applyClip(!clips_.empty(), clips_.empty() ? glm::ivec4(0) : clips_.back());
}

void UiPainter::begin(glm::ivec2 screen) {
    screen_ = screen;
    clips_.clear();
    texture_ = white_;
    page_ = -1;
    mode_ = 0;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    batchStart_ = 0;
    // Comes last because it reads screen_ and clips_.
    restoreState();
}

void UiPainter::setTexture(GLuint texture) {
    if (texture == texture_) return;
    flush();
    texture_ = texture;
}

// Only records: the pending index range is stored with the texture, clip and mode in force now. An
// empty range adds no batch, so repeated calls cost no draw.
void UiPainter::flush() {
    const auto end = uint32_t(indices_.size());
    if (end == batchStart_) return;
    Batch b{texture_,         clips_.empty() ? glm::ivec4(-1) : clips_.back(), !clips_.empty(), mode_, batchStart_,
            end - batchStart_};
    batches_.push_back(b);
    batchStart_ = end;
}

void UiPainter::submit() {
    flush();
    if (batches_.empty()) return;
    // One upload for everything recorded: refilling a buffer that earlier draws still read would make the
    // driver wait for them.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    // Tracked afresh in each submit, because a custom command may have bound something else in
    // between. Starting from 0 and -1 makes the first batch bind its texture and program.
    GLuint bound = 0;
    int mode = -1;
    for (const Batch& b : batches_) {
        if (b.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = b.texture);
        if (b.mode != mode) programs_[mode = b.mode].use();
        applyClip(b.clipped, b.clip);
        // The last argument is a byte offset into the index buffer: a batch starting at index 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(b.first) * sizeof(uint32_t)));
        stats_->drawCalls += 1;
        stats_->triangles += int64_t(b.count / 3);
    }
    // Indices count from the start of vertices_, so the arrays and batchStart_ must go back to
    // zero together.
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    batchStart_ = 0;
}

void UiPainter::draw(const DrawList& list, glm::ivec2 screen, TextureCache& pictures, GlyphCache& glyphs,
                     FrameStats& stats) {
    // submit() counts through this pointer, so it has to be set before the first command and is
    // dropped at the end of the call.
    stats_ = &stats;
    begin(screen);
    for (const DrawCommand& c : list) {
        switch (c.kind) {
            case DrawCommand::Kind::Rect:
                // A solid shape draws from the white corner of the page in use, joining its batch.
                if (page_ >= 0 && pictures.whiteUv(page_).x >= 0) {
                    // Both uv corners are the same point, so the whole shape samples one spot of
                    // the page.
                    glm::vec2 white = pictures.whiteUv(page_);
                    rect(c, texture_, {white, white}, {0, 0}, false);
                } else {
                    // Passing white_ makes rect() mark the shape untextured. That shader build
                    // never samples, so the batch may keep whatever texture_ is and no
                    // setTexture() is needed.
                    rect(c, white_, {0, 0, 1, 1}, {0, 0}, false);
                }
                break;
            case DrawCommand::Kind::Image:
                image(c, pictures);
                break;
            case DrawCommand::Kind::Text:
                text(c, glyphs);
                break;
            case DrawCommand::Kind::PushClip:
                pushClip(c);
                break;
            case DrawCommand::Kind::PopClip:
                popClip();
                break;
            case DrawCommand::Kind::Custom:
                submit();
                // The scissor may still be that of the last batch submitted, or stale if nothing
                // was pending, so the clip in force at this point of the list is set for the
                // custom drawing.
                applyClip(!clips_.empty(), clips_.empty() ? glm::ivec4(0) : clips_.back());
                if (c.custom) guarded("custom draw command", [&] { c.custom(c); });
                restoreState();
                break;
        }
    }
    submit();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    stats_ = nullptr;
    // Done after the list is finished, since text() works with a reference into layouts_.
    if (layouts_.size() > kLayoutCacheLimit) layouts_.clear();
}

void UiPainter::useMode(glm::vec4 shape) {
    int mode = (shape.w > 0.5f ? kTextured : 0) | (shape.z > 0 ? kRounded : 0);
    if (mode == mode_) return;
    flush();
    mode_ = mode;
}

void UiPainter::quad(const DrawCommand& c, const Corner (&corners)[4], glm::vec4 color, glm::vec4 shape) {
    fan(c, corners, 4, color, shape);
}

void UiPainter::polygon(const DrawCommand& c, const std::vector<Corner>& corners, glm::vec4 color, glm::vec4 shape) {
    if (corners.size() < 3) return;
    fan(c, corners.data(), corners.size(), color, shape);
}

// A convex outline as a fan of triangles from its first corner (a quad is the fan 0-1-2, 0-2-3).
void UiPainter::fan(const DrawCommand& c, const Corner* corners, size_t count, glm::vec4 color, glm::vec4 shape) {
    // Must come before the indices are added, so that a change of mode ends the old batch without
    // this shape.
    useMode(shape);
    auto base = uint32_t(vertices_.size());
    const glm::vec2 half(shape.x, shape.y);
    uint8_t rgba[4];
    for (int k = 0; k < 4; ++k) rgba[k] = uint8_t(std::lround(color[k] * 255.0f));
    for (size_t n = 0; n < count; ++n) {
        const Corner& k = corners[n];
        Vertex v;
        // The 1 lets the 3x3 transform carry a translation; the command's origin is added after
        // it.
        v.pos = c.origin + glm::vec2(c.transform * glm::vec3(k.local, 1.0f));
        v.uv = k.uv;
        std::copy_n(rgba, 4, v.color);
        v.shape = shape;
        v.local = k.local - half;
        vertices_.push_back(v);
    }
    // Gives count - 2 triangles: five corners make 0-1-2, 0-2-3 and 0-3-4, each shifted by base.
    for (uint32_t i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

// Draws a grid of quads whose edges are xs and ys, with us and vs the texture coordinates at those
// edges, so each pair of lists must have equal length. A plain rectangle is a grid of one cell and
// a nine-slice one of three by three.
void UiPainter::cells(const DrawCommand& c, glm::vec4 color, glm::vec4 shape, const std::vector<float>& xs,
                      const std::vector<float>& ys, const std::vector<float>& us, const std::vector<float>& vs) {
    const glm::vec4 kept = barFill(c);
    const float fx0 = kept.x, fy0 = kept.y, fx1 = kept.z, fy1 = kept.w;
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // A bar fill crops cells instead of squeezing them, and u and v follow the crop: a
            // cell from 0 to 100 with u from 0 to 0.5, cut at 25, ends at u = 0.125.
            float x0 = std::max(xs[i], fx0), x1 = std::min(xs[i + 1], fx1);
            float y0 = std::max(ys[j], fy0), y1 = std::min(ys[j + 1], fy1);
            // Drops cells outside the fill, and those of zero size that a missing border leaves.
            if (x1 <= x0 || y1 <= y0) continue;
            auto u = [&](float x) {
                float span = xs[i + 1] - xs[i];
                return lerp(us[i], us[i + 1], span > 0 ? (x - xs[i]) / span : 0);
            };
            auto v = [&](float y) {
                float span = ys[j + 1] - ys[j];
                return lerp(vs[j], vs[j + 1], span > 0 ? (y - ys[j]) / span : 0);
            };
            Corner q[4] = {{{x0, y0}, {u(x0), v(y0)}},
                           {{x1, y0}, {u(x1), v(y0)}},
                           {{x1, y1}, {u(x1), v(y1)}},
                           {{x0, y1}, {u(x0), v(y1)}}};
            quad(c, q, color, shape);
        }
}

// Picks one of three ways to draw: rounded geometry, a radial fan or a grid of cells. The rounded
// way is passed over for nine-sliced pictures and radial fills, and a partial radial fill is taken
// before the nine-slice.
void UiPainter::rect(const DrawCommand& c, GLuint texture, glm::vec4 uv, glm::vec2 insetUv, bool picture) {
    const float w = c.size.x, h = c.size.y;
    if (w <= 0 || h <= 0) return;
    const glm::vec4 color = premultiplied(c.color, c.alpha);
    if (color.a <= 0) return;
    const glm::vec4 shape(w * 0.5f, h * 0.5f, 0, texture == white_ ? 0.0f : 1.0f);
    if (c.fill != DrawCommand::Fill::None && c.fillAmount <= 0) return;

    float u0 = uv.x, v0 = uv.y, u1 = uv.z, v1 = uv.w;
    // Flipping swaps texture coordinates and leaves the geometry alone, so u0 may be greater than
    // u1 from here on.
    if (c.flipX) std::swap(u0, u1);
    if (c.flipY) std::swap(v0, v1);

    const bool nineSliced = picture && c.nineSlice != glm::vec4(0) && texture != white_;
    if (c.cornerRadius >= 0.5f && !nineSliced && c.fill != DrawCommand::Fill::Radial360) {
        // A bar fill keeps its rounded ends: the kept part is itself a rounded rectangle.
        const glm::vec4 kept = barFill(c);
        roundedRect(c, kept, c.cornerRadius, color, shape.w, {u0, v0, u1, v1});
        return;
    }

    if (c.fill == DrawCommand::Fill::Radial360 && c.fillAmount < 1) {
        // A fan from the centre, along the rectangle's edge from the start angle through the sweep.
        const glm::vec2 centre(w * 0.5f, h * 0.5f);
        // A positive sweep is clockwise on screen because y points down; a quarter fill is 90 or
        // -90.
        const float sweep = 360.0f * std::clamp(c.fillAmount, 0.0f, 1.0f) * (c.fillClockwise ? 1.0f : -1.0f);
        auto edge = [&](float degrees) {
            float a = degrees * kPi / 180.0f;
            glm::vec2 d(std::cos(a), std::sin(a));
            // Distance along d to the vertical and to the horizontal sides; the nearer one is
            // where the ray leaves. For 200 by 100 at 45 degrees these are 141.4 and 70.7, so the
            // point is (150, 100) on the bottom edge. The huge value stands for a side the ray
            // runs parallel to.
            float tx = std::fabs(d.x) > 1e-6f ? centre.x / std::fabs(d.x) : 1e9f;
            float ty = std::fabs(d.y) > 1e-6f ? centre.y / std::fabs(d.y) : 1e9f;
            return centre + d * std::min(tx, ty);
        };
        auto corner = [&](glm::vec2 p) { return Corner{p, {lerp(u0, u1, p.x / w), lerp(v0, v1, p.y / h)}}; };
        std::vector<std::pair<float, glm::vec2>> stops;
        const glm::vec2 rectCorners[4] = {{w, h}, {0, h}, {0, 0}, {w, 0}};
        for (glm::vec2 k : rectCorners) {
            float angle = std::atan2(k.y - centre.y, k.x - centre.x) * 180.0f / kPi;
            // Degrees from the start to this corner in the direction of the sweep; adding 720
            // keeps fmod() from going negative for origins between 0 and 360. In a 100 by 100
            // square filled half way clockwise from 270, the top right corner is at 45 and the
            // bottom right at 135, so the outline is centre, (50, 0), (100, 0), (100, 100), (50,
            // 100).
            float rel = std::fmod((angle - c.fillOriginDegrees) * (sweep >= 0 ? 1.0f : -1.0f) + 720.0f, 360.0f);
            if (rel > 0 && rel < std::fabs(sweep)) stops.emplace_back(rel, k);
        }
        std::sort(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // The centre has to be the first corner: a sweep beyond 180 degrees is not convex, but a
        // fan from its centre still covers it.
        std::vector<Corner> fan{corner(centre), corner(edge(c.fillOriginDegrees))};
        for (auto& s : stops) fan.push_back(corner(s.second));
        fan.push_back(corner(edge(c.fillOriginDegrees + sweep)));
        polygon(c, fan, color, shape);
        return;
    }

    std::vector<float> xs{0, w}, ys{0, h}, us{u0, u1}, vs{v0, v1};
    const glm::vec4& n = c.nineSlice;
    if (nineSliced) {
        // Borders keep their size; when the rectangle is smaller than both borders they shrink together.
        float sx = std::min(1.0f, w / std::max(n.x + n.z, 1e-3f));
        // The small floor avoids dividing by zero when both borders are 0. With h = 30 and borders
        // of 20 and 20 the factor is 0.75, so each takes 15 and the middle row vanishes.
        float sy = std::min(1.0f, h / std::max(n.y + n.w, 1e-3f));
        // The sign makes the insets step inwards from u0 and v0 when a flip has reversed them.
        float du = (u1 > u0 ? 1.0f : -1.0f) * insetUv.x, dv = (v1 > v0 ? 1.0f : -1.0f) * insetUv.y;
        xs = {0, n.x * sx, w - n.z * sx, w};
        ys = {0, n.y * sy, h - n.w * sy, h};
        us = {u0, u0 + n.x * du, u1 - n.z * du, u1};
        vs = {v0, v0 + n.y * dv, v1 - n.w * dv, v1};
    }
    cells(c, color, shape, xs, ys, us, vs);
}

void UiPainter::roundedRect(const DrawCommand& c, glm::vec4 r, float radius, glm::vec4 color, float textured,
                            glm::vec4 uv) {
    // Geometry rather than a per-pixel distance: corners are fans, and a one-pixel strip fading to nothing
    // round the outside smooths the edge.
    const float w = r.z - r.x, h = r.w - r.y;
    if (w <= 0 || h <= 0) return;
    // Half the shorter side is the most that fits, so a 100 by 20 bar with radius 30 gets 10 and
    // round ends. A narrow bar fill shrinks its radius the same way.
    radius = std::min(radius, std::min(w, h) * 0.5f);
    const int steps = std::clamp(int(radius / 2), 3, 12);
    const glm::vec4 shape(w * 0.5f, h * 0.5f, 0, textured);
    useMode(shape);
    auto uvAt = [&](glm::vec2 p) {
        // Measured against the command's full size rather than the kept part, so a bar fill
        // uncovers a picture instead of squeezing it: at x = 50 of 200, u is a quarter of the way.
        return glm::vec2(lerp(uv.x, uv.z, c.size.x > 0 ? p.x / c.size.x : 0),
                         lerp(uv.y, uv.w, c.size.y > 0 ? p.y / c.size.y : 0));
    };
    uint8_t inside[4], outside[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) inside[k] = uint8_t(std::lround(color[k] * 255.0f));
    auto vertex = [&](glm::vec2 p, const uint8_t* rgba) {
        Vertex v;
        v.pos = c.origin + glm::vec2(c.transform * glm::vec3(p, 1.0f));
        v.uv = uvAt(p);
        std::copy_n(rgba, 4, v.color);
        v.shape = shape;
        v.local = p;
        vertices_.push_back(v);
        return uint32_t(vertices_.size() - 1);
    };
    // Bottom right, bottom left, top left, top right: the order in which the angle below passes
    // them, a quarter turn each, starting from the right and going clockwise.
    const glm::vec2 centres[4] = {{r.z - radius, r.w - radius},
                                  {r.x + radius, r.w - radius},
                                  {r.x + radius, r.y + radius},
                                  {r.z - radius, r.y + radius}};
    const uint32_t centre = vertex({(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f}, inside);
    std::vector<uint32_t> inner, outer;
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= steps; ++k) {
            float a = (float(corner) + float(k) / float(steps)) * kPi * 0.5f;
            glm::vec2 d(std::cos(a), std::sin(a));
            // The rim points come in pairs half a unit either side of the true edge, opaque within
            // and fully transparent outside, and blending between them gives the soft strip.
            inner.push_back(vertex(centres[corner] + d * std::max(radius - 0.5f, 0.0f), inside));
            outer.push_back(vertex(centres[corner] + d * (radius + 0.5f), outside));
        }
    const auto n = uint32_t(inner.size());
    for (uint32_t i = 0; i < n; ++i) {
        // The last rim point joins the first, closing the outline. Each step adds one triangle
        // from the centre and two for the strip.
        uint32_t j = (i + 1) % n;
        indices_.insert(indices_.end(),
                        {centre, inner[i], inner[j], inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
    }
}

// A picture the cache does not find draws nothing. texture_ and page_ are changed together,
// because a later solid shape looks up its white spot by page_ and samples texture_.
void UiPainter::image(const DrawCommand& c, TextureCache& pictures) {
    const Picture* p = pictures.find(c.image.name);
    if (!p) return;
    const GpuTexture& page = pictures.pageTexture(p->page);
    setTexture(page.id());
    page_ = p->page;
    // Insets are in the picture's design pixels; the page holds it at its own scale.
    glm::vec2 insetUv(p->scale / float(page.width()), p->scale / float(page.height()));
    rect(c, page.id(), p->uv, insetUv, true);
}

// The reference stays good while more layouts are added, as an unordered_map does not move its
// elements, but not past a clear().
const TextLayout& UiPainter::layoutFor(const std::string& text, const TextStyle& style) {
    std::string key = layoutKey(text, style);
    auto it = layouts_.find(key);
    if (it != layouts_.end()) return it->second;
    return layouts_.emplace(std::move(key), layoutText(text, style)).first->second;
}

void UiPainter::text(const DrawCommand& c, GlyphCache& glyphs) {
    if (c.text.empty()) return;
    const TextStyle& style = c.textStyle;
    const TextLayout& layout = layoutFor(c.text, style);
    const glm::vec4 fill = premultiplied(style.color * c.color, c.alpha);
    // The ring and the emoji take only the alpha of the command's colour, so a tint recolours the
    // letters and a fade affects everything.
    const glm::vec4 ring = premultiplied(style.outlineColor * glm::vec4(1, 1, 1, c.color.a), c.alpha);
    const glm::vec4 plain = premultiplied(glm::vec4(1, 1, 1, c.color.a), c.alpha);
    const int outline = int(std::lround(std::max(0.0f, style.outline)));
    const float margin = 2 * std::max(0.0f, style.outline);

    auto lineOffset = [&](int line) {
        // Free width on this line: 200 wide with a line of 140 and an outline of 2 leaves 56, so
        // centring shifts by 28. It is negative for a line that is too wide, which then overhangs.
        float room = c.size.x - (layout.lineWidths[size_t(line)] + margin);
        switch (style.align) {
            case TextStyle::Align::Center:
                return room * 0.5f;
            case TextStyle::Align::Right:
                return room;
            case TextStyle::Align::Left:
                break;
        }
        return 0.0f;
    };
    auto emit = [&](const PlacedGlyph& g, int ringWidth, glm::vec4 color) {
        const CachedGlyph& cg = glyphs.get(g.codepoint, g.face, layout.pixelSize, style.bold, ringWidth);
        if (!cg.picture) return;
        setTexture(glyphs.pages().pageTexture(cg.picture->page).id());
        page_ = cg.picture->page;
        // Whole pixels keep the glyph's texels lined up with the screen when the transform does
        // not scale or rotate.
        glm::vec2 at(std::round(g.x + lineOffset(g.line) + cg.offset.x), std::round(g.top + cg.offset.y));
        glm::vec4 uv = cg.picture->uv;
        Corner q[4] = {{at, {uv.x, uv.y}},
                       {at + glm::vec2(cg.size.x, 0), {uv.z, uv.y}},
                       {at + cg.size, {uv.z, uv.w}},
                       {at + glm::vec2(0, cg.size.y), {uv.x, uv.w}}};
        quad(c, q, color, {cg.size * 0.5f, 0, 1});
    };
    // All rings are drawn before the first letter, so a ring cannot cover its neighbour's fill. An
    // outline below 0.5 has rounded to 0 and gets no ring.
    if (outline > 0 && ring.a > 0)
        for (const PlacedGlyph& g : layout.glyphs)
            if (g.face == FontFace::Regular) emit(g, outline, ring);
    for (const PlacedGlyph& g : layout.glyphs) emit(g, 0, g.face == FontFace::Emoji ? plain : fill);
}

void UiPainter::pushClip(const DrawCommand& c) {
    // What is recorded so far belongs to the outer clip, so it is closed off before the stack
    // changes.
    flush();
    // The clip is the screen box around the transformed rectangle.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 k : {glm::vec2(0), glm::vec2(c.size.x, 0), c.size, glm::vec2(0, c.size.y)}) {
        glm::vec2 p = c.origin + glm::vec2(c.transform * glm::vec3(k, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Rounds outwards so partly covered pixels stay in: 10.4 to 50.1 becomes x = 10 with width 41.
    glm::ivec4 r(int(std::floor(lo.x)), int(std::floor(lo.y)), 0, 0);
    r.z = int(std::ceil(hi.x)) - r.x;
    r.w = int(std::ceil(hi.y)) - r.y;
    // Each entry is already cut by the ones below it, so the top alone is the clip in force.
    // Inside (0, 0, 100, 100), a push of (80, 50, 60, 20) is stored as (80, 50, 20, 20); without
    // overlap the size is 0 and nothing shows.
    if (!clips_.empty()) {
        const glm::ivec4& top = clips_.back();
        int x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
        int x1 = std::min(r.x + r.z, top.x + top.z), y1 = std::min(r.y + r.w, top.y + top.w);
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(r);
}

void UiPainter::popClip() {
    // A pop without a push is ignored.
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
}

void UiPainter::applyClip(bool clipped, glm::ivec4 r) {
    if (!clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL measures the scissor from the bottom left, the clips from the top left: on a screen 1000
    // high, y = 100 with height 50 becomes 850. A negative size would be a GL error.
    glScissor(r.x, screen_.y - (r.y + r.w), std::max(0, r.z), std::max(0, r.w));
}

}  // namespace platform::render
