/*
 * Binds click handlers to UI nodes, each with its own debounce and the node's sound, and keeps the
 * default click sound for the current run.
 */
#include "framework/ui/export_view_tool.h"

#include <memory>

#include "framework/sound/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {
platform::RunLocal<std::string> defaultClickSound;
}

std::string& ExportViewTool::default_click_sound() { return *defaultClickSound; }

void ExportViewTool::bindClickFunc(platform::Ref<platform::ui::Node> node, std::function<void()> callback) {
    if (!node) return;
    // Holds the end of the quiet period, not the time of the last click: with clickDeltaTime 0.5,
    // a click at 10.0 stores 10.5 and one at 10.3 is dropped. It is shared because it must outlive
    // this call, and each binding on a node debounces separately.
    auto lastClickTime = std::make_shared<double>(0.0);
    platform::Ref<platform::ui::Node> weakNode = node;
    node->onClick().add(
        node, [weakNode, lastClickTime, callback = std::move(callback)](platform::ui::EventContext& ctx) {
            auto* target = weakNode.tryGet();
            if (!target) return;
            if (target->clickDeltaTime > 0) {
                double now = platform::Engine::current().time();
                if (now < *lastClickTime) return;
                *lastClickTime = now + target->clickDeltaTime;
            }
            if (target->clickSound != NO_CLICK_SOUND)
                mgrSound::playSound(target->clickSound.empty() ? default_click_sound() : target->clickSound);
            if (callback) callback();
            ctx.stopPropagation();
        });
}

void ExportViewTool::logClick(const std::string& fieldName) { platform::logInfo("---> on_click_{}", fieldName); }
