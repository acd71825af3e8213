#pragma once
// Director: opens, stacks, focuses, shows, hides and closes every screen, and runs the loading scenes.
// It owns seven full-screen layers under the UI root and one stack of screens a layer. Opening a screen
// takes focus from the previous top of its own layer only; when the last screen of a lower layer closes,
// focus goes back to the top of the highest layer beneath. A FULL screen hides the screens under it except
// SPECIAL ones. Named waits keep the wait overlay up while any is pending.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/callbacks.h"
#include "framework/ui/panel_base.h"
#include "framework/ui/panel_layer.h"
#include "framework/ui/scene_base.h"
#include "platform/ui/ui_system.h"

class TaskManager;

class Director {
public:
    static void init();
    static void initScene();
    static void init2DLayer();
    static platform::Ref<platform::ui::Component> getLayer(int layer);
    static platform::Ref<platform::ui::Component> getDialogLayer() { return getLayer(PANEL_LAYER::UI); }

    /// Creates and opens a new screen; it is stacked and focused when this returns, built later.
    template <class T>
    static platform::Ref<T> openPanel(std::any context = {}, SuccessCallback callback = {}) {
        auto panel = platform::ui::make<T>();
        openPanelInstance(panel, std::type_index(typeid(T)), std::move(context), std::move(callback));
        return panel;
    }
    template <class T>
    static platform::Ref<T> openPanel(SuccessCallback callback) {
        return openPanel<T>(std::any{}, std::move(callback));
    }
    /// Reuses the open instance of T (brought to the top, not rebuilt), else opens one.
    template <class T>
    static void openPanelWithSingleton(std::any context = {}, SuccessCallback callback = {}) {
        if (auto open = openedPanel(std::type_index(typeid(T)))) {
            reuseSingleton(open, std::move(context), std::move(callback));
            return;
        }
        openPanel<T>(std::move(context), std::move(callback));
    }
    /// Opens behind the wait overlay, which stays until the screen is built.
    template <class T>
    static void openPanelByWait(std::any context = {}, SuccessCallback callback = {}) {
        showWait(kOpenPanelRouter);
        openPanel<T>(std::move(context), [callback = std::move(callback)](bool ok) {
            hideWait(kOpenPanelRouter);
            if (callback) callback(ok);
        });
    }

    static void closePanel(platform::Ref<PanelBase> panel);
    template <class T>
    static void closePanel() {
        closePanel(findPanel<T>(-1));
    }
    /// The first open T (subclasses count), layers bottom up, each stack bottom up; layer -1 searches all.
    template <class T>
    static platform::Ref<T> findPanel(int layer = -1) {
        for (auto& panel : panels(layer))
            if (auto typed = platform::refCast<T>(panel)) return typed;
        return {};
    }
    static platform::Ref<PanelBase> findPanelByName(const std::string& panelName);

    /// Registers a screen that starts to build (the panel base only).
    static void addPanel(platform::Ref<PanelBase> panel);
    static void setPanelToTop(platform::Ref<PanelBase> panel);
    static void setPanelToBottom(platform::Ref<PanelBase> panel);

    static void showWait(const std::string& router);
    static void hideWait(const std::string& router);
    static bool isWaiting(const std::string& router);

    static bool isOtherUiDialogShow();
    static void closeTop(int layer = -1);
    static void closeLayer(int layer = -1);
    static void disposeAllPanel();
    static void debugPanels();

    /// Runs a scene behind a loading screen, which gets the new open id as its context.
    template <class TScene, class TLoadingPanel>
    static void runScene(std::any param = {}) {
        if (!beginRun()) return;
        int openId = nextSceneOpenId();
        openPanel<TLoadingPanel>(std::any(openId), [param](bool) {
            startLoading([] { return std::unique_ptr<SceneBase>(new TScene()); }, param);
        });
    }
    template <class TScene>
    static void runScene(std::any param = {}) {
        if (!beginRun()) return;
        startLoading([] { return std::unique_ptr<SceneBase>(new TScene()); }, param);
    }
    static bool isSceneOpening();
    static int sceneOpenId();
    static SceneBase* runningScene();
    /// The scene task loading now, or the last one (for the driver's progress report).
    static std::shared_ptr<TaskManager> currentTask();

    /// Every stacked screen, layers bottom up, each stack bottom up (layer -1: all).
    static std::vector<platform::Ref<PanelBase>> panels(int layer = -1);

    static constexpr const char* kOpenPanelRouter = "open_panel";

private:
    static void openPanelInstance(platform::Ref<PanelBase> panel, std::type_index type, std::any context,
                                  SuccessCallback callback);
    static platform::Ref<PanelBase> openedPanel(std::type_index type);
    static void reuseSingleton(platform::Ref<PanelBase> panel, std::any context, SuccessCallback callback);
    static bool beginRun();
    static int nextSceneOpenId();
    static void startLoading(std::function<std::unique_ptr<SceneBase>()> make, std::any param);
    static void onTaskProgress(float progress);
    static void onTaskComplete(bool suc);
    static int removeAndDispose(platform::Ref<PanelBase> panel);
    static void updatePanelVisibleByLayer(int layer);
    static platform::Ref<PanelBase> findSmallerLayerTopIndexPanel(int startLayer);
    static platform::Ref<PanelBase> peekStack(int layer, int fromIdx = -1);
};
