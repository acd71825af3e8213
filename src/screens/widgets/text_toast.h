#pragma once
// ViewTipItem: the text toasts that live for the whole run on the top layer, above every screen.
// init places their container once; showing a toast on UI_SHOW_TIP comes with the toasts' own rules.

#include "framework/ui/view_base.h"

class ViewTipItem : public ViewBase {
public:
    static constexpr const char* kContainerName = "ViewTipItemNode";
    static void init();
    std::string getSourceName() override { return "ui://base/ViewTipItem"; }
    void getExportNodeNames() override {}
};
