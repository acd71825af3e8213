#pragma once
// SceneBase: a loading phase the director runs behind a loading screen. Its task loads what the scene
// needs; once the task completes the director enters the scene.

#include <any>
#include <memory>

class TaskManager;

class SceneBase {
public:
    virtual ~SceneBase() = default;
    /// The scene's loading task; none enters the scene at once.
    virtual std::shared_ptr<TaskManager> getTaskManager() { return nullptr; }
    /// The task has completed; param is what runScene was given.
    virtual void onEnter(const std::any& param) = 0;
    /// Another scene starts loading.
    virtual void onExit() = 0;
};
