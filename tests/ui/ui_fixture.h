#pragma once
// A headless engine with its UI, and touches in screen pixels delivered through the real input path.

#include <nlohmann/json.hpp>

#include "platform/ui/ui_system.h"
#include "support/headless_engine.h"

struct UiFixture : HeadlessEngine {
    platform::ui::UiSystem& ui = engine.system<platform::ui::UiSystem>();

    template <class T>
    platform::Ref<T> add(glm::vec4 rect, platform::Ref<platform::ui::Component> parent = {}, std::string name = {}) {
        auto n = ui.create<T>();
        n->setName(std::move(name));
        n->setPosition({rect.x, rect.y});
        n->setSize({rect.z, rect.w});
        (parent ? parent : ui.root())->addChild(n);
        return n;
    }

    void touch(platform::TouchPhase phase, glm::vec2 at, int id = 0) {
        engine.input().touch(id, phase, at);
        frames(1);
    }
    void tap(glm::vec2 at, int id = 0) {
        touch(platform::TouchPhase::Down, at, id);
        touch(platform::TouchPhase::Up, at, id);
    }
};

/// Counts the events a node receives.
struct Counter {
    int count = 0;
    platform::ui::Listener fn() {
        return [this](platform::ui::EventContext&) { ++count; };
    }
};
