#pragma once
// A progress bar whose value the player drags with the child "grip" (or sets by touching the bar).

#include "platform/ui/progress_bar.h"

namespace platform::ui {

class Slider : public ProgressBar {
public:
    Slider();
    const char* kind() const override { return "slider"; }

    /// Raised when the player changes the value (not when code sets it).
    EventListeners& onChanged() { return onChanged_; }
    void setWholeNumbers(bool on) { wholeNumbers_ = on; }

    void onConstructed() override;

protected:
    void update() override;
    void handle(EventContext& ctx) override;

private:
    void dragTo(glm::vec2 screen, int touchId);

    EventListeners onChanged_;
    bool wholeNumbers_ = false, dragging_ = false;
};

}  // namespace platform::ui
