#pragma once
// PanelLoading: the loading screen shown while the splash scene's task runs. It shows the task's progress
// and, when loading has ended, waits for a tap where the channel asks for one, plays the intro once in
// the game's life and hands over to the main screen through WAIT_LOADING_CLOSE.

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"

class PanelLoading : public PanelBase {
public:
    static constexpr const char* WAIT_LOADING_CLOSE = "WAIT_LOADING_CLOSE";
    static constexpr const char* kIntroMusicRow = "4";

    PanelLoading();
    std::string PANEL_NAME() override { return "加载界面"; }
    std::string getSourceName() override { return "ui://load/PanelLoading"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void Dispose() override;

    void on_click_buttonSkip();
    void on_click_buttonAgeTip();
    /// Stops the screen where it is with a message in place of the progress.
    void showFailure(const std::string& message);

    bool bStartedAni = false;
    bool handingOver = false;
    /// At most this many frames wait for the next screen to be built before the loading screen goes anyway.
    static constexpr int kHandOverFrames = 120;
    platform::Ref<platform::ui::Component> componentAnimation;
    platform::Ref<platform::ui::Button> buttonSkip;
    platform::Ref<platform::ui::ProgressBar> progressBardLoading;
    platform::Ref<platform::ui::Button> buttonAgeTip;
    platform::Ref<platform::ui::TextField> labelClickTip;
    platform::Ref<platform::ui::TextField> labelProgress;
    platform::Ref<platform::ui::TextField> labelLicenseInfo;
    platform::Ref<platform::ui::Group> groupNormalContent;

private:
    void onProgress(float progress);
    void onLoadEnd(int openId);
    void startAni();
    void skip();
    void handOver();

    bool failed = false;
};
