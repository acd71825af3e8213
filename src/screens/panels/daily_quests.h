#pragma once
// PanelDailyQuest: the list of quests with their progress and rewards, opened by the main screen's quest
// button without a record. Until its package exists it opens nothing, and the missing screen is reported once.

#include "framework/ui/panel_base.h"

class PanelDailyQuest : public PanelBase {
public:
    std::string PANEL_NAME() override { return "每日任务界面"; }
    std::string getSourceName() override { return "ui://quest/PanelDailyQuest"; }
    void getExportNodeNames() override {}
};
