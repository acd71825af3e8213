#pragma once
// PanelWait: the wait overlay that Director keeps on the top layer while any wait is pending.

#include "framework/ui/panel_base.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"

class PanelWait : public PanelBase {
public:
    PanelWait();
    std::string PANEL_NAME() override { return "loading"; }
    std::string getSourceName() override { return "ui://load/PanelWait"; }
    void getExportNodeNames() override;

    platform::Ref<platform::ui::Graph> graphLoading;
    platform::Ref<platform::ui::Image> imageLoading;
    bool bSceneLoadEnded = false;
    bool bAnimPlayEnd = false;
};
