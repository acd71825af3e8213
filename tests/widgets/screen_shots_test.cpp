// Pictures of the dialogs and toasts as a player sees them, drawn offscreen by the real renderer; they land
// in the build folder's "shots" for a person to look at, and refresh docs/screens when asked to. The main screen's own
// shots are drawn from the whole game, beside its tests.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/input/joy_stick.h"
#include "framework/ui/dialogs/panel_common_tip_dialog.h"
#include "framework/ui/dialogs/panel_dialog.h"
#include "framework/ui/panel_wait.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_rendering.h"
#include "screens/panels/main_screen.h"
#include "screens/widgets/icon_toast.h"
#include "screens/widgets/text_toast.h"
#include "stage/game/mgr_game.h"
#include "stage/notices/mgr_alert.h"
#include "support/test_pictures.h"
#include "widget_fixture.h"

namespace {

std::string shotPath(const std::string& name) {
    auto folder = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

}  // namespace

struct Shots : WidgetScreens {
    void SetUp() override {}
    void begin(platform::ScreenInfo screen) {
        start(screen);
        platform::ui::connectToRenderer(ui, game.engine.system<platform::render::Renderer>());
        ViewTipItem::init();
        IconAmountTipItem::init();
        mgrGame::markFirstGuidePlayer();
    }
    void shot(const std::string& name) {
        auto& renderer = game.engine.system<platform::render::Renderer>();
        ASSERT_TRUE(renderer.shot(shotPath(name))) << renderer.error();
        test_support::refreshDocsPicture(shotPath(name), "screens/" + name + ".png");
    }
};

TEST_F(Shots, DialogsAndToasts) {
    begin({576, 1024});
    auto main = Director::openPanel<PanelGame>();
    mgrAlert::alertDialog("要离开游戏了吗？", {}, {});
    game.frames(40);
    shot("dialog");
    Director::closePanel<PanelDialog>();
    game.frames(2);
    for (int type : {1, 2, 3}) {
        Director::openPanel<PanelCommonTipDialog>(std::any(PanelCommonTipDialogContext{type}));
        game.frames(5);
        shot("tip_dialog_" + std::to_string(type));
        Director::closePanel<PanelCommonTipDialog>();
        game.frames(2);
    }
    mgrAlert::alertText("钱不够~");
    mgrAlert::alertText("已达招募数量上限");
    mgrAlert::alertIconAmount("ui://base/item_2", "+120", "0", "0");
    game.seconds(0.4);
    shot("toasts");
}

TEST_F(Shots, TheWaitOverlayOverTheMainScreen) {
    begin({576, 1024});
    ASSERT_TRUE(ui.packages().load("load"));
    auto main = Director::openPanel<PanelGame>();
    game.frames(30);
    Director::showWait("shot");
    game.seconds(0.5);  // past the fade-in
    ASSERT_TRUE(Director::findPanel<PanelWait>());
    shot("wait");
    Director::hideWait("shot");
    game.seconds(0.5);
}
