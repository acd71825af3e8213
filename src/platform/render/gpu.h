#pragma once
// Thin owners of GL objects: a shader program, a texture and an offscreen frame. Each frees its object when
// it goes, so the renderer can drop its context in order.

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

#include "platform/render/gl.h"

namespace platform::render {

class GpuProgram {
public:
    GpuProgram() = default;
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    /// Compiles and links; false with `error()` set when the driver refuses. Attribute locations are given
    /// in the sources with layout qualifiers.
    bool build(const std::string& vertexSource, const std::string& fragmentSource);
    const std::string& error() const { return error_; }
    bool ready() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    /// The location of a uniform, -1 when the program has none of that name.
    GLint uniform(const char* name);

private:
    GLuint program_ = 0;
    std::string error_;
    std::unordered_map<std::string, GLint> uniforms_;
};

class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Creates (or replaces) an RGBA8 texture; rgba may be null for an empty one.
    void create(int width, int height, const void* rgba, bool smooth = true);
    /// Writes a rectangle of RGBA8 pixels.
    void update(int x, int y, int width, int height, const void* rgba);
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

/// The frame everything is drawn into: colour and depth, optionally multisampled and resolved into a plain
/// colour texture that can be read back or shown.
class OffscreenFrame {
public:
    OffscreenFrame() = default;
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool create(int width, int height, int samples);
    void bindForDrawing() const;
    /// Resolves the multisampled frame (when there is one) into the readable one.
    void resolve() const;
    GLuint readable() const { return resolvedFbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    GLuint drawFbo_ = 0, resolvedFbo_ = 0;
    GLuint colorRb_ = 0, depthRb_ = 0, resolvedColor_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace platform::render
