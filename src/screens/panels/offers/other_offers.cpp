/*
 * Binds and fills four offers that differ in how they treat a click. The building and food dialogs
 * take their id from the opening record, look up the table row for their texts and pictures, and
 * leave the request for a video to the record's trigger. The stamina dialog dispatches its own
 * advId instead, and the offline one only logs.
 */
#include "screens/panels/offers/other_offers.h"

#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "screens/panels/offers/offer_contexts.h"

namespace ui = platform::ui;

namespace {

/// Runs the record's trigger, which asks for the video, then closes.
template <class Record>
void runTrigger(OfferDialog& self) {
    if (auto* record = self.contextAs<Record>(); record && record->adTrigger) {
        // The copy keeps the function alive for the whole call, even if the trigger alters the
        // record it came from.
        auto trigger = record->adTrigger;
        trigger();
    }
    // Reached without a record or trigger too, so the ad button dismisses the dialog in each case.
    self.close();
}
}  // namespace

// ---- a building

PanelAdUnlockBuilding::PanelAdUnlockBuilding() : OfferDialog("") {}

void PanelAdUnlockBuilding::getExportNodeNames() {
    bindAction("button_ad", runTrigger<AdUnlockBuildingContext>);
    bindCloser("button_no");
    bindCloser("button_close");
    labelName = bindCC<ui::TextField>("labelName");
    labelDesc = bindCC<ui::TextField>("labelDesc");
    loaderIcon = bindCC<ui::Loader>("loaderIcon");
}

void PanelAdUnlockBuilding::onLoaded() {
    auto* record = contextAs<AdUnlockBuildingContext>();
    if (!record) return;
    auto* row = db::get_building_db(std::to_string(record->id));
    if (!row) return;
    setText(labelName, row->name);
    setText(labelDesc, row->desc);
    setUrl(loaderIcon, row->buildingGotIcon);
    // Entry 2 is the third switch: 1 selects page 1, while 0 or a missing entry selects page 0.
    selectPage("btnState", noThanksSwitch(2) ? 1 : 0);
    selectPage("typeState", 0);
}

// ---- a food

PanelItemAdGet::PanelItemAdGet() : OfferDialog("") {}

void PanelItemAdGet::getExportNodeNames() {
    bindAction("button_ad", runTrigger<ItemAdContext>);
    bindCloser("buttonBack");
    bindCloser("button_no");
    labelDesc = bindCC<ui::TextField>("labelDesc");
    imageIcons[0] = bindCC<ui::Loader>("imageIcon");
    // The first icon's node has no number and the others count from 2, so index 1 binds
    // "imageIcon2" and index 4 "imageIcon5".
    for (std::size_t i = 1; i < imageIcons.size(); ++i)
        imageIcons[i] = bindCC<ui::Loader>("imageIcon" + std::to_string(i + 1));
    customGoldBar = bindCC<ui::Node>("customGoldBar");
}

void PanelItemAdGet::onLoaded() {
    auto* record = contextAs<ItemAdContext>();
    if (!record) return;
    auto* row = db::get_food_db(std::to_string(record->id));
    if (!row) return;
    setText(labelDesc, row->name);
    // All five loaders get the same picture, so it is set whichever page showType selects.
    for (auto& icon : imageIcons) setUrl(icon, row->iconUi);
    selectPage("showType", row->showType);
}

// ---- unlimited stamina

PanelEnergyInfinite::PanelEnergyInfinite() : OfferDialog(ADV_DB_ADVNAME::add_money) { panelLayer = PANEL_LAYER::UI; }

void PanelEnergyInfinite::getExportNodeNames() {
    auto ad = bindNode<ui::Button>("CC_buttonAd");
    auto closeButton = bindNode<ui::Button>("CC_buttonClose");
    // The handlers hold this reference and test it on each click, so a click that arrives after
    // the dialog has gone is logged and does nothing more. The ad button leaves the dialog open.
    platform::Ref<PanelEnergyInfinite> self(this);
    ExportViewTool::bindClickFunc(ad, [self] {
        ExportViewTool::logClick("buttonAd");
        if (auto* dialog = self.tryGet()) mgrAdv::dispatchAdv(dialog->advId);
    });
    ExportViewTool::bindClickFunc(closeButton, [self] {
        ExportViewTool::logClick("buttonClose");
        auto* dialog = self.tryGet();
        if (!dialog) return;
        if (auto* record = dialog->contextAs<PanelEnergyInfiniteContext>(); record && record->cancleCallback) {
            // Runs before close(), from a copy, so that the callback does not depend on the record
            // during its own call. Only this button runs it.
            auto cancel = record->cancleCallback;
            cancel();
        }
        dialog->close();
    });
    groupAdCount = bindNode<ui::Node>("CC_groupAdCount");
    for (std::size_t i = 0; i < comCounts.size(); ++i)
        comCounts[i] = bindNode<ui::Node>("CC_comCount" + std::to_string(i + 1));
}

void PanelEnergyInfinite::onLoaded() {}

// ---- the offline reward

PanelOfflineReward::PanelOfflineReward() : OfferDialog("") {}

void PanelOfflineReward::getExportNodeNames() {
    // An empty action still leaves the log line that bindAction writes first; none of the three
    // buttons closes the dialog.
    for (auto* name : {"button_close", "button_no", "button_ad"}) bindAction(name, [](OfferDialog&) {});
    labelMoneyAmount = bindCC<ui::TextField>("labelMoneyAmount");
    customGoldBar = bindCC<ui::Node>("customGoldBar");
}
