// The main screen's buttons: each feature button opens its screen (behind the wait overlay unless said
// otherwise), the platform buttons ask the phone side.

#include "screens/panels/main_screen.h"

#include "channel/mgr_sdk.h"
#include "channel/screens/try_to_play.h"
#include "debug/debug_main.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "screens/panels/daily_quests.h"
#include "screens/panels/decorations_screen.h"
#include "screens/panels/dog_house_screen.h"
#include "screens/panels/lucky_wheel.h"
#include "screens/panels/offers/boost_offers.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/panel_event_dialog.h"
#include "screens/panels/panel_takeaway_dialog.h"
#include "screens/panels/recruit_screen.h"
#include "screens/panels/settings_screen.h"
#include "screens/panels/shop_screen.h"
#include "screens/panels/sign_in_screen.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"

// Like most handlers here it logs the tap first, under the button's own field name, and only then
// acts, so the tap is recorded whatever the opening does. The panel is chosen by the template
// argument alone; no context goes with it.
void PanelGame::on_click_buttonQuest() {
    ExportViewTool::logClick("buttonQuest");
    Director::openPanelByWait<PanelDailyQuest>();
}

void PanelGame::on_click_buttonDeco() {
    ExportViewTool::logClick("buttonDeco");
    Director::openPanelByWait<PanelDecoDialog>();
}

// Opens the same PanelShop as on_click_buttonShop, and passes nothing that tells the two entries
// apart. Only the logged name differs, so a change to how the shop is opened usually belongs in
// both handlers.
void PanelGame::on_click_buttonSkin() {
    ExportViewTool::logClick("buttonSkin");
    Director::openPanelByWait<PanelShop>();
}

void PanelGame::on_click_buttonShop() {
    ExportViewTool::logClick("buttonShop");
    Director::openPanelByWait<PanelShop>();
}

void PanelGame::on_click_buttonTakeaway() {
    ExportViewTool::logClick("buttonTakeaway");
    Director::openPanelByWait<PanelTakeawayDialog>();
}

void PanelGame::on_click_buttonStartGame() {
    ExportViewTool::logClick("buttonStartGame");
    // The handler's whole effect is to hide the button, and an unbound node is skipped.
    if (buttonStartGame) buttonStartGame->setVisible(false);
}

void PanelGame::on_click_buttonRewardJump() {
    ExportViewTool::logClick("buttonRewardJump");
    Director::openPanelByWait<PanelTryToPlay>();
}

void PanelGame::on_click_buttonPrivacy() {
    ExportViewTool::logClick("buttonPrivacy");
    mgrSdk::openAdvancedSetting();
}

void PanelGame::on_click_buttonPrivacy2() { ExportViewTool::logClick("buttonPrivacy2"); }

void PanelGame::on_click_buttonLeisure() {
    ExportViewTool::logClick("buttonLeisure");
    mgrSdk::openMoreWonderful();
}

void PanelGame::on_click_buttonAddDesktop() {
    ExportViewTool::logClick("buttonAddDesktop");
    mgrSdk::installShortcut("");
}

void PanelGame::on_click_buttonShare() {
    ExportViewTool::logClick("buttonShare");
    mgrSdk::share("none");
}

void PanelGame::on_click_buttonFavorite() {
    ExportViewTool::logClick("buttonFavorite");
    mgrSdk::AddGameToMyFavorite("", 1, "");
}

void PanelGame::on_click_buttonSetting() {
    ExportViewTool::logClick("buttonSetting");
    // The flag must be exactly 1 to open DebugMain. With 0 or any other value the tap opens
    // PanelSetting, and while the flag is 1 this button does not lead to PanelSetting at all.
    if (db::rcf_db().b_click_setting_show_debug == 1)
        Director::openPanelWithSingleton<DebugMain>();
    else
        Director::openPanelByWait<PanelSetting>();
}

void PanelGame::on_click_buttonDebugShow() {
    ExportViewTool::logClick("buttonDebugShow");
    // The handler changes no node itself; the message carries no payload, so whoever listens must
    // know or work out the current state.
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_SHOW_HIDE_HUB_BUTTON);
}

void PanelGame::on_click_buttonPrize() {
    ExportViewTool::logClick("buttonPrize");
    // Opens directly, without the wait overlay, and hands on context as it stands. That is not
    // this class's own ctx field, which holds the optional PanelGameContext.
    Director::openPanel<PanelLotteryDialog>(context);
}

void PanelGame::on_click_buttonRanking() {
    ExportViewTool::logClick("buttonRanking");
    // With the flag off the tap is still logged, but no ranking is requested.
    if (db::rcf_db().isSupportHeadlineImRank) mgrSdk::getHeadlineIMRankData("month", "", "排名", "default", 0, "none");
}

void PanelGame::on_click_buttonDogHouse() {
    ExportViewTool::logClick("buttonDogHouse");
    Director::openPanelByWait<PanelDogHouse>();
}

namespace {
constexpr int kFundMoneyAmount = 200;
}  // namespace

void PanelGame::on_click_buttonSign() {
    ExportViewTool::logClick("buttonSign");
    Director::openPanelByWait<PanelSign>();
}

void PanelGame::on_click_buttonRecruit() {
    ExportViewTool::logClick("buttonRecruit");
    Director::openPanelByWait<PanelRecruit>();
}

// Opening the offer grants nothing here. The reward comes through onAdvShowSuc, which calls
// grantLimitlessStack when a video for limitless_stack succeeds.
void PanelGame::on_click_buttonLimitlessStack() {
    ExportViewTool::logClick("buttonLimitlessStack");
    Director::openPanelByWait<PanelLimitlessStack>();
}

void PanelGame::on_click_buttonAddSpeed() {
    ExportViewTool::logClick("buttonAddSpeed");
    Director::openPanelByWait<PanelAddSpeed>();
}

void PanelGame::on_click_buttonVisitorGroup() {
    ExportViewTool::logClick("buttonVisitorGroup");
    Director::openPanelByWait<PanelVisitorGroup>();
}

void PanelGame::on_click_buttonFund() {
    ExportViewTool::logClick("buttonFund");
    // Opens without the wait overlay, and the panel gets its amount, 200, through the context
    // built here.
    Director::openPanel<PanelDailyMoneyDialog>(PanelDailyMoneyDialogContext{kFundMoneyAmount});
}

// The tapped tip is passed in, so one handler can serve several tips. The checks run in order: a
// tip, then an event id that is set, then one that is not empty. The dereference below relies on
// them.
void PanelGame::onEventTipClicked(const platform::Ref<CustomHubEventTip>& tip) {
    if (!tip || !tip->currEventId || tip->currEventId->empty()) return;
    // Logged after the checks, unlike the button handlers, so a tap on a tip without an event
    // leaves no record. The name is the same for every tip.
    ExportViewTool::logClick("customEventTip");
    Director::openPanelByWait<PanelEventDialog>(PanelEventDialogContext{*tip->currEventId});
}
