// Commands whose part of the game is built elsewhere. Each answers with what it lacks until the file that
// implements it registers the real command of the same name.

#include "drive/command.h"

namespace drive {
namespace {

struct Placeholders {
    Placeholders() {
        auto& table = CommandTable::instance();
        table.addPlaceholder("tap", "the UI toolkit's hit test is not built yet");
        table.addPlaceholder("type", "the UI toolkit's text input is not built yet");
        table.addPlaceholder("walk", "the player on the street is not built yet");
        table.addPlaceholder("play", "the test player is not built yet");
        table.addPlaceholder("screens", "the screen manager is not built yet");
        table.addPlaceholder("ui", "the UI toolkit is not built yet");
        table.addPlaceholder("sounds", "the sound system is not built yet");
        table.addPlaceholder("events", "the event bus is not built yet");
        table.addPlaceholder("open", "the screens are not built yet");
        table.addPlaceholder("shot", "the renderer is not built yet");
    }
} placeholders;

}  // namespace
}  // namespace drive
