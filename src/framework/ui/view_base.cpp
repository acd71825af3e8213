/*
 * Builds a view from its UI package item in stages. create loads the package if needed,
 * onResLoaded builds the item and runs the preload task, and onResourceLoaded puts the item into
 * the view and binds its nodes. The opener's callback then comes first, onCreate next and the
 * queued calls last. The view can be disposed during a wait or inside a callback, so the stages
 * hold a Ref and test it before they go on.
 */
#include "framework/ui/view_base.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/loading/res_loader.h"
#include "framework/loading/task_manager.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

using platform::Ref;
namespace ui = platform::ui;

ViewBase::ViewBase() = default;

// Every concrete view names its own UI resource and binds its own nodes; a view that forgets is a
// programming error, raised where it is used so the frame's guard reports it.
std::string ViewBase::getSourceName() {
    throw std::logic_error("ViewBase.getSourceName: the view names no UI resource");
}

void ViewBase::getExportNodeNames() {
    throw std::logic_error("ViewBase.getExportNodeNames: the view binds no nodes of its own");
}

std::string ViewBase::packageOf(const std::string& address) {
    auto parsed = ui::Address::parse(address);
    // An address that does not parse gives an empty package, which onResLoaded turns into a failed
    // build.
    return parsed ? parsed->package : std::string();
}

std::string ViewBase::itemOf(const std::string& address) {
    auto parsed = ui::Address::parse(address);
    return parsed ? parsed->item : std::string();
}

std::string ViewBase::packagePath(const std::string& package) {
    // The package name is both folder and file: "load" gives Assets/Game/pane/load/load.
    return fmt::format("Assets/Game/pane/{0}/{0}", package);
}

void ViewBase::create(SuccessCallback callback) {
    auto report = [&callback](bool ok) {
        if (callback) callback(ok);
    };
    // A second create during or after a build reports false and leaves the first one undisturbed.
    if (_isLoaded || _isLoading) return report(false);
    std::string address = getSourceName();
    if (address.empty()) {
        platform::logError("AsyncObject.create: can't find resourceName.");
        return report(false);
    }
    _isLoading = true;
    viewName = itemOf(address);
    std::string package = packageOf(address);
    auto& packages = ui::UiSystem::current().packages();
    // An empty package has nothing to load and goes straight on to onResLoaded, which reports it
    // missing and fails.
    if (package.empty() || packages.isLoaded(package)) {
        onResLoaded(std::move(callback));
        return;
    }
    platform::logInfo("异步加载资源:{}", address);
    Ref<ViewBase> self(this);
    // The load's own result is not used; onResLoaded decides by whether the package now offers the
    // component.
    ResLoader::loadPakPackageAsync(packagePath(package), [self, callback](bool) {
        // A view closed while its package loaded still reports, with false.
        if (auto* view = self.tryGet())
            view->onResLoaded(callback);
        else if (callback)
            callback(false);
    });
}

void ViewBase::onResLoaded(SuccessCallback callback) {
    auto fail = [&callback] {
        if (callback) callback(false);
    };
    if (isDisposed()) return fail();
    std::string address = getSourceName();
    auto& packages = ui::UiSystem::current().packages();
    if (packageOf(address).empty() || !packages.hasComponent(address)) {
        platform::reportMissing("screen " + address);
        return fail();
    }
    auto node = packages.build(address);
    if (!node) return fail();
    // Runs before onAddPreLoadRes, so a view can choose what to preload from the data prepared
    // here.
    onPrepareData();
    auto task = std::make_shared<TaskManager>();
    onAddPreLoadRes(*task);
    Ref<ViewBase> self(this);
    task->setLoadingCallback(
        [self, node, callback](bool ok) {
            auto* view = self.tryGet();
            if (!ok || !view) {
                // The item has not been added to the view yet, so disposing the view would not
                // take it along; it is disposed here.
                if (node) node->dispose();
                if (callback) callback(false);
                return;
            }
            view->onResourceLoaded(node);
            if (callback) callback(true);
            // The opener's callback may have closed the view, and onCreate may do so too; the raw
            // pointer must not be used until self has been tested again.
            if (!self) return;
            view->onCreate();
            if (!self) return;
            // Moved out first, because a queued call may dispose the view, and Dispose clears
            // delayCalls while this loop is still running.
            auto calls = std::move(view->delayCalls);
            view->delayCalls.clear();
            for (auto& call : calls) call();
        },
        nullptr);
    task->loadAll();
}

void ViewBase::onResourceLoaded(Ref<ui::Component> node) {
    // Set before the opener's callback and onCreate, so a callIfLoaded made from either runs at
    // once, ahead of the calls queued earlier.
    _isLoaded = true;
    _isLoading = false;
    resNode_ = node;
    setSize(node->size());
    setPivot(node->pivot(), true);
    addChild(node);
    // The item covers the view exactly: its top left at the view's, or its anchored pivot where that falls.
    glm::vec2 at = node->pivotAsAnchor() ? node->pivot() * node->size() : glm::vec2(0);
    // An item of 200 x 100 with an anchored pivot of 0.5, 0.5 goes to 100, 50; without anchoring
    // it goes to 0, 0.
    node->setPosition(at);
    // The bindings come after the item is stored and added, so they can look nodes up in it.
    getExportNodeNames();
}

void ViewBase::setTop() {
    if (auto p = parent()) p->setChildIndex(Ref<ui::Node>(this), p->numChildren() - 1);
}

void ViewBase::setBottom() {
    if (auto p = parent()) p->setChildIndex(Ref<ui::Node>(this), 0);
}

void ViewBase::callIfLoaded(std::function<void()> func) {
    // A call on a disposed view is dropped silently; before the build it waits in delayCalls until
    // onCreate has returned.
    if (isDisposed()) return;
    if (_isLoaded) {
        func();
        return;
    }
    delayCalls.push_back(std::move(func));
}

void ViewBase::Dispose() {
    if (resNode_) resNode_->dispose();
    resNode_.reset();
    delayCalls.clear();
    // The test lets Dispose be called again without disposing the node twice.
    if (!isDisposed()) dispose();
}

void ViewBase::onResourceLoadedFail() { platform::logWarning("资源加载失败:{}", getSourceName()); }

void ViewBase::reportMissingNode(const std::string& nodeName, bool wrongKind) {
    std::string where = getSourceName() + " " + nodeName;
    platform::reportMissing(wrongKind ? "node of another kind " + where : "node " + where);
}
