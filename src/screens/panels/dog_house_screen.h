#pragma once
// PanelDogHouse: the dog house's screen, opened by the dog house's trigger after it paused the stage with
// "show_dog_house_trigger"; closing resumes the stage with the same reason. Its cells come with the dog
// house's own screen; until its package exists, opening it reports the screen missing and closes at once,
// so the stage's pause ends as if the player had closed it.

#include "framework/ui/panel_base.h"

class PanelDogHouse : public PanelBase {
public:
    PanelDogHouse();
    std::string PANEL_NAME() override { return "犬舍界面"; }
    std::string getSourceName() override { return "ui://dog/PanelDogHouse"; }
    void getExportNodeNames() override {}
    void create(SuccessCallback callback) override;
    void Dispose() override;

    static constexpr const char* kPauseReason = "show_dog_house_trigger";
};
