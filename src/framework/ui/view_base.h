#pragma once
// ViewBase: the base of every view built from a UI package item. create() builds the item (loading its
// package first when needed), runs the view's preload task, binds the named nodes to fields, reports to
// the opener, and then calls onCreate. A node that the package lacks is reported in the run's missing
// list and its field stays empty; the view still builds.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/callbacks.h"
#include "framework/core/event_listener.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/view.h"
#include "platform/ui/component.h"

class TaskManager;

class ViewBase : public platform::ui::Component, public IView, public IEventListener {
public:
    ViewBase();

    std::string getSourceName() override;
    /// Builds the view; the callback gets true once it is built and bound, false otherwise.
    virtual void create(SuccessCallback callback);
    /// After the item is instantiated, before the preload task.
    virtual void onPrepareData() {}
    /// Adds the assets and steps the view needs before it is shown.
    virtual void onAddPreLoadRes(TaskManager& /*task*/) {}
    void onCreate() override {}
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }
    virtual void setTop();
    virtual void setBottom();
    void getExportNodeNames() override;
    bool isListenerValid() override { return !isDisposed(); }

    void setContext(std::any value) { context = std::move(value); }
    /// Runs func once the view is built (at once when it is); never on a disposed view.
    void callIfLoaded(std::function<void()> func);
    /// Disposes the built item, then the view.
    virtual void Dispose();

    bool isLoaded() const { return _isLoaded; }
    bool isLoading() const { return _isLoading; }
    platform::Ref<platform::ui::Component> resNode() const { return resNode_; }
    void onResourceLoadedFail();

    /// The package and item of an address: "ui://main/PanelGame" gives "main" and "PanelGame".
    static std::string packageOf(const std::string& address);
    static std::string itemOf(const std::string& address);
    /// "Assets/Game/pane/main/main" for the package "main".
    static std::string packagePath(const std::string& package);

    std::string viewName;
    std::any context;

protected:
    /// The node "CC_" or "cc_" + field name (as named in the package), as a T; empty, and reported
    /// missing, when there is none or it is of another kind.
    template <class T>
    platform::Ref<T> bindNode(const std::string& nodeName) {
        auto node = findChild(nodeName);
        auto typed = platform::refCast<T>(node);
        if (!typed) reportMissingNode(nodeName, static_cast<bool>(node));
        return typed;
    }
    /// Binds the node's click to a handler of this view; the handler is never called after disposal.
    template <class V>
    void bindClick(const platform::Ref<platform::ui::Node>& node, void (V::*handler)()) {
        platform::Ref<V> self(static_cast<V*>(this));
        ExportViewTool::bindClickFunc(node, [self, handler] {
            if (auto* view = self.tryGet()) (view->*handler)();
        });
    }
    /// Records a node that binding asked for and did not find (or found of another kind).
    void reportMissingNode(const std::string& nodeName, bool wrongKind);

private:
    void onResLoaded(SuccessCallback callback);
    void onResourceLoaded(platform::Ref<platform::ui::Component> node);

    platform::Ref<platform::ui::Component> resNode_;
    bool _isLoaded = false;
    bool _isLoading = false;
    std::vector<std::function<void()>> delayCalls;
};
