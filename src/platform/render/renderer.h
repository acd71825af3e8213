#pragma once
// The engine's drawing service: the 3D scene through the main camera, then the UI's draw list, into one
// offscreen frame that a window shows and a screenshot reads back. The same code runs in the desktop
// window and without a display (SDL's offscreen video driver on the software rasteriser), so a shot shows
// exactly what a player sees.
//
// Creating the renderer opens nothing: pictures and models can be loaded, and text measured, before a
// window exists or when none ever does (the driver draws only for `shot`).

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/fx/billboards.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_stats.h"
#include "platform/render/lighting.h"

struct SDL_Window;

namespace platform::assets {
class ContentFolder;
}

namespace platform::render {

class TextureCache;
class GlyphCache;
class ModelLibrary;
class UiPainter;
class ScenePainter;
class OffscreenFrame;

class Renderer : public System {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    /// Opens a visible window of the engine's screen size, drawn at the end of every frame.
    bool openWindow(const std::string& title);
    /// Opens a hidden context; frames are drawn only when asked (a shot, a benchmark).
    bool openOffscreen();
    bool isOpen() const { return context_ != nullptr; }
    /// The window (for the host's events and title); null offscreen or before opening.
    SDL_Window* window() const { return window_; }
    /// Why opening or drawing failed, "" when it did not.
    const std::string& error() const { return error_; }

    /// Draws the scene and the UI into the frame; shows it when there is a window. Opens an offscreen
    /// context first when nothing is open.
    void drawFrame();
    /// Draws the frame and writes it to a PNG file.
    bool shot(const std::string& file);
    /// Draws the frame and hands back its pixels, RGBA, top row first.
    bool capture(std::vector<uint8_t>& rgba, int& width, int& height);
    /// Draws a UI draw list alone, over transparency, into a frame of its own of `size` pixels and hands
    /// back its pixels, RGBA with straight alpha, top row first. The main frame and whatever target was
    /// bound are left as they were. Opens an offscreen context first when nothing is open.
    bool drawUiToPixels(const DrawList& list, glm::ivec2 size, std::vector<uint8_t>& rgba);
    /// While the UI is drawn (from a custom command): effects over what is drawn so far. `toScreen` carries
    /// a particle's world position to screen pixels; `right` and `up` are the screen vectors of one world
    /// unit along a particle's sides; `alpha` fades them all.
    void drawEffectsInUi(const std::vector<fx::BillboardBatch>& batches, const glm::mat4& toScreen, glm::vec2 right,
                         glm::vec2 up, float alpha);
    /// While the UI is drawn (from a custom command): the models of the branch under `root`, carried to the
    /// frame's clip space by `worldToClip`.
    void drawModelsInUi(const GameObject& root, const glm::mat4& worldToClip);
    /// The cost of the last frame drawn.
    const FrameStats& stats() const { return stats_; }
    /// Models, shaders, pictures and glyphs asked for and not found in this run.
    const std::vector<std::string>& missing() const;

    /// Where the UI's draw list comes from; called once a frame while drawing.
    void setUiSource(std::function<void(DrawList&)> fill) { uiSource_ = std::move(fill); }
    TextureCache& pictures() { return *pictures_; }
    ModelLibrary& models() { return *models_; }
    Lighting& lighting() { return lighting_; }
    /// Samples per pixel of the frame (1 turns multisampling off); takes effect on the next open.
    void setSamples(int samples) { samples_ = samples; }

    /// The pixel size frames are drawn at: the engine's screen.
    glm::ivec2 frameSize() const;

private:
    bool open(bool visible, const std::string& title);
    bool prepareFrame();
    void close();

    Engine* engine_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool visible_ = false;
    bool videoStarted_ = false;
    int samples_ = 1;  // multisampling costs the software rasteriser more than the frame budget
    std::string error_;
    PhaseHookId drawHook_ = 0;
    FrameStats stats_;
    Lighting lighting_;
    std::function<void(DrawList&)> uiSource_;
    DrawList uiList_;
    std::unique_ptr<TextureCache> pictures_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<ModelLibrary> models_;
    std::unique_ptr<assets::ContentFolder> content_;
    std::unique_ptr<OffscreenFrame> frame_;
    std::unique_ptr<UiPainter> ui_;
    std::unique_ptr<ScenePainter> scene_;
};

}  // namespace platform::render
