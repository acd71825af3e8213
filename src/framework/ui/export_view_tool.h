#pragma once
// ExportViewTool: click handling for bound nodes. A click is ignored while the node's debounce runs,
// plays the node's click sound (or the default one), calls the handler and stops there, so the parents
// of the node do not hear it.

#include <functional>
#include <string>

#include "platform/ui/node.h"

class ExportViewTool {
public:
    static constexpr const char* NO_CLICK_SOUND = "NO_CLICK_SOUND";

    /// The click sound of nodes that name none; set when the splash scene enters.
    static std::string& default_click_sound();
    static void setDefaultClickSound(const std::string& soundName) { default_click_sound() = soundName; }

    /// Adds a click handler beside any the node has; it ends with the node.
    static void bindClickFunc(platform::Ref<platform::ui::Node> node, std::function<void()> callback);
    /// The line a click handler writes: "---> on_click_" and the field's name.
    static void logClick(const std::string& fieldName);

    static void playDefaultClickSound() {}
};
