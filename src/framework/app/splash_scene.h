#pragma once
// SceneSplash: the start-up scene. Its task loads the first scene objects, then, one step after another,
// the UI packages, the SDK bridge, the save record, the config tables, the base modules and the managers,
// and asks for privacy consent where the channel wants it. When the config tables cannot be read the
// start-up stops there with a message on the loading screen: everything after them reads the tables.

#include <memory>
#include <string>

#include "framework/core/callbacks.h"
#include "framework/ui/scene_base.h"

class TaskManager;

class SceneSplash : public SceneBase {
public:
    static constexpr const char* kTablesFailed = "配置表读取失败，请重新启动游戏";

    std::shared_ptr<TaskManager> getTaskManager() override;
    void onEnter(const std::any& param) override;
    void onExit() override {}

    static void initGameRes(TaskManager& task);
    static void initNative(SuccessCallback done);
    static void initFileRecord(SuccessCallback done);
    static void initGameCfg(SuccessCallback done);
    static void initBaseModule(SuccessCallback done);
    static void initManager(SuccessCallback done);
    static void enterPrivacyTip(SuccessCallback done);

    std::shared_ptr<TaskManager> curTask;
};

/// SceneMain: a second scene that loads the scene file "Assets/Game/SceneMain.host" and opens the main
/// screen; nothing in the game runs it.
class SceneMain : public SceneBase {
public:
    std::shared_ptr<TaskManager> getTaskManager() override;
    void onEnter(const std::any& param) override;
    void onExit() override {}
    static void enterScene(SuccessCallback done);
};
