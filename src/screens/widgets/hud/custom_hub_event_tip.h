#pragma once
// CustomHubEventTip: the tip of one waiting story event: its picture, a wobbling badge and the seconds left
// before it expires. The screen that holds the tip handles the tap on it.

#include <optional>
#include <string>

#include "framework/input/custom_component.h"
#include "platform/tween/tween.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

class CustomHubEventTip : public CustomButton {
public:
    static constexpr const char* kAddress = "ui://main/CustomHubEventTip";
    static constexpr float kWobbleDegrees = 25;

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;

    /// Shows that event's pictures; a row without them leaves the pictures as they were.
    void setEventId(const std::string& eventId);
    /// The per-frame countdown; the label keeps its last text once the event has gone or run out.
    void refreshCountDown();
    void on_click_labelCountDown();

    std::optional<std::string> currEventId;
    platform::Ref<platform::tween::Tween> seq;
    platform::Ref<platform::ui::Loader> loaderEventBgIcon;
    platform::Ref<platform::ui::Loader> loaderEventIcon;
    platform::Ref<platform::ui::TextField> labelCountDown;
};
