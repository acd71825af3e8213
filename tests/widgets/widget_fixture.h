/*
 * Brings a headless engine to the point where the game's panels and widgets can be opened: screen
 * size and scale first, then packages, widget classes, director layers and items. Fixtures built
 * on it either take the default screen from SetUp or override SetUp and call start with a shape of
 * their own. Touches go in through the engine's input in screen pixels.
 */
#pragma once
// The game's own screens and widgets, built from the shipped UI packages on a headless engine, with the
// director's layers in place and a small item table.

#include <gtest/gtest.h>

#include <string>

#include "framework/data/cfg_loader.h"
#include "framework/ui/director.h"
#include "framework/ui/widget_classes.h"
#include "platform/input/input.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"
#include "support/headless_engine.h"

inline const char* kItemTable = R"({"item_db": {
  "2": {"id": "2", "name": "金币", "icon": "ui://base/item_2"},
  "5": {"id": "5", "name": "名望", "icon": "ui://base/item_5"},
  "701": {"id": "701", "name": "无限堆叠{0}次", "icon": "ui://base/item_701"},
  "9": {"id": "9", "name": "100%{}{1}%s", "icon": "ui://base/item_1"}
}})";

struct WidgetScreens : ::testing::Test {
    void SetUp() override { start({}); }
    void start(platform::ScreenInfo screen) {
        game.engine.setScreen(screen);
        ui.updateScale();
        ui.packages().setContentFolder(EATERY_CONTENT_DIR);
        for (const char* package : {"kit", "base", "main", "itemGot"}) ASSERT_TRUE(ui.packages().load(package));
        RegisterPak::registerClass();
        Director::init();
        ASSERT_TRUE(CfgLoader::loadFromText(kItemTable));
    }

    // Runs one frame after each touch so that it is handled before the test goes on; a tap
    // therefore takes two frames.
    void touch(platform::TouchPhase phase, glm::vec2 at, int id = 0) {
        game.engine.input().touch(id, phase, at);
        game.frames(1);
    }
    void tap(glm::vec2 at, int id = 0) {
        touch(platform::TouchPhase::Down, at, id);
        touch(platform::TouchPhase::Up, at, id);
    }
    /// The screen-pixel centre of a node.
    glm::vec2 centreOf(const platform::Ref<platform::ui::Node>& node) {
        return node->localToGlobal(node->size() * 0.5f);
    }

    // Must stay declared above ui, which is bound to a system inside this engine while the members
    // are being initialised.
    HeadlessEngine game{"2026-01-05T09:00:00", 7, EATERY_CONTENT_DIR};
    platform::ui::UiSystem& ui = game.engine.system<platform::ui::UiSystem>();
};
