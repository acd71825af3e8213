#pragma once
// ScaleButton: the press feedback of a button. It swells the node a little while a press is on it and
// springs back when the press ends or the finger rolls off. It never blocks or delays the click, which is
// bound separately. It lives as long as its node: the node's listeners hold it.

#include <memory>

#include "platform/ui/node.h"

class ScaleButton : public std::enable_shared_from_this<ScaleButton> {
public:
    /// A feedback for node, listening to its presses; kept alive by the node's listeners.
    static std::shared_ptr<ScaleButton> attach(platform::Ref<platform::ui::Node> node);

    /// Remembers the node and listens to its touch begin, touch end and roll-out.
    ScaleButton& setGuiNode(platform::Ref<platform::ui::Node> node);
    platform::Ref<platform::ui::Node> guiNode() const { return _guiNode; }

    bool visible() const;
    void setVisible(bool v);
    float x() const;
    void setX(float v);
    float y() const;
    void setY(float v);
    float alpha() const;
    void setAlpha(float v);

    bool bTween = true;
    bool bTouchBegin = false;

    static constexpr float kPressedScale = 1.1f;
    static constexpr float kFeedbackSeconds = 0.05f;

private:
    void pressed();
    void released();

    platform::Ref<platform::ui::Node> _guiNode;
};
