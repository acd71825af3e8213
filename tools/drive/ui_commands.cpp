// The UI as a player sees it: `ui` lists the nodes, `tap` presses and releases through the real hit test,
// `type` sends text to the focused input. `stats` gains ui_nodes, tweens, missing and the last drawn frame's figures.

#include <nlohmann/json.hpp>

#include <cmath>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/node_query.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_system.h"

namespace drive {
namespace {

using platform::Json;
using platform::Ref;
using namespace platform::ui;

// One decimal place: 12.34 gives 12.3. Widening to double first keeps a float's long tail of
// digits out of the JSON.
double rounded(float v) { return std::round(static_cast<double>(v) * 10) / 10; }

// Sets the same keys for each kind of node, leaving `text` and `url` empty where they don't apply,
// so a client can read them without testing `kind`.
Json describe(const Node& n) {
    Json j;
    j["path"] = n.path();
    j["kind"] = n.kind();
    j["shown"] = n.shown();
    auto r = screenRect(n);
    j["rect"] = {rounded(r.x), rounded(r.y), rounded(r.z), rounded(r.w)};
    std::string text;
    // The first cast that fits decides the text. A combo box with nothing selected has a negative
    // index, which must not reach the cast to size_t, where it would become a huge one.
    if (auto* t = dynamic_cast<const TextField*>(&n))
        text = t->text();
    else if (auto* b = dynamic_cast<const Button*>(&n))
        text = b->title();
    else if (auto* c = dynamic_cast<const ComboBox*>(&n); c && c->selectedIndex() >= 0)
        text = c->items()[static_cast<std::size_t>(c->selectedIndex())];
    j["text"] = text;
    auto* loader = dynamic_cast<const Loader*>(&n);
    j["url"] = loader ? loader->url() : std::string();
    // Starts as an object so that a node without controllers reports {} and not null.
    Json pages = Json::object();
    if (auto* c = dynamic_cast<const Component*>(&n))
        for (auto& ctl : c->controllers()) pages[ctl->name()] = ctl->selectedPage();
    j["pages"] = pages;
    return j;
}

// Callers dereference the result straight away, so they rely on fail() not returning.
Ref<Component> screenOf(UiSystem& ui, const Args& args) {
    auto name = args.text("screen");
    auto screen = ui.findScreen(name);
    if (!screen) args.fail("no screen \"" + name + "\" is open");
    return screen;
}

// A named screen is listed itself, ahead of its descendants. Without a name, the descendants of
// the root come first and those of the overlay after them.
void listNodes(DriveContext& context, const Args& args, Json& reply) {
    auto& ui = context.engine().system<UiSystem>();
    Json nodes = Json::array();
    if (args.has("screen")) {
        auto screen = screenOf(ui, args);
        nodes.push_back(describe(*screen));
        for (auto& n : descendants(*screen)) nodes.push_back(describe(*n));
    } else {
        for (auto top : {ui.root(), ui.overlay()})
            for (auto& n : descendants(*top)) nodes.push_back(describe(*n));
    }
    reply["nodes"] = nodes;
}

// Gives the press and the release a frame each, so the UI meets them as two separate steps.
void press(DriveContext& context, glm::vec2 at) {
    context.act();
    auto& input = context.engine().input();
    input.touch(0, platform::TouchPhase::Down, at);
    context.runFrames(1);
    // The frame after the press can end the game; then there is no release to send and no second
    // frame to run.
    if (context.exited()) return;
    context.engine().input().touch(0, platform::TouchPhase::Up, at);
    context.runFrames(1);
}

// Coordinates are pressed as given, even where nothing is hit. A node must first be found, be the
// sole match and pass checkTap, which also picks the point.
void tap(DriveContext& context, const Args& args, Json& reply) {
    auto& ui = context.engine().system<UiSystem>();
    if (!args.has("node")) {
        glm::vec2 at{static_cast<float>(args.number("x")), static_cast<float>(args.number("y"))};
        auto hit = ui.hitTest(at);
        // Recorded before the press, which may change what lies under the point.
        reply["hit"] = hit ? hit->path() : std::string();
        press(context, at);
        return;
    }
    auto path = args.text("node");
    Ref<Component> within = args.has("screen") ? screenOf(ui, args) : ui.root();
    auto found = findByPath(*within, path);
    // The overlay is a fallback: a path found under the root is used even if the overlay has it
    // too, and that doesn't count as ambiguous.
    if (!args.has("screen") && found.empty()) found = findByPath(*ui.overlay(), path);
    if (found.empty()) args.fail("no node \"" + path + "\"");
    // Two matches fail with "names 2 nodes" and both full paths, so the caller can pick a narrower
    // one.
    if (found.size() > 1) {
        std::string all;
        for (auto& n : found) all += (all.empty() ? "" : ", ") + n->path();
        args.fail("\"" + path + "\" names " + std::to_string(found.size()) + " nodes: " + all);
    }
    auto check = checkTap(ui, *found.front());
    if (!check.ok) args.fail("node \"" + found.front()->path() + "\" is " + check.why);
    // The reply is filled before the press, since handling it may close the node or end the game.
    // Only the reported point is rounded; the press uses the exact one.
    reply["path"] = found.front()->path();
    reply["x"] = rounded(check.point.x);
    reply["y"] = rounded(check.point.y);
    press(context, check.point);
}

void type(DriveContext& context, const Args& args, Json& reply) {
    auto text = args.text("text");
    context.act();
    auto& ui = context.engine().system<UiSystem>();
    auto focused = ui.focus();
    if (!focused) args.fail("no text input has focus");
    // Taken before the frame runs, so the reply describes the input that had focus when the text
    // was sent, even if focus then moves.
    Ref<Node> node = focused;
    context.engine().input().text(text);
    context.runFrames(1);
    reply["path"] = node ? node->path() : std::string();
    // Read back from the input after the frame, so it shows what the field now holds and not just
    // what was sent.
    reply["text"] = node ? refCast<TextInput>(node)->text() : std::string();
}

DRIVE_COMMAND("ui", "[screen]", "the UI nodes: path, kind, shown, rect (screen pixels), text, url, pages", listNodes)
DRIVE_COMMAND("tap", "screen and node | x, y",
              "a press and release through the hit test; fails when the node is missing, hidden or covered", tap)
DRIVE_COMMAND("type", "text", "text into the focused input", type)

StatsFieldRegistration uiNodes("ui_nodes", [](DriveContext& context) -> Json {
    // The stats fields go through engineEvenIfExited() and findSystem() so that they still answer
    // after the game has quit, with 0 when the system isn't there.
    auto* ui = context.engineEvenIfExited().findSystem<UiSystem>();
    return ui ? ui->nodeCount() : 0u;
});
// UI tweens are tweens of the engine's library, so its count is theirs too.
StatsFieldRegistration tweens("tweens", [](DriveContext& context) -> Json {
    auto* t = context.engineEvenIfExited().findSystem<platform::tween::TweenSystem>();
    return t ? t->count() : 0u;
});
// The cost of the last frame drawn (a `shot`); zero while nothing has been drawn.
const platform::render::FrameStats* lastFrame(DriveContext& context) {
    // Null when there is no renderer, which each field below turns into 0.
    auto* r = context.engineEvenIfExited().findSystem<platform::render::Renderer>();
    return r ? &r->stats() : nullptr;
}
StatsFieldRegistration drawCalls("draw_calls", [](DriveContext& context) -> Json {
    auto* f = lastFrame(context);
    return f ? f->drawCalls : 0;
});
StatsFieldRegistration triangles("triangles", [](DriveContext& context) -> Json {
    auto* f = lastFrame(context);
    return f ? f->triangles : 0;
});
StatsFieldRegistration drawMs("draw_ms", [](DriveContext& context) -> Json {
    auto* f = lastFrame(context);
    // Keeps three decimals: 1.23456 becomes 1.235.
    return f ? std::round(f->drawMs * 1000) / 1000 : 0.0;
});
StatsFieldRegistration missing("missing", [](DriveContext&) -> Json { return platform::missingList(); });

}  // namespace
}  // namespace drive
