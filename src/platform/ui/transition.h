#pragma once
// A named animation of a component's children, authored in the package: each step changes one property of
// one child at a start time, at once or over a duration. Play, stop and a completion that runs once all
// steps (and repeats) have finished. Disposing the component stops it without the completion.

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/ease.h"

namespace platform::ui {

class Component;
class Node;

class Transition : public Handled {
public:
    enum class Property { Position, Scale, Alpha, Rotation, Visible };
    struct Step {
        std::string target;  // a child's name; empty for the component itself
        Property property = Property::Alpha;
        float time = 0;                 // seconds from the start
        float duration = 0;             // 0 sets the value at `time`
        std::optional<glm::vec2> from;  // none: the value at the step's start
        glm::vec2 to{0};                // Visible: x != 0
        Ease ease = Ease::QuadOut;
    };

    Transition(Ref<Component> owner, std::string name);
    ~Transition() override;

    const std::string& name() const { return name_; }
    void addStep(Step step);
    const std::vector<Step>& steps() const { return steps_; }
    /// Seconds from the start to the end of the last step.
    float length() const;

    /// Plays `times` times (-1: for ever) after `delay`; the completion runs after the last play.
    void play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
    /// Stops; with `setToEnd` every step jumps to its end value; the completion runs only when `complete`.
    void stop(bool setToEnd = true, bool complete = false);
    bool playing() const { return playing_; }
    void setTimeScale(float s) { timeScale_ = s; }

    /// Called each frame by the UI.
    void advance(float dt);
    void dispose();

private:
    struct Running {
        bool started = false, ended = false;
        glm::vec2 from{0};
    };
    Ref<Node> targetOf(const Step& step) const;
    static glm::vec2 read(const Node& node, Property p);
    static void write(Node& node, Property p, glm::vec2 v);
    void applyAt(float t);

    Ref<Component> owner_;
    std::string name_;
    std::vector<Step> steps_;
    std::vector<Running> running_;
    std::function<void()> onComplete_;
    float time_ = 0, delay_ = 0, timeScale_ = 1;
    int timesLeft_ = 0;
    bool playing_ = false;
};

}  // namespace platform::ui
