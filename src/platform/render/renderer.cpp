/*
 * Owns the SDL window and its GL ES context, and draws the scene and the UI into an offscreen
 * frame. A frame passes through prepareFrame, the scene painter, the UI painter and a resolve, and
 * is then copied to a visible window or simply finished. capture and shot draw a frame and read it
 * back, while drawUiToPixels uses a target of its own. The painters and the frame exist between
 * open and close, and drawing opens a hidden context if there is none yet.
 */
#include "platform/render/renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/render/gl.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/gpu.h"
#include "platform/render/model_library.h"
#include "platform/render/scene_light.h"
#include "platform/render/scene_painter.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_painter.h"
#include "platform/scene/scene.h"

namespace platform::render {

namespace {

/// The pixels of a bound-for-reading frame, top row first (GL hands them bottom row first).
std::vector<uint8_t> readTopDown(GLuint fbo, int width, int height) {
    std::vector<uint8_t> bottomUp(size_t(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // Rows arrive without padding, as the row arithmetic below expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> rgba(bottomUp.size());
    const size_t row = size_t(width) * 4;
    // In a frame of height 3, output row 0 comes from row 2 of what GL delivered.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + size_t(height - 1 - y) * row, row, rgba.data() + size_t(y) * row);
    return rgba;
}

}  // namespace

Renderer::Renderer(Engine& engine)
    : engine_(&engine),
      pictures_(std::make_unique<TextureCache>()),
      glyphs_(std::make_unique<GlyphCache>(*pictures_)),
      models_(std::make_unique<ModelLibrary>()) {
    // Models come from the built content unless a test or tool adds its own.
    if (!engine.host().contentFolder.empty()) {
        // The content folder is opened at the first model request and then kept. If it cannot be
        // opened, content_ stays null and the next request tries again.
        models_->setSource([this](const std::string& name) -> std::optional<Json> {
            std::string error;
            if (!content_) {
                auto folder = std::make_unique<assets::ContentFolder>();
                if (!folder->open(engine_->host().contentFolder, error)) {
                    log().write(LogLevel::Warning, "models: " + error);
                    return std::nullopt;
                }
                content_ = std::move(folder);
            }
            Json description;
            if (!content_->json(modelAddress(name), description, error)) return std::nullopt;
            return description;
        });
    }
    // A window is drawn at the end of every frame; offscreen, frames are drawn only when asked.
    drawHook_ = engine.onPhase(Phase::Draw, [this] {
        if (window_ && visible_) drawFrame();
    });
}

Renderer::~Renderer() {
    // The hook captures this object, so it is removed before anything is torn down.
    engine_->removePhaseHook(drawHook_);
    close();
}

const std::vector<std::string>& Renderer::missing() const { return missingList(); }

// At least 1 by 1, so a screen without a size still gives a valid frame.
glm::ivec2 Renderer::frameSize() const {
    const ScreenInfo& s = engine_->screen();
    return {std::max(1, s.width), std::max(1, s.height)};
}

bool Renderer::openWindow(const std::string& title) { return open(true, title); }

bool Renderer::openOffscreen() { return open(false, "Eatery"); }

bool Renderer::open(bool visible, const std::string& title) {
    // Once a context exists, the arguments are ignored and the present window stays as it is.
    if (context_) return true;
    error_.clear();
    if (!visible && !SDL_WasInit(SDL_INIT_VIDEO))
        // Without a display the offscreen driver still gives a GL ES context on the software rasteriser;
        // the environment's choice of driver wins over this default.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("video: ") + SDL_GetError();
        log().write(LogLevel::Error, "renderer: " + error_);
        return false;
    }
    // Tells close that the video subsystem has to be quit, also when a later step here fails.
    videoStarted_ = true;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The window needs no depth buffer: drawing goes to the offscreen frame, and only its colour
    // is copied over.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    glm::ivec2 size = frameSize();
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) {
        // The error text is taken before close, whose own SDL calls could replace it.
        error_ = std::string("window: ") + SDL_GetError();
        close();
        log().write(LogLevel::Error, "renderer: " + error_);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("GL ES 3.0 context: ") + SDL_GetError();
        close();
        log().write(LogLevel::Error, "renderer: " + error_);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(visible ? 1 : 0);
    visible_ = visible;

    ui_ = std::make_unique<UiPainter>();
    scene_ = std::make_unique<ScenePainter>();
    frame_ = std::make_unique<OffscreenFrame>();
    if (!ui_->init(error_) || !scene_->init(error_)) {
        log().write(LogLevel::Error, "renderer: " + error_);
        close();
        return false;
    }
    return true;
}

// Also cleans up after an open that failed halfway, and may be called twice: each step checks or
// resets its own state. Whatever holds GL objects goes first, with the context current, since they
// cannot be deleted once it is gone.
void Renderer::close() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        ui_.reset();
        scene_.reset();
        frame_.reset();
        // The cache itself stays, as the glyph cache refers to it and the renderer can be opened
        // again.
        pictures_->releaseGpu();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

// Makes the context current and matches the frame to the screen size. The frame is created again
// only when that size has changed, and the window follows it.
bool Renderer::prepareFrame() {
    if (!context_ && !openOffscreen()) return false;
    SDL_GL_MakeCurrent(window_, context_);
    glm::ivec2 size = frameSize();
    if (frame_->width() != size.x || frame_->height() != size.y) {
        if (!frame_->create(size.x, size.y, samples_)) {
            error_ = "the offscreen frame is incomplete";
            log().write(LogLevel::Error, "renderer: " + error_);
            return false;
        }
        if (window_) SDL_SetWindowSize(window_, size.x, size.y);
    }
    return true;
}

void Renderer::drawFrame() {
    if (!prepareFrame()) return;
    auto started = std::chrono::steady_clock::now();
    stats_ = {};

    frame_->bindForDrawing();
    // glClear obeys the depth mask and the scissor box, so state left over from earlier drawing
    // could keep parts of the frame from being cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    const glm::vec4& bg = lighting_.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto sceneLight = engine_->scene().findFirst<SceneLight>();
    scene_->draw(engine_->scene(), sceneLight ? sceneLight->applied(lighting_) : lighting_, *pictures_, *glyphs_,
                 stats_);

    uiList_.clear();
    if (uiSource_) guarded("UI draw list", [&] { uiSource_(uiList_); });
    // Filling the list may have drawn elsewhere, so the frame is bound again before the UI goes on
    // top of the scene.
    frame_->bindForDrawing();
    ui_->draw(uiList_, frameSize(), *pictures_, *glyphs_, stats_);
    frame_->resolve();

    if (visible_) {
        // Copies the resolved frame to the window's own framebuffer, 0. The target is measured in
        // drawable pixels, which can outnumber the window's units on a dense display, hence the
        // linear scaling.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->readable());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        glBlitFramebuffer(0, 0, frame_->width(), frame_->height(), 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(window_);
    } else {
        // No swap follows offscreen, so this waits for the GPU; the time measured below then
        // covers the drawing itself.
        glFinish();
    }
    pictures_->endFrame();
    stats_.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void Renderer::drawEffectsInUi(const std::vector<fx::BillboardBatch>& batches, const glm::mat4& toScreen,
                               glm::vec2 right, glm::vec2 up, float alpha) {
    if (scene_) scene_->drawOverlay(batches, toScreen, right, up, alpha, *pictures_, stats_);
}

void Renderer::drawModelsInUi(const GameObject& root, const glm::mat4& worldToClip) {
    if (scene_) scene_->drawModelsOverlay(root, worldToClip, lighting_, stats_);
}

bool Renderer::capture(std::vector<uint8_t>& rgba, int& width, int& height) {
    drawFrame();
    pictures_->dropDecodedSheets();
    // drawFrame returns nothing, so a failed opening is noticed here by the missing context or
    // frame.
    if (!context_ || !frame_ || frame_->width() == 0) return false;
    width = frame_->width();
    height = frame_->height();
    rgba = readTopDown(frame_->readable(), width, height);
    // The frame is opaque; blending leaves coverage in alpha that a picture viewer would show through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

// Can be called while a frame is being drawn: the framebuffer binding and the viewport are saved
// first and put back at the end, also when the target could not be created.
bool Renderer::drawUiToPixels(const DrawList& list, glm::ivec2 size, std::vector<uint8_t>& rgba) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (!context_ && !openOffscreen()) return false;
    SDL_GL_MakeCurrent(window_, context_);
    GLint previous = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    OffscreenFrame target;
    bool ok = target.create(size.x, size.y, 1);
    if (ok) {
        target.bindForDrawing();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Counted separately, so this drawing does not show up in the statistics of the frame.
        FrameStats stats;
        ui_->draw(list, size, *pictures_, *glyphs_, stats);
        target.resolve();
        rgba = readTopDown(target.readable(), size.x, size.y);
        // The UI blends premultiplied colour; a picture is kept with straight alpha.
        for (size_t i = 0; i < rgba.size(); i += 4) {
            unsigned a = rgba[i + 3];
            // Zero alpha would divide by zero, and full alpha needs no change.
            if (a == 0 || a == 255) continue;
            // Divides the colour by its alpha, with a / 2 added for rounding. A stored 64 at alpha
            // 128 gives (64 * 255 + 64) / 128 = 128. The cap covers colours brighter than their
            // alpha, which would overflow the byte.
            for (size_t c = 0; c < 3; ++c) rgba[i + c] = uint8_t(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
        }
    } else {
        error_ = "the frame for a drawn texture is incomplete";
        log().write(LogLevel::Error, "renderer: " + error_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return ok;
}

bool Renderer::shot(const std::string& file) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!capture(rgba, w, h)) return false;
    // The surface borrows the pixels without copying them, so `rgba` has to live until the surface
    // is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error_ = std::string("shot: ") + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) error_ = "shot: cannot write " + file + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform::render
