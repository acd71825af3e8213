#pragma once
// FpsGUI: the debug menu's frame-rate readout. While it is on an active object it counts frames, measures
// the rate every half second into the shared `value`, and shows "FPS:" and the rate in green near the
// screen's left edge, `offsetSpace` pixels from the top, above every screen.

#include <string>

#include "platform/scene/prefab.h"
#include "platform/ui/text_field.h"

class FpsGUI : public platform::Component {
public:
    COMPONENT(FpsGUI)

    static constexpr double kMeasureSeconds = 0.5;
    static constexpr float kFontPixels = 30;

    /// The last rate measured, frames a second, shared by every counter of the run.
    static int& value();

    // Authored fields.
    int offsetSpace = 500;  // screen pixels above the label

    void update() override;
    void onDisable() override;
    void onDestroy() override;

    /// The label as shown ("FPS:60"); "" while nothing is shown.
    std::string shownText() const;

    // Run-time state.
    float _loop = 0;  // frames counted since the last measurement
    float _time = 0;  // engine time of the last measurement

private:
    void showLabel();

    platform::Ref<platform::ui::TextField> label_;
    float labelScale_ = 0;  // the UI scale the label was placed for
};
