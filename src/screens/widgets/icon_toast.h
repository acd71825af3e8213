#pragma once
// IconAmountTipItem: the icon toasts that live for the whole run on the top layer, above every screen.
// init places their container once; showing a toast on UI_SHOW_ICON_AMOUNT_TIP comes with the toasts'
// own rules.

#include "framework/ui/view_base.h"

class IconAmountTipItem : public ViewBase {
public:
    static constexpr const char* kContainerName = "IconAmountTipItemNode";
    static void init();
    std::string getSourceName() override { return "ui://base/IconAmountTipItem"; }
    void getExportNodeNames() override {}
};
