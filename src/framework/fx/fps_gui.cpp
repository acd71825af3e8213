/*
 * Counts its own updates and turns them into a rate about twice a second, then refreshes a label
 * on the UI overlay in the same update. The rate is shared by the run, while the frame count, the
 * time mark and the label belong to each component. The label is made on first showing, hidden on
 * disable and disposed with the component.
 */
#include "framework/fx/fps_gui.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/ui/ui_system.h"

COMPONENT_FIELDS(FpsGUI, offsetSpace)

namespace ui = platform::ui;

namespace {
const platform::RunLocal<int> sharedValue;
constexpr glm::vec4 kGreen{0, 1, 0, 1};
}  // namespace

int& FpsGUI::value() { return *sharedValue; }

void FpsGUI::update() {
    _loop += 1;
    const auto now = static_cast<float>(engine().time());
    const float elapsed = now - _time;
    if (elapsed >= kMeasureSeconds) {
        // The time really elapsed is the divisor, not the nominal half second: 31 frames in 0.51 s
        // give 60.8, stored as 61.
        value() = static_cast<int>(std::lround(_loop / elapsed));
        _loop = 0;
        _time = now;
    }
    showLabel();
}

void FpsGUI::showLabel() {
    // The readout needs a screen; a run without a UI counts all the same.
    auto* uiSystem = engine().findSystem<ui::UiSystem>();
    if (!uiSystem) return;
    if (!label_) {
        label_ = ui::make<ui::TextField>();
        label_->setName("FpsGUI");
        label_->setTouchable(false);
        label_->setColor(kGreen);
        uiSystem->overlay()->addChild(label_);
        // No scale that passes the check below equals 0, so a new label gets its font size at
        // once.
        labelScale_ = 0;
    }
    // Pixels on the screen, whatever the UI's scale.
    const float scale = uiSystem->contentScale();
    if (scale <= 0) return;
    if (scale != labelScale_) {
        // UI units are screen pixels divided by the scale: at scale 2 the 30 pixel font becomes
        // size 15 and an offset of 500 becomes 250.
        label_->setFontSize(kFontPixels / scale);
        labelScale_ = scale;
    }
    label_->setPosition({0, float(offsetSpace) / scale});
    label_->setVisible(true);
    std::string text = "FPS:" + std::to_string(value());
    if (label_->text() != text) label_->setText(std::move(text));
}

std::string FpsGUI::shownText() const {
    auto* label = label_.tryGet();
    return label && label->visible() ? label->text() : std::string();
}

void FpsGUI::onDisable() {
    if (auto* label = label_.tryGet()) label->setVisible(false);
}

void FpsGUI::onDestroy() {
    if (auto* label = label_.tryGet()) label->dispose();
}
