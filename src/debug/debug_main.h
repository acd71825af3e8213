#pragma once
// DebugMain: the hidden developer menu of cheats and switches, reached from the main screen's settings
// button in debug mode. Until its package exists it opens nothing, and the missing screen is reported once.

#include "debug/debug_base.h"

class DebugMain : public DebugBase {
public:
    std::string getSourceName() override { return "ui://debug/DebugMain"; }
    void getExportNodeNames() override {}
};
