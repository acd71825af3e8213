/*
 * Wraps the GL calls that build shader programs, upload RGBA8 textures and set up an offscreen
 * frame. These calls, the destructors included, need the GL context to be current. A frame is used
 * in order: create it, bind it for drawing, draw, then resolve it before reading. Several methods
 * leave their texture or framebuffer bound, so later code can't assume the earlier binding is
 * still there.
 */
#include "platform/render/gpu.h"

#include <vector>

namespace platform::render {
namespace {

// Returns 0 on failure, with the driver's log in error and the shader object already deleted.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The driver may report a log length of 0; one byte keeps the buffer non-empty.
        std::string log(size_t(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GpuProgram::~GpuProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GpuProgram::build(const std::string& vertexSource, const std::string& fragmentSource) {
    error_.clear();
    // Locations belong to one linked program, so cached ones can't be carried over to the next.
    uniforms_.clear();
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error_);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error_);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program is deleted, so dropping both here frees
    // them together with the program, whether or not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(size_t(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error_ = "link: " + log;
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only once the new one has linked; after a failed rebuild,
    // ready() still reports the old one.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

// A location of -1 is cached too, so a name the program lacks is looked up once. GL ignores values
// set at -1. Call this after a successful build().
GLint GpuProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

GpuTexture::~GpuTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

// A repeated call keeps the same texture id and replaces its storage, so ids held elsewhere remain
// usable.
void GpuTexture::create(int width, int height, const void* rgba, bool smooth) {
    if (!id_) glGenTextures(1, &id_);
    width_ = width;
    height_ = height;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // The default minifying filter expects mipmaps, and with just level 0 uploaded the texture
    // would be incomplete; setting the filter here avoids that.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Needs an earlier create(), and the rectangle has to lie inside that size, or GL rejects the
// write.
void GpuTexture::update(int x, int y, int width, int height, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

OffscreenFrame::~OffscreenFrame() { release(); }

void OffscreenFrame::release() {
    // Without multisampling both fields name the same framebuffer, so it is deleted just once, by
    // the next line.
    if (drawFbo_ && drawFbo_ != resolvedFbo_) glDeleteFramebuffers(1, &drawFbo_);
    if (resolvedFbo_) glDeleteFramebuffers(1, &resolvedFbo_);
    if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
    if (resolvedColor_) glDeleteRenderbuffers(1, &resolvedColor_);
    drawFbo_ = resolvedFbo_ = colorRb_ = depthRb_ = resolvedColor_ = 0;
}

bool OffscreenFrame::create(int width, int height, int samples) {
    release();
    width_ = width;
    height_ = height;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 8 samples on a driver limited to 4 gives 4; a result of 1 or less turns
    // multisampling off.
    samples_ = std::min(samples, int(maxSamples));
    if (samples_ < 2) samples_ = 0;

    glGenRenderbuffers(1, &resolvedColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolvedFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);

    if (samples_ > 0) {
        glGenRenderbuffers(1, &colorRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    } else {
        // Drawing goes straight into the readable framebuffer, which is still bound, so the depth
        // buffer below attaches to the right one in both cases.
        drawFbo_ = resolvedFbo_;
    }
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    if (samples_ > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The readable framebuffer is checked as well and stays bound on return. On false, the objects
    // made so far are kept until the next create() or the destructor.
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFbo_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return complete;
}

void OffscreenFrame::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

void OffscreenFrame::resolve() const {
    // Nothing to copy when drawing went straight to the readable frame; the current binding is
    // then left as it was.
    if (drawFbo_ == resolvedFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFbo_);
    // Resolving samples requires source and target rectangles to be identical, hence the same
    // corners twice.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFbo_);
}

}  // namespace platform::render
