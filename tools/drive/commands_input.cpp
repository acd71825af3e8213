// Raw input: touch, back, focus, and the phone turned or the window resized (resize). Each queues its event and runs
// one frame, in which the game sees it.

#include <nlohmann/json.hpp>

#include <cmath>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "platform/core/engine.h"

namespace drive {
namespace {

using platform::Json;
using platform::TouchPhase;

// The words are matched exactly, so "Down" is refused. fail throws, so no value is needed after
// it.
TouchPhase touchPhase(const Args& args) {
    auto phase = args.text("phase");
    if (phase == "down") return TouchPhase::Down;
    if (phase == "move") return TouchPhase::Move;
    if (phase == "up") return TouchPhase::Up;
    if (phase == "cancel") return TouchPhase::Cancel;
    args.fail("\"phase\" is down, move or up, not \"" + phase + "\"");
}

// Shared end of the input commands: runs the frame that handles the queued event and reports its
// number. That frame may be the game's last, so the count is read in a way that still works after
// an exit.
void oneFrame(DriveContext& context, Json& reply) {
    context.runFrames(1);
    reply["frame"] = context.engineEvenIfExited().frameCount();
    if (context.exited()) reply["exited"] = true;
}

// Reads and checks all arguments before act and the input call, so a refused request queues
// nothing.
void touch(DriveContext& context, const Args& args, Json& reply) {
    auto phase = touchPhase(args);
    double x = args.number("x");
    double y = args.number("y");
    // Without an id the touch belongs to finger 0. A second finger needs its own id, and the same
    // id should be given from down to up.
    auto id = args.optionalInteger("id").value_or(0);
    // The range also makes the cast to int exact.
    if (id < 0 || id > 1000) args.fail("\"id\" is a small whole number");
    context.act();
    context.engine().input().touch(static_cast<int>(id), phase, {static_cast<float>(x), static_cast<float>(y)});
    oneFrame(context, reply);
}

void back(DriveContext& context, const Args&, Json& reply) {
    context.act();
    context.engine().input().back();
    oneFrame(context, reply);
}

// "on" has no default; leaving it out fails the request before the focus changes.
void focus(DriveContext& context, const Args& args, Json& reply) {
    bool on = args.flag("on");
    context.act();
    context.engine().deliverFocus(on);
    oneFrame(context, reply);
}

void resize(DriveContext& context, const Args& args, Json& reply) {
    auto width = args.integer("width");
    auto height = args.integer("height");
    // Compared as 64-bit values before the casts, so a huge number cannot wrap into the accepted
    // range.
    if (width < 1 || height < 1 || width > kMaxScreenSide || height > kMaxScreenSide)
        args.fail("\"width\" and \"height\" are pixels, 1 to " + std::to_string(kMaxScreenSide));
    context.act();
    context.engine().setScreen({static_cast<int>(width), static_cast<int>(height)});
    oneFrame(context, reply);
}

DRIVE_COMMAND("touch", "phase (down|move|up), x, y, [id]", "one raw touch in screen pixels from the top left", touch)
DRIVE_COMMAND("back", "", "the back key", back)
DRIVE_COMMAND("resize", "width, height", "the screen's new size in pixels, as a phone turned or a window resized",
              resize)
DRIVE_COMMAND("focus", "on", "focus gained (true) or lost (false); losing it ends every touch", focus)

}  // namespace
}  // namespace drive
