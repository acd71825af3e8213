#pragma once
// PanelSplash: a start panel with shortcuts to the channel features; nothing opens it, and it binds no
// nodes, so its handlers are never connected.

#include "framework/ui/panel_base.h"

class PanelSplash : public PanelBase {
public:
    PanelSplash();
    std::string PANEL_NAME() override { return "新主界面"; }
    std::string getSourceName() override { return "ui://load/PanelSplash"; }
    void getExportNodeNames() override {}
    void onLoaded() override;
    void updateButtonState() {}

    void on_click_buttonStartGame();
    void on_click_buttonAddDesktop();
    void on_click_buttonPrivacy();
    void on_click_buttonLeisure();
    void on_click_buttonShare();
    void on_click_buttonRewardJump();
    void on_click_buttonSetting();
    void on_click_buttonVisitorGroup() { ExportViewTool::logClick("buttonVisitorGroup"); }
    void on_click_buttonLimitlessStack() { ExportViewTool::logClick("buttonLimitlessStack"); }
    void on_click_buttonAddSpeed() { ExportViewTool::logClick("buttonAddSpeed"); }
    void on_click_buttonQuest() { ExportViewTool::logClick("buttonQuest"); }
    void on_click_buttonSign() { ExportViewTool::logClick("buttonSign"); }
    void on_click_buttonShop() { ExportViewTool::logClick("buttonShop"); }
    void on_click_buttonDogHouse() { ExportViewTool::logClick("buttonDogHouse"); }
};
