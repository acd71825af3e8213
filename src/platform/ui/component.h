#pragma once
// A container of nodes, drawn in child order (later children on top). It owns its controllers and named
// transitions. A plain component is not hit by itself, so an empty container lets touches through; an
// opaque one (a button, a list, a panel background) catches touches over its whole rectangle.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/node.h"

namespace platform::ui {

class Controller;
class Transition;

class Component : public Node {
public:
    Component();
    ~Component() override;
    const char* kind() const override { return "component"; }

    // Children, in drawing order.
    void addChild(Ref<Node> child);
    void addChildAt(Ref<Node> child, std::size_t index);
    /// Takes the child out without disposing it.
    void removeChild(const Ref<Node>& child);
    void setChildIndex(const Ref<Node>& child, std::size_t index);
    std::size_t numChildren() const { return children_.size(); }
    Ref<Node> childAt(std::size_t index) const;
    /// The first direct child with this name.
    Ref<Node> child(const std::string& name) const;
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// Depth first, in child order, including this component's own subtree of components.
    Ref<Node> findChild(const std::string& name) const;
    template <class T>
    Ref<T> findChildAs(const std::string& name) const {
        return refCast<T>(findChild(name));
    }

    // Controllers and transitions.
    Ref<Controller> addController(std::string name, std::vector<std::string> pages);
    Ref<Controller> controller(const std::string& name) const;
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
    Ref<Transition> addTransition(std::string name);
    Ref<Transition> transition(const std::string& name) const;
    const std::vector<std::unique_ptr<Transition>>& transitions() const { return transitions_; }
    /// Called by a controller of this component when its page changes.
    void controllerChanged(const Controller& controller);

    /// When true the component catches touches over its rectangle even where no child is.
    bool opaque() const { return opaque_; }
    void setOpaque(bool o) { opaque_ = o; }
    /// When true, children are drawn and touched only inside the component's rectangle.
    bool clipping() const { return clipping_; }
    void setClipping(bool c) { clipping_ = c; }
    /// Children are shifted by this much (a scrolled list's content).
    glm::vec2 childOffset() const { return childOffset_; }

    /// Called once the package builder has built the children, controllers and transitions; a registered
    /// widget class binds its nodes here.
    virtual void onConstructed() {}

    void draw(DrawContext& ctx) const override;
    bool hitsSelf() const override { return opaque_; }

protected:
    void onSizeChanged(glm::vec2 old) override;
    void onDispose() override;
    void setChildOffset(glm::vec2 o) { childOffset_ = o; }

private:
    std::vector<Ref<Node>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    glm::vec2 childOffset_{0};
    bool opaque_ = false;
    bool clipping_ = false;
};

}  // namespace platform::ui
