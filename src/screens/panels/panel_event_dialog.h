#pragma once
// PanelEventDialog: a waiting story event told in full, with up to four answers. An answer may first need
// a rewarded video. The chosen answer is applied at once (coins and reputation, staff hired for a time or
// a building opened, extra customers, a rapper or a beggar), the event is recorded as finished with the
// answer, an after-answer text is tipped, and the dialog closes. It can be closed without answering only
// when every answer needs a video and no video can be shown.

#include <array>
#include <optional>
#include <string>

#include "framework/core/event_data.h"
#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

class CustomHubEventTip;

struct PanelEventDialogContext {
    std::string eventId;
};

class PanelEventDialog : public PanelBase {
public:
    static constexpr const char* kAdPoint = "random_event_get";
    static constexpr int kChoiceCount = 4;

    PanelEventDialog();
    std::string PANEL_NAME() override { return "PanelEventDialog"; }
    std::string getSourceName() override { return "ui://event/PanelEventDialog"; }
    void getExportNodeNames() override;
    void onPrepareData() override;
    void onLoaded() override;

    void clickSelect(int n);
    /// Applies answer n, records the event as finished and closes.
    void doSelect(int n);
    /// Applies answer n of an event; what doSelect does, for a video result that may come after the
    /// dialog has gone.
    static void applyChoice(const std::string& eventId, int n);
    void refreshTestInfo();

    void on_click_buttonSelect1() { clickSelect(1); }
    void on_click_buttonSelect2() { clickSelect(2); }
    void on_click_buttonSelect3() { clickSelect(3); }
    void on_click_buttonSelect4() { clickSelect(4); }
    void on_click_buttonClose();

    std::optional<PanelEventDialogContext> ctx;
    platform::Ref<platform::ui::TextField> labelTitle;
    platform::Ref<platform::ui::TextField> labelDesc;
    std::array<platform::Ref<platform::ui::TextField>, kChoiceCount> labelChoiceDesc;
    platform::Ref<platform::ui::Button> buttonClose;
    std::array<platform::Ref<platform::ui::Button>, kChoiceCount> buttonSelect;
    platform::Ref<CustomHubEventTip> customEventTip;
    platform::Ref<platform::ui::Group> groupTestInfo;
    platform::Ref<platform::ui::Loader> loaderEventIcon;

private:
    void onMsgAdvFail(const EventData& data);
    /// No answer can be taken without a video, and none can be shown: the player may leave.
    void showCloseWhenLockedIn(bool videoAvailable);
};
