#pragma once
// The base of every UI object: placement, visibility, the events it raises, and the slots the game keeps
// on every node (its designed position, click debounce, click sound, free user data).
//
// Coordinates are design units with the origin at the parent's top left and y down. (x, y) is the top-left
// corner, or the pivot's position when the pivot is the anchor. Scale and rotation turn about the pivot.
// A node is shown when its own flag, its group's and its controller pages all say so.
// Nodes are created with ui::make<T>() and live until dispose(); memory is released at the end of the frame.

#include <glm/glm.hpp>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/events.h"

namespace platform::render {
struct DrawCommand;
}

namespace platform::ui {

class Component;
class Controller;
class Group;
class DrawContext;

/// Follows the parent's size: stretch with it, or keep a distance to its right or bottom edge or centre.
enum Relation : unsigned {
    RelateNone = 0,
    RelateWidth = 1,
    RelateHeight = 2,
    RelateRight = 4,
    RelateBottom = 8,
    RelateCenter = 16,
    RelateMiddle = 32,
    // Covers the whole screen wherever its parent stands, at every screen shape (veils, masks, backdrops
    // drawn at the design size would leave bands on wider or taller screens).
    RelateScreen = 64,
};

class Node : public Handled {
public:
    Node();
    ~Node() override;

    /// The kind as the driver names it: "component", "button", "text", "image", ...
    virtual const char* kind() const { return "node"; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the UI down to this node, joined by '/'.
    std::string path() const;

    // Placement.
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    glm::vec2 position() const { return position_; }
    virtual void setPosition(glm::vec2 p);
    void setX(float v) { setPosition({v, position_.y}); }
    void setY(float v) { setPosition({position_.x, v}); }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 s);
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot, bool asAnchor = false);
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    glm::vec2 scale() const { return scale_; }
    void setScale(glm::vec2 s) { scale_ = s; }
    float rotation() const { return rotation_; }  // degrees, clockwise on screen
    void setRotation(float degrees) { rotation_ = degrees; }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }
    unsigned relations() const { return relations_; }
    void setRelations(unsigned r) { relations_ = r; }

    // Visibility and touch.
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    /// Own flag, group and controller pages together; says nothing of the parents.
    bool shownHere() const;
    /// Shown here and every parent up to the root is shown too, on the UI root.
    bool shown() const;
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }

    Ref<Component> parent() const { return parent_; }
    Ref<Group> group() const { return group_; }
    void setGroup(Ref<Group> g) { group_ = std::move(g); }
    /// Removes the node from its parent without disposing it.
    void removeFromParent();

    // Conversions between this node's local units and screen pixels.
    glm::vec2 localToGlobal(glm::vec2 local = {0, 0}) const;
    glm::vec2 globalToLocal(glm::vec2 screen) const;
    /// The local transform: parent-local point from a point in this node.
    glm::mat3 localMatrix() const;
    /// The whole transform from this node's units to screen pixels.
    glm::mat3 globalMatrix() const;

    // Pages of a controller in which the node is shown, and positions by page.
    void showOnPages(Ref<Controller> controller, std::vector<int> pages);
    void placeOnPage(Ref<Controller> controller, int page, glm::vec2 position);
    /// Applies the positions stored for the controller's current page.
    void applyController(const Controller& controller);

    // Events.
    EventListeners& onClick() { return onClick_; }
    EventListeners& onTouchBegin() { return onTouchBegin_; }
    EventListeners& onTouchMove() { return onTouchMove_; }
    EventListeners& onTouchEnd() { return onTouchEnd_; }
    EventListeners& onRollOver() { return onRollOver_; }
    EventListeners& onRollOut() { return onRollOut_; }
    EventListeners& listeners(EventKind kind);
    /// Runs the node's own reaction, then its listeners (the dispatcher bubbles).
    void dispatch(EventContext& ctx);

    // Slots the game keeps on every node; the toolkit never writes them.
    bool hasOriginPos = false;
    float originX = 0, originY = 0;
    float clickDeltaTime = 0;  // seconds between two accepted clicks; 0 accepts every click
    std::string clickSound;    // empty: the default click sound
    std::any userData;
    /// The click debounce: false while a click at game time `now` comes within clickDeltaTime of the last
    /// accepted one; otherwise true, and the interval starts again.
    bool acceptClick(double now);

    /// Ends the node: its tweens and transitions stop without completing, its children are disposed and it
    /// leaves its parent. Handles to it test false from now on.
    void dispose();
    bool isDisposed() const { return !isAlive(); }

    /// Adds the node's drawing to the list (the node is shown; ctx holds its transform).
    virtual void draw(DrawContext& ctx) const;
    /// True when a point inside the node's rectangle hits the node itself (not a child).
    virtual bool hitsSelf() const { return true; }

protected:
    virtual void onSizeChanged(glm::vec2 /*old*/) {}
    /// The node's own reaction to an event, before its listeners (a button presses, a list scrolls).
    virtual void handle(EventContext& /*ctx*/) {}
    virtual void onDispose() {}

private:
    friend class Component;
    friend class UiSystem;
    struct DisplayGear {
        Ref<Controller> controller;
        std::vector<int> pages;
    };
    struct PositionGear {
        Ref<Controller> controller;
        std::map<int, glm::vec2> positions;
    };

    std::string name_;
    glm::vec2 position_{0}, size_{0}, pivot_{0}, scale_{1};
    float rotation_ = 0, alpha_ = 1;
    bool pivotAsAnchor_ = false, visible_ = true, touchable_ = true;
    unsigned relations_ = RelateNone;
    Ref<Component> parent_;
    Ref<Group> group_;
    std::vector<DisplayGear> displayGears_;
    std::vector<PositionGear> positionGears_;
    EventListeners onClick_, onTouchBegin_, onTouchMove_, onTouchEnd_, onRollOver_, onRollOut_, other_;
    std::size_t storeIndex_ = static_cast<std::size_t>(-1);
    bool isRoot_ = false;
    double nextClickTime_ = 0;
};

}  // namespace platform::ui
