// What the main screen does on the bus: the word guides, the coin and loss pop-ups, the make-speed
// button, the screen recording, and the rewards of the world's ride and unlimited-stack pick-ups.

#include "screens/panels/main_screen.h"

#include "channel/ads/adv_param.h"
#include "channel/ads/adv_user_data.h"
#include "channel/mgr_sdk.h"
#include "channel/recording/video_recorder.h"
#include "channel/statistics/game_statistics.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "platform/core/log.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_tween.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_info.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

namespace ui = platform::ui;
namespace tween = platform::tween;

namespace {

constexpr float kMoneyTipGrow = 0.6f;
constexpr float kLossTipGrow = 1.0f;
constexpr float kLossTipDrop = 0.5f;
constexpr float kLossTipFall = 100;
constexpr float kMakeSpeedGrow = 0.3f;
constexpr float kRingSeconds = 0.3f;
constexpr float kEffectScale = 100;
constexpr const char* kRingEffect = "Assets/Artist/effect/prefab/fx_ui_ring.prefab";
constexpr const char* kDriveResumeReason = "ad_drive_trigger";

std::string withLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void setChildText(ui::Component* parent, const char* name, const std::string& text) {
    if (!parent) return;
    if (auto child = parent->findChildAs<ui::TextField>(name)) child->setText(text);
}

}  // namespace

// A word tip pops up, stays three seconds and shrinks away. A new one stops the node's running one, so
// that the old one's shrinking does not cut the new one short.
tween::Sequence& PanelGame::popAndHold(platform::Ref<ui::Node> node) {
    tween::killTweensOf(node);
    auto& seq = tween::sequence();
    seq.setTarget(node);
    node->setScale({0, 0});
    seq.append(ui::tweenScale(node, {1, 1}, kWordTipPop));
    seq.appendInterval(kWordTipHold);
    seq.append(ui::tweenScale(node, {0, 0}, kWordTipPop));
    return seq;
}

void PanelGame::onBuildingCameraWordGuide(const std::string& buildingId) {
    if (mgrGame::isBuildingCameraWordGuided(buildingId)) return;
    mgrGame::markBuildingCameraWordGuide(buildingId);
    auto* row = db::get_building_db(buildingId);
    if (!row || row->unlockGuideTip.empty() || !componentBuildWordGuide) return;
    setChildText(componentBuildWordGuide.tryGet(), "text", withLineBreaks(row->unlockGuideTip));
    buildingCameraWordSeq = platform::Ref<tween::Sequence>(&popAndHold(componentBuildWordGuide));
}

void PanelGame::onTakeawayCustomerCame() {
    auto* button = buttonTakeaway.tryGet();
    if (!button) return;
    if (auto tip = button->findChild("wordTip")) popAndHold(tip);
}

void PanelGame::onMainRoleReceiveMoney(const EventData& payload) {
    auto* tip = comMoneyTip.tryGet();
    if (!tip) return;
    tip->setVisible(true);
    setChildText(tip, "label", payload.text());
    tween::killTweensOf(comMoneyTip);
    tip->setScale({0, 0});
    platform::Ref<ui::Component> node = comMoneyTip;
    ui::tweenScale(node, {1, 1}, kMoneyTipGrow).ease(tween::Ease::OutElastic).onComplete([node] {
        if (node) node->setScale({0, 0});
    });
}

void PanelGame::onReduceItemCount(const ItemInfo& info) {
    platform::Ref<ui::Component> tip;
    glm::vec2 home{0};
    if (info.itemId == ITEM_ID::COIN) {
        tip = comReduceMoneyTip;
        home = originPosComReduceMoneyTip;
    } else if (info.itemId == ITEM_ID::REPUTATION) {
        tip = comReduceRepTip;
        home = originPosComReduceRepTip;
    }
    if (!tip) return;
    // Across the screen the pop-up stands where its edge puts it now; only its height is the stored one.
    home.x = tip->position().x;
    tip->setVisible(true);
    setChildText(tip.tryGet(), "label", "-" + std::to_string(std::abs(static_cast<int64_t>(info.count))));
    tween::killTweensOf(tip);
    tip->setPosition(home);
    tip->setScale({0, 0});
    auto& seq = tween::sequence();
    seq.setTarget(tip);
    seq.append(ui::tweenScale(tip, {1, 1}, kLossTipGrow).ease(tween::Ease::OutElastic));
    seq.append(ui::tweenMove(tip, {home.x, home.y + kLossTipFall}, kLossTipDrop));
    seq.appendCallback([tip] {
        if (tip) tip->setScale({0, 0});
    });
}

// The button follows whether the player cooks, even when that flips while it is still growing or shrinking:
// the running animation is cut short and the new one starts from where it stands.
void PanelGame::onPlayerOnChefing() {
    auto* button = buttonMakeSpeed.tryGet();
    if (!button || makeSpeedShown_) return;
    makeSpeedShown_ = true;
    tween::killTweensOf(buttonMakeSpeed);
    if (!button->visible()) button->setScale({0, 0});
    button->setVisible(true);
    platform::Ref<ui::Button> node = buttonMakeSpeed;
    ui::tweenScale(node, {1, 1}, kMakeSpeedGrow).onComplete([node] {
        if (node) node->setTouchable(true);
    });
}

void PanelGame::onPlayerOffChefing() {
    auto* button = buttonMakeSpeed.tryGet();
    if (!button || !makeSpeedShown_) return;
    makeSpeedShown_ = false;
    tween::killTweensOf(buttonMakeSpeed);
    button->setTouchable(false);
    platform::Ref<ui::Button> node = buttonMakeSpeed;
    ui::tweenScale(node, {0, 0}, kMakeSpeedGrow).onComplete([node] {
        if (node) node->setVisible(false);
    });
}

void PanelGame::on_click_buttonMakeSpeed() {
    ExportViewTool::logClick("buttonMakeSpeed");
    auto* button = buttonMakeSpeed.tryGet();
    if (!button) return;
    if (auto tip = button->findChild("tip")) tip->setVisible(false);
    if (auto holder = button->findChildAs<ui::Graph>("effHolder"))
        addEffect(kRingEffect, holder, kRingSeconds, kEffectScale);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_CLICK_PLAYER_MAKE_SPEED);
}

void PanelGame::on_click_buttonVideoShare() {
    ExportViewTool::logClick("buttonVideoShare");
    auto tooShort = [] {
        mgrAlert::alertText("录屏时长不足" + std::to_string(mgrVideoRecorder::minRecordTime) + "秒");
    };
    switch (mgrVideoRecorder::recordStatus()) {
        case mgrVideoRecorder::RECORD_STATUS::PRE_RECORD:
            mgrVideoRecorder::startRecordGameVideo();
            break;
        case mgrVideoRecorder::RECORD_STATUS::RECORDING:
            if (mgrVideoRecorder::canShareVideoRecord(false))
                mgrVideoRecorder::stopRecordGameVideo();
            else
                tooShort();
            break;
        case mgrVideoRecorder::RECORD_STATUS::RECORD_FINISH:
            if (mgrVideoRecorder::canShareVideoRecord(false)) {
                mgrSdk::shareVideo("", "");
            } else {
                mgrVideoRecorder::setRecordStatus(mgrVideoRecorder::RECORD_STATUS::PRE_RECORD);
                tooShort();
            }
            break;
    }
    updateVideoShareStatus();
}

// This screen is the one owner of these two points (ad_reward_owners.h): the ad manager sends each video's
// success once, when its request's token comes back, whoever asked and whatever screens are open.
void PanelGame::onAdvShowSuc(const AdvUserData& data) {
    if (data.advName == ADV_DB_ADVNAME::ad_get_drive) return grantRide(data.param);
    if (data.advName == ADV_DB_ADVNAME::limitless_stack) return grantLimitlessStack();
}

void PanelGame::grantRide(const std::string& param) {
    auto* row = AdvParam::row(param, db::get_drive_template_db);
    if (!row) return;
    // A video lends a ride for its refill interval. A vehicle with no refill is sold in the shop: granting
    // it would give it away for good, or, when it is owned, spend it for good.
    if (!db::get_auto_increase_db(row->id)) {
        platform::logWarning("PanelGame: ride {} has no refill interval, no video grants it", row->id);
        return;
    }
    int id = std::atoi(row->id.c_str());
    mgrGame::useSpecialTypeItem(SPECIAL_ITEM_TYPE::DRIVE, id);
    // A boost already running lasts one refill interval longer; otherwise spending the item starts its
    // refill, which is how long the ride lasts.
    if (mItem::Inst()->getItemAmount(row->id) <= 0)
        mAutoIncreaseItem::Inst()->addRecoverDeltaTime(row->id);
    else
        mItem::Inst()->subItem(row->id, 1, -1);
    QZEventDispatcher::DispatchEvent(row->useMsg, row->id);
    GameStatistics::statisCommonEvent(std::to_string(row->pointEventId), "0", "0");
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_RESUME_STAGE, std::string(kDriveResumeReason));
}

void PanelGame::grantLimitlessStack() {
    if (mItem::Inst()->getItemAmount(ITEM_ID::AD_LIMITLESS) <= 0)
        mAutoIncreaseItem::Inst()->addRecoverDeltaTime(ITEM_ID::AD_LIMITLESS);
    else
        mItem::Inst()->subItem(ITEM_ID::AD_LIMITLESS, 1, -1);
}
