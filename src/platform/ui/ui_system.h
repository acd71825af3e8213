#pragma once
// The UI of a run: it owns every node, scales the design size of 576 x 1024 to the screen, turns the host's
// touches into UI events through the hit test, and hands the renderer a draw list each frame.
//
// The root is 576 wide and taller on long screens (or 1024 high and wider on wide ones); the game's director
// puts its layers under it, in order. An overlay above the root holds drop-downs. Touches that hit a node
// are consumed; the rest go on to the scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/ui/component.h"

namespace platform::ui {

class Loader;
class List;
class TextInput;
class Transition;
class UiPackages;

inline constexpr float kDesignWidth = 576;
inline constexpr float kDesignHeight = 1024;
/// Input handlers of higher priority are asked first; the UI comes before the scene's touch handling.
inline constexpr int kUiInputPriority = 1000;

class UiSystem : public System {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    /// The running engine's UI.
    static UiSystem& current();

    template <class T, class... A>
    Ref<T> create(A&&... args) {
        return adopt(std::make_unique<T>(std::forward<A>(args)...));
    }
    template <class T>
    Ref<T> adopt(std::unique_ptr<T> node) {
        Ref<T> handle(node.get());
        keep(std::unique_ptr<Node>(std::move(node)));
        return handle;
    }

    Ref<Component> root() const { return root_; }
    Ref<Component> overlay() const { return overlay_; }
    /// Screen pixels per design unit.
    float contentScale() const { return scale_; }
    /// The root's size in design units.
    glm::vec2 rootSize() const;
    /// Follows the engine's screen size; called every frame, and by tests after changing it.
    void updateScale();
    /// Lays every node that relates to the screen over the whole screen (part of updateScale).
    void coverScreen();

    // Touches.
    bool handleInput(const InputEvent& event);
    /// The node a touch at this screen position would reach, or none.
    Ref<Node> hitTest(glm::vec2 screen) const;
    void captureTouch(int touchId, Ref<Node> node);
    /// The touch no longer clicks when it ends (a list began to scroll).
    void cancelClick(int touchId);
    /// Ends every touch as cancelled (focus loss).
    void cancelTouches();

    // Text focus.
    Ref<TextInput> focus() const { return focus_; }
    void setFocus(Ref<TextInput> input);

    /// The whole UI as the renderer draws it, over the 3D scene.
    void buildDrawList(render::DrawList& out) const;
    render::DrawList drawList() const;

    /// Transitions and list inertia; runs in the frame's tween phase.
    void tick(float dt);
    void track(Ref<Transition> transition);
    void track(Ref<List> list);

    UiPackages& packages() { return *packages_; }

    /// Fetches a picture from outside for a loader; the web-request feature installs it. Without it an
    /// outside address leaves the loader empty.
    using ExternalLoader = std::function<void(Ref<Loader> loader, const std::string& url)>;
    void setExternalLoader(ExternalLoader fn) { external_ = std::move(fn); }
    void requestExternal(Ref<Loader> loader, const std::string& url);

    /// The open screen of that class name; by default a node of that name on a layer (a child of a child of
    /// the root). The game's director installs its own finder.
    using ScreenFinder = std::function<Ref<Component>(const std::string& name)>;
    void setScreenFinder(ScreenFinder fn) { screenFinder_ = std::move(fn); }
    Ref<Component> findScreen(const std::string& name) const;

    std::size_t nodeCount() const { return nodes_.size(); }
    /// Called by Node::dispose; the memory goes at the end of the frame.
    void retire(Node& node);
    void collect();

private:
    struct TouchState {
        int id = 0;
        std::vector<Ref<Node>> downChain;  // the hit node and its parents at touch down
        std::vector<Ref<Node>> hover;      // the same for the current position
        std::vector<Ref<Node>> captured;
        bool clickCancelled = false;
    };
    void keep(std::unique_ptr<Node> node);
    TouchState* touchState(int id);
    bool touchDown(const TouchEvent& t);
    bool touchMove(const TouchEvent& t);
    bool touchUp(const TouchEvent& t, bool cancelled);
    std::vector<Ref<Node>> chainAt(glm::vec2 screen) const;
    void bubble(const std::vector<Ref<Node>>& chain, EventKind kind, const TouchEvent& t);
    void updateHover(TouchState& state, std::vector<Ref<Node>> now, const TouchEvent& t);
    bool handleText(const InputEvent& event);

    Engine& engine_;
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Node>> retired_;
    Ref<Component> root_, overlay_;
    float scale_ = 1;
    std::vector<TouchState> touches_;
    Ref<TextInput> focus_;
    std::vector<Ref<Transition>> transitions_;
    std::vector<Ref<List>> lists_;
    std::unique_ptr<UiPackages> packages_;
    ExternalLoader external_;
    ScreenFinder screenFinder_;
    bool renderer_ = false;
    InputHandlerId inputHandler_ = 0;
    std::vector<PhaseHookId> hooks_;
};

/// Creates a node in the running engine's UI.
template <class T, class... A>
Ref<T> make(A&&... args) {
    return UiSystem::current().create<T>(std::forward<A>(args)...);
}

}  // namespace platform::ui
