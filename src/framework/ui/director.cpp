/*
 * Keeps the panels in one stack per layer and swaps scenes, all on one shared state. Panels start
 * in openPanelInstance, enter their stack in addPanel and leave it in closePanel, which also
 * settle what the layer shows and who has the focus. A scene change goes from beginRun, which
 * claims the run, through startLoading, which leaves the old scene and starts the new one's task,
 * to onTaskComplete, which enters the new scene.
 */
#include "framework/ui/director.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/loading/task_manager.h"
#include "framework/ui/panel_wait.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

using platform::Ref;
namespace ui = platform::ui;

namespace {

struct DirectorState {
    bool _isSceneOpening = false;
    int _sceneOpenId = 0;
    std::unique_ptr<SceneBase> runningScene;
    std::unique_ptr<SceneBase> nextScene;
    std::any nextSceneparams;
    std::shared_ptr<TaskManager> task;
    std::vector<Ref<ui::Component>> layers2D;
    std::vector<std::vector<Ref<PanelBase>>> view_stack;
    std::map<std::type_index, Ref<PanelBase>> openedPanel;
    std::set<std::string> waitRouters;
};

platform::RunLocal<DirectorState> state;

bool validLayer(int layer) { return layer >= 0 && layer < PANEL_LAYER::COUNT; }

// The layer is not checked here, so callers must pass 0 to COUNT - 1. The result is the live
// stack; loops that call into panels copy it first.
std::vector<Ref<PanelBase>>& stackOf(int layer) {
    Director::init2DLayer();
    return state->view_stack[static_cast<std::size_t>(layer)];
}

// typeid on a reference gives the object's concrete class, not PanelBase, so removal can look up
// openedPanel by that class.
std::type_index classOf(PanelBase& panel) { return std::type_index(typeid(panel)); }

}  // namespace

void Director::init() {
    initScene();
    platform::logInfo("Director.onLoad");
}

void Director::initScene() { init2DLayer(); }

void Director::init2DLayer() {
    auto& s = *state;
    // layers2D and view_stack are filled together, once, so one index serves both.
    if (!s.layers2D.empty()) return;
    auto& system = ui::UiSystem::current();
    auto root = system.root();
    for (int i = 0; i < PANEL_LAYER::COUNT; ++i) {
        auto layer = ui::make<ui::Component>();
        layer->setName(fmt::format("Layer{}", i));
        layer->setSize(root->size());
        layer->setRelations(ui::RelateWidth | ui::RelateHeight);
        root->addChild(layer);
        s.layers2D.push_back(layer);
        s.view_stack.emplace_back();
    }
}

Ref<ui::Component> Director::getLayer(int layer) {
    init2DLayer();
    return validLayer(layer) ? state->layers2D[static_cast<std::size_t>(layer)] : Ref<ui::Component>();
}

void Director::openPanelInstance(Ref<PanelBase> panel, std::type_index type, std::any context,
                                 SuccessCallback callback) {
    init2DLayer();
    // Set before create, since panels read their context when they load.
    panel->context = std::move(context);
    state->openedPanel.try_emplace(type, panel);
    std::string address = panel->getSourceName();
    QZEventDispatcher::DispatchEventImm("MSG_OPEN_PANEL", address);
    panel->setName(address);
    panel->create([address, callback = std::move(callback)](bool suc) {
        if (callback) callback(suc);
        platform::logInfo("打开:{} {}", address, suc ? "True" : "False");
    });
}

Ref<PanelBase> Director::openedPanel(std::type_index type) {
    auto found = state->openedPanel.find(type);
    if (found == state->openedPanel.end() || !found->second) return {};
    return found->second;
}

void Director::reuseSingleton(Ref<PanelBase> panel, std::any context, SuccessCallback callback) {
    if (callback) callback(true);
    if (!panel) return;
    panel->context = std::move(context);
    panel->setTop();
}

// With -1 gives the top entry as it is, null or not. Otherwise searches down from fromIdx for a
// live panel, starting no higher than the top: with 3 entries, 7 starts at 2.
Ref<PanelBase> Director::peekStack(int layer, int fromIdx) {
    auto& stack = stackOf(layer);
    if (stack.empty()) return {};
    if (fromIdx == -1) return stack.back();
    for (int i = std::min(fromIdx, static_cast<int>(stack.size()) - 1); i >= 0; --i)
        if (stack[static_cast<std::size_t>(i)]) return stack[static_cast<std::size_t>(i)];
    return {};
}

void Director::addPanel(Ref<PanelBase> panel) {
    int layer = panel->panelLayer;
    // Read before the push, or it would be the new panel itself.
    auto previous = peekStack(layer);
    stackOf(layer).push_back(panel);
    getLayer(layer)->addChild(panel);
    if (previous) {
        updatePanelVisibleByLayer(layer);
        previous->onFocus(false);
    }
    panel->onFocus(true);
}

// Walks from the top: a FULL panel hides what lies below it, except SPECIAL ones; CUSTOM ones are
// left as they are and cover nothing. From bottom to top, a plain panel, a FULL one and a plain
// one end up hidden, shown, shown.
void Director::updatePanelVisibleByLayer(int layer) {
    auto stack = stackOf(layer);  // a panel's show or hide may change the stack
    bool covered = false;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* panel = it->tryGet();
        if (!panel || panel->panelStyle == PANEL_STYLE::CUSTOM) continue;
        if (panel->panelStyle != PANEL_STYLE::SPECIAL && covered) {
            panel->hide();
            continue;
        }
        panel->show();
        if (panel->panelStyle == PANEL_STYLE::FULL) covered = true;
    }
}

void Director::closePanel(Ref<PanelBase> panel) {
    if (!panel) return;
    int layer = panel->panelLayer;
    if (panel->isFocus) panel->onFocus(false);
    int index = removeAndDispose(panel);
    // The index is the place the panel had, so the one under it is at index - 1. Closing the top
    // of three (2) gives the focus to entry 1; closing the middle one (1) moves no focus, as entry
    // 0 is not the top.
    if (index > 0) {
        auto under = peekStack(layer, index - 1);
        updatePanelVisibleByLayer(layer);
        if (under && under == peekStack(layer)) under->onFocus(true);
        return;
    }
    // Reached when the panel was at the bottom or not stacked. Layers above UI_TOP hand no focus
    // on; the others search from their own layer down, so a panel left in it comes first.
    if (layer > PANEL_LAYER::UI_TOP) return;
    if (auto top = findSmallerLayerTopIndexPanel(layer)) {
        updatePanelVisibleByLayer(top->panelLayer);
        top->onFocus(true);
    }
}

// Returns the place the panel had, or -1 if it was not in its layer's stack; it is disposed either
// way. It leaves the stack before Dispose, so code run from there no longer finds it in its layer.
int Director::removeAndDispose(Ref<PanelBase> panel) {
    if (!panel) return -1;
    auto& stack = stackOf(panel->panelLayer);
    auto type = classOf(*panel);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i] == panel) {
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            state->openedPanel.erase(type);
            panel->Dispose();
            return static_cast<int>(i);
        }
    }
    platform::logError("can't remove panel:{} in layer:{}", panel->getSourceName(), panel->panelLayer);
    state->openedPanel.erase(type);
    panel->Dispose();
    return -1;
}

Ref<PanelBase> Director::findSmallerLayerTopIndexPanel(int startLayer) {
    for (int layer = startLayer; layer >= 0; --layer)
        if (auto top = peekStack(layer)) return top;
    return {};
}

void Director::setPanelToTop(Ref<PanelBase> panel) {
    int layer = panel->panelLayer;
    auto& stack = stackOf(layer);
    if (stack.empty()) return;
    if (auto top = stack.back()) top->onFocus(false);
    stack.erase(std::remove(stack.begin(), stack.end(), panel), stack.end());
    stack.push_back(panel);
    panel->onFocus(true);
    updatePanelVisibleByLayer(layer);
}

void Director::setPanelToBottom(Ref<PanelBase> panel) {
    int layer = panel->panelLayer;
    auto& stack = stackOf(layer);
    if (panel->isFocus) panel->onFocus(false);
    stack.erase(std::remove(stack.begin(), stack.end(), panel), stack.end());
    stack.insert(stack.begin(), panel);
    // The insert above guarantees a last entry. A panel alone in its layer is also the top, so it
    // gets back the focus it just lost.
    if (auto top = stack.back(); top && !top->isFocus) top->onFocus(true);
    updatePanelVisibleByLayer(layer);
}

// Collects live panels into a separate list, lowest layer first and bottom to top; -1 takes every
// layer. Callers can open or close panels while going through it.
std::vector<Ref<PanelBase>> Director::panels(int layer) {
    std::vector<Ref<PanelBase>> out;
    for (int l = 0; l < PANEL_LAYER::COUNT; ++l) {
        if (layer != -1 && l != layer) continue;
        for (auto& panel : stackOf(l))
            if (panel) out.push_back(panel);
    }
    return out;
}

Ref<PanelBase> Director::findPanelByName(const std::string& panelName) {
    for (auto& panel : panels(-1)) {
        auto address = panel->getSourceName();
        auto cut = address.rfind('/');
        if ((cut == std::string::npos ? address : address.substr(cut + 1)) == panelName) return panel;
    }
    return {};
}

void Director::showWait(const std::string& router) {
    if (!state->waitRouters.insert(router).second) return;
    openPanelWithSingleton<PanelWait>();
}

void Director::hideWait(const std::string& router) {
    if (!state->waitRouters.erase(router)) return;
    // The overlay stays while another router waits: after showing "a" and "b", hiding "a" leaves
    // it up and hiding "b" closes it.
    if (!state->waitRouters.empty()) return;
    if (auto wait = findPanel<PanelWait>(-1)) wait->close(false);
}

bool Director::isWaiting(const std::string& router) { return state->waitRouters.count(router) != 0; }

bool Director::isOtherUiDialogShow() { return stackOf(PANEL_LAYER::UI).size() > 1; }

void Director::closeTop(int layer) {
    for (int l = PANEL_LAYER::COUNT - 1; l >= 0; --l) {
        if (layer != -1 && l != layer) continue;
        auto stack = stackOf(l);
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (*it && (*it)->visible()) {
                platform::logInfo("close top:{}", (*it)->getSourceName());
                (*it)->close(false);
                return;
            }
        }
    }
}

void Director::closeLayer(int layer) {
    for (int l = PANEL_LAYER::COUNT - 1; l >= 0; --l) {
        if (layer != -1 && l != layer) continue;
        // A copy, because close can change the live stack. Visibility is read at each panel's
        // turn, so one that has reappeared by then is closed too.
        auto stack = stackOf(l);
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (*it && (*it)->visible()) (*it)->close(false);
    }
}

void Director::disposeAllPanel() {
    for (int l = 0; l < PANEL_LAYER::COUNT; ++l) {
        // Each stack is emptied before its panels are disposed, so a panel that looks at its layer
        // while going does not find the others; no focus calls are made.
        auto stack = std::move(stackOf(l));
        stackOf(l).clear();
        for (auto& panel : stack)
            if (panel) panel->Dispose();
    }
    state->openedPanel.clear();
}

void Director::debugPanels() {
    platform::logInfo("------ debug panels start ------");
    for (int l = 0; l < PANEL_LAYER::COUNT; ++l)
        for (auto& panel : stackOf(l))
            if (panel)
                platform::logInfo("layer:[{}]  name:[{}] visible:[{}]", l, panel->getSourceName(),
                                  panel->visible() ? "True" : "False");
    platform::logInfo("------ debug panels end ------");
}

bool Director::beginRun() {
    platform::logInfo("mgrScene startRun.");
    if (state->_isSceneOpening) {
        platform::logError("mgr scene is busy");
        return false;
    }
    state->_isSceneOpening = true;
    initScene();
    return true;
}

int Director::nextSceneOpenId() { return ++state->_sceneOpenId; }

void Director::startLoading(std::function<std::unique_ptr<SceneBase>()> make, std::any param) {
    auto& s = *state;
    QZEventDispatcher::DispatchEventImm(BASE_MSG::RES_LOAD_START, std::string("收集能量"));
    // The old scene leaves before the new one is made, so runningScene() gives null until
    // onTaskComplete.
    if (s.runningScene) {
        s.runningScene->onExit();
        s.runningScene.reset();
    }
    try {
        s.nextScene = make();
    } catch (const std::exception& e) {
        platform::logError("mgrScene.runScene:{}", e.what());
        return;
    }
    s.nextSceneparams = std::move(param);
    auto task = s.nextScene->getTaskManager();
    if (!task) {
        onTaskComplete(true);
        return;
    }
    // Stored and wired up before loadAll, which can run onTaskComplete inside the call when the
    // task has nothing to wait for.
    s.task = task;
    task->setLoadingCallback([](bool suc) { onTaskComplete(suc); }, [](float p) { onTaskProgress(p); });
    task->loadAll();
    platform::logInfo("mgrScene 开始加载.");
}

void Director::onTaskProgress(float progress) {
    QZEventDispatcher::DispatchEventImm(BASE_MSG::RES_LOAD_PROGRESS, progress);
}

void Director::onTaskComplete(bool suc) {
    auto& s = *state;
    platform::logInfo("mgrScene 加载完成.{}", suc ? "True" : "False");
    if (!suc) {
        platform::logError("mgrSceen.onResComplete error.");
        return;
    }
    s.runningScene = std::move(s.nextScene);
    // The params are taken out and the opening flag cleared before onEnter, so the scene's own
    // code sees isSceneOpening() as false. RES_LOAD_END goes out last, when its listeners find the
    // scene already entered.
    std::any param = std::exchange(s.nextSceneparams, std::any{});
    s._isSceneOpening = false;
    if (s.runningScene) s.runningScene->onEnter(param);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::RES_LOAD_END, s._sceneOpenId);
}

bool Director::isSceneOpening() { return state->_isSceneOpening; }

int Director::sceneOpenId() { return state->_sceneOpenId; }

SceneBase* Director::runningScene() { return state->runningScene.get(); }

std::shared_ptr<TaskManager> Director::currentTask() { return state->task; }
