/*
 * Offers coins for videos in three dialogs. The daily subsidy and the lucky tip take their amount
 * from the reputation level when loaded, show it, and on a tap pass requestVideo a grant that
 * multiplies it by the videos reported. Relief money takes a fixed amount from the record that
 * opened it. The amount must be set in onLoaded before a tap, because the grants copy it at that
 * moment.
 */
#include "screens/panels/offers/money_offers.h"

#include <algorithm>
#include <climits>

#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/panel_item_get.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_info.h"
#include "stage/items/item_store.h"

namespace ui = platform::ui;

// ---- the coin offers' shared rule

int32_t MoneyOffer::offeredAmount() {
    // A missing row counts as 0, so the floor applies: a figure of 120 gives 300, and 450 stays
    // 450.
    auto* row = db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
    return std::max(kLeastAmount, row ? row->adMoneyValue : 0);
}

int32_t MoneyOffer::coinsFor(int32_t amount, int32_t shown) {
    // Each video after the first adds two more shares. An amount of 300 pays 300 for one video,
    // 900 for two and 1500 for three.
    int64_t multiplier = shown <= 0 ? 1 : 2 * static_cast<int64_t>(shown) - 1;
    // The product is formed in 64 bits and clamped before narrowing, so a huge count pays the
    // largest int32 value instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(amount * multiplier, INT32_MIN, INT32_MAX));
}

// Static, so a grant can pay without the dialog that asked for it.
void MoneyOffer::payCoins(int32_t coins) {
    if (auto items = mItem::Inst()) items->addItem("2", coins, kReasonAdMoney);
    // The pop-up is independent of the payment and gets its own record with the same item and
    // count.
    if (db::rcf_db().b_show_item_got_reward_ui == 1) {
        ItemInfo shown;
        shown.itemId = "2";
        shown.count = coins;
        Director::openPanelByWait<PanelItemGet>(shown);
    }
}

void MoneyOffer::fillOffer() {
    buttonLvupAd = bindAction("buttonLvupAd", [](OfferDialog& self) { static_cast<MoneyOffer&>(self).onAdButton(); });
    customGoldBar = bindCC<ui::Node>("customGoldBar");
    loaderDesc = bindCC<ui::Loader>("loaderDesc");
    labelDesc = bindCC<ui::TextField>("labelDesc");
    labelAmount = bindCC<ui::TextField>("labelAmount");
}

void MoneyOffer::onAdButton() {
    // Copied into the grant by value, so the payment uses the amount offered at the tap and does
    // not reach back into the dialog.
    int32_t offered = amount;
    // These are the totals for two and three videos, worked out by the same function that pays, so
    // the promised figures match the payment. For 300 they are "900" and "1500".
    AdvRewardMsgs msgs{std::to_string(coinsFor(offered, 2)), std::to_string(coinsFor(offered, 3))};
    requestVideo({}, msgs, AdvGrant{AdvRewardOwner::offerDialogs, [offered](const AdvUserData& result) {
                                        payCoins(coinsFor(offered, result.actualShowCount));
                                    }});
}

void MoneyOffer::onWeight() { anchorGoldBar(customGoldBar); }

// ---- the daily subsidy

PanelDailyMoneyDialog::PanelDailyMoneyDialog() : MoneyOffer(ADV_DB_ADVNAME::add_money) { bOpenAndCloseAnim = false; }

void PanelDailyMoneyDialog::getExportNodeNames() {
    buttonBack = bindCloser("buttonBack");
    buttonLvupClose = bindCloser("buttonLvupClose");
    buttonNoThanks = bindCloser("buttonNoThanks");
    // The banner button only reports its click.
    ExportViewTool::bindClickFunc(bindNode<ui::Button>("CC_buttonNativeBannerGo"),
                                  [] { ExportViewTool::logClick("buttonNativeBannerGo"); });
    fillOffer();
}

void PanelDailyMoneyDialog::onLoaded() {
    // Set first, because the title, the label and a later tap all read this field.
    amount = offeredAmount();
    if (auto* b = buttonLvupAd.tryGet()) b->setTitle("+" + std::to_string(amount));
    setText(labelAmount, "+" + std::to_string(amount));
    closeOnSuccess();
    countExposure(advName());
    // The remote mode decides which of the three dismiss buttons shows, so it runs after they were
    // bound.
    adaptAdVideoMode(buttonBack, buttonLvupClose, buttonNoThanks);
}

// ---- the lucky tip

PanelLuckMoneyDialog::PanelLuckMoneyDialog() : MoneyOffer(ADV_DB_ADVNAME::lucky_money) { bOpenAndCloseAnim = false; }

void PanelLuckMoneyDialog::getExportNodeNames() {
    buttonBack = bindCloser("buttonBack");
    buttonLvupClose = bindCloser("buttonLvupClose");
    fillOffer();
}

void PanelLuckMoneyDialog::onLoaded() {
    amount = offeredAmount();
    if (auto* b = buttonLvupAd.tryGet()) b->setTitle("+" + std::to_string(amount));
    setText(labelAmount, "+" + std::to_string(amount));
    // The time is marked when the dialog opens, whether or not the player goes on to watch.
    mgrGame::markLuckMoneyPopTime();
    closeOnSuccess();
    countExposure(advName());
}

// ---- relief money

PanelAddMoney::PanelAddMoney() : OfferDialog(ADV_DB_ADVNAME::add_money) {}

void PanelAddMoney::getExportNodeNames() {
    button_ad = bindAction("button_ad", [](OfferDialog& self) {
        // Copied at the tap, after onLoaded has filled it; the reported video count is ignored, so
        // the payment is the same for one or several.
        int32_t coins = static_cast<PanelAddMoney&>(self).moneyAmount;
        static_cast<PanelAddMoney&>(self).requestVideo(
            {}, {}, AdvGrant{AdvRewardOwner::offerDialogs, [coins](const AdvUserData&) {
                                 if (auto items = mItem::Inst()) items->addItem("2", coins, MoneyOffer::kReasonAdMoney);
                             }});
    });
    button_no = bindCloser("button_no");
    button_close = bindCloser("button_close");
    customGoldBar = bindCC<ui::Node>("customGoldBar");
    labelMoneyAmount = bindCC<ui::TextField>("labelMoneyAmount");
    labelName = bindCC<ui::TextField>("labelName");
    labelDesc = bindCC<ui::TextField>("labelDesc");
    loaderIcon = bindCC<ui::Loader>("loaderIcon");
}

void PanelAddMoney::onLoaded() {
    // Without a record of this type the amount stays 0, and neither the closing on success nor the
    // exposure count is set up.
    auto* record = contextAs<AddMoneyContext>();
    if (!record) return;
    moneyAmount = record->moneyAmount;
    setText(labelMoneyAmount, "+" + std::to_string(moneyAmount));
    // A type other than kBossAbility is shown as a building. The ability row is keyed by id and
    // level, the building row by id alone.
    if (record->type == AddMoneyContext::kBossAbility) {
        selectPage("typeState", 1);
        // A missing row leaves the name, description and icon as they were, but the amount above
        // is already shown.
        if (auto* row = db::get_main_role_ablity_level_db(std::to_string(record->id), std::to_string(record->level))) {
            setText(labelName, row->name);
            setText(labelDesc, row->name + "+1级");
            setUrl(loaderIcon, row->iconUrl);
        }
    } else {
        selectPage("typeState", 0);
        if (auto* row = db::get_building_db(std::to_string(record->id))) {
            setText(labelName, row->name);
            setText(labelDesc, row->desc);
            setUrl(loaderIcon, row->buildingGotIcon);
        }
    }
    selectPage("btnState", noThanksSwitch(2) ? 1 : 0);
    closeOnSuccess();
    countExposure(advName());
}

void PanelAddMoney::onWeight() { anchorGoldBar(customGoldBar); }
