#pragma once
// ViewJumpGameSingle: the cross-promotion slot a screen shows when the channel asks for it; it fills
// itself from the phone side's list of other games.

#include "framework/ui/view_base.h"

class ViewJumpGameSingle : public ViewBase {
public:
    std::string getSourceName() override { return "ui://channel/ViewJumpGameSingle"; }
    void getExportNodeNames() override {}
};
