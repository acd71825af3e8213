#pragma once
// PanelItemGet: the item-received pop-up, opened with an ItemInfo. Its filling and buttons come with the
// item pop-up's own rules; until then it opens, shows its package and closes from its buttons.

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"

class PanelItemGet : public PanelBase {
public:
    PanelItemGet();
    std::string PANEL_NAME() override { return "获得物品"; }
    std::string getSourceName() override { return "ui://itemGot/PanelItemGet"; }
    void getExportNodeNames() override {}
};
