// `shot`: draws the frame with the real renderer (the scene under the UI) and writes it as a PNG.

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_rendering.h"
#include "platform/ui/ui_system.h"

namespace drive {
namespace {

void shot(DriveContext& context, const Args& args, platform::Json& reply) {
    auto& engine = context.engine();
    std::string file = args.text("file");
    context.act();
    auto& renderer = engine.system<platform::render::Renderer>();
    // The UI joins the renderer on its own a frame after the renderer exists; a shot may come first.
    if (auto* ui = engine.findSystem<platform::ui::UiSystem>()) platform::ui::connectToRenderer(*ui, renderer);
    if (!renderer.shot(file)) args.fail(renderer.error().empty() ? "could not write " + file : renderer.error());
    reply["file"] = file;
    reply["draw_ms"] = renderer.stats().drawMs;
}

DRIVE_COMMAND("shot", "file", "draws the frame with the real renderer and writes a PNG", shot)

}  // namespace
}  // namespace drive
