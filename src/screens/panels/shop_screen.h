#pragma once
// PanelShop: the shop of vehicles and skins, opened from the HUD and from the staff screen's skin button.
// Its list and purchases come with the shop's own screen; until its package exists, opening it reports the
// screen missing and opens nothing.

#include "framework/ui/panel_base.h"

class PanelShop : public PanelBase {
public:
    PanelShop();
    std::string PANEL_NAME() override { return "商店界面"; }
    std::string getSourceName() override { return "ui://shop/PanelShop"; }
    void getExportNodeNames() override {}
    void create(SuccessCallback callback) override;
};
