// The screens and the event bus: `screens`, `open` and `events`.

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "framework/core/event_dispatcher.h"
#include "framework/loading/task_manager.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"
#include "host/game_probe.h"

namespace drive {
namespace {

using platform::Json;

// A screen opened by `open` gets this long to build.
constexpr int kOpenFrames = 120;

// A missing probe and a probe without an answer both give an empty array, so callers can loop over
// the result without a test.
Json builtScreens(DriveContext& context) {
    auto probe = host::findProbe("screens");
    auto answer = probe ? probe(context.engine()) : std::nullopt;
    return answer ? *answer : Json::array();
}

void screens(DriveContext& context, const Args&, Json& reply) { reply["screens"] = builtScreens(context); }

// Without a screen name it lists what can be opened and changes nothing. With one, it opens the
// screen, runs frames until the screen is listed and replies with the built screens.
void open(DriveContext& context, const Args& args, Json& reply) {
    auto name = args.optionalText("screen");
    if (!name) {
        context.engine();
        reply["screens"] = ScreenCatalogue::names();
        return;
    }
    auto* entry = ScreenCatalogue::find(*name);
    if (!entry) args.fail("no screen \"" + *name + "\" can be opened");
    auto sample = args.optionalInteger("sample").value_or(1);
    // Samples count from 1, so an entry with 3 accepts 1, 2 and 3. The check comes before act, and
    // a wrong number opens nothing.
    if (sample < 1 || sample > entry->samples)
        args.fail("screen \"" + *name + "\" has samples 1 to " + std::to_string(entry->samples));
    context.engine();
    context.act();
    entry->open(static_cast<int>(sample));
    // Looks the name up in a fresh list each time. A screen of that name that was built earlier
    // satisfies it too.
    auto isBuilt = [&] {
        for (auto& screen : builtScreens(context))
            if (screen["name"] == *name) return true;
        return false;
    };
    context.runFrames(kOpenFrames, isBuilt);
    // Asked again because the run also ends when its frames are used up.
    if (!isBuilt()) args.fail("\"" + *name + "\" was not built");
    reply["screens"] = builtScreens(context);
}

void events(DriveContext& context, const Args&, Json& reply) {
    context.engine();
    Json sent = Json::array();
    // The journal is taken, not just read, so a message appears in one reply.
    for (auto& message : QZEventDispatcher::takeJournal())
        sent.push_back({{"id", message.id}, {"payload", message.payload}});
    reply["sent"] = std::move(sent);
    auto task = Director::currentTask();
    // With no current task the field is null, not absent, so a script can tell it apart from a
    // finished task, which has "done" true.
    reply["task"] = task ? Json{{"name", task->name()},
                                {"progress", task->progress()},
                                {"step", task->currentStep()},
                                {"steps", task->stepCount()},
                                {"done", task->isLoaded}}
                         : Json(nullptr);
}

DRIVE_COMMAND("screens", "", "the built screens, bottom first: [{name, layer, visible}]", screens)
DRIVE_COMMAND("open", "[screen, sample]",
              "opens a screen with a sample context (sample: which one, from 1); without one, the names it can open",
              open)
DRIVE_COMMAND("events", "", "the bus messages since the last `events` and the loading task's progress", events)

}  // namespace
}  // namespace drive
