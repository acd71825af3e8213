/*
 * Fills a pop-up from the ItemInfo in its context and, on the yes button, runs the callback that
 * record carries. onLoaded chooses between the building layout and the item layout by looking the
 * id up in the building table first. The nodes bound in getExportNodeNames are reached through
 * tryGet, and one that yields nothing is passed over. The context is read again at the click, so
 * it must stay in place until the pop-up closes.
 */
#include "screens/panels/panel_item_get.h"

#include "framework/core/obj_extentions.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "stage/items/item_info.h"

namespace ui = platform::ui;

namespace {
ScreenCatalogue::Registration sample{"PanelItemGet", 3, [](int n) {
                                         ItemInfo info;
                                         info.itemId = n == 1 ? "2" : n == 2 ? "8110" : "702";
                                         info.count = 300;
                                         if (n == 3) info.countDesc = "速度+1";
                                         Director::openPanel<PanelItemGet>(info);
                                     }};
}  // namespace

PanelItemGet::PanelItemGet() {
    panelLayer = PANEL_LAYER::UI_TOP;
    bOpenAndCloseAnim = true;
}

void PanelItemGet::getExportNodeNames() {
    imageGotTitle = bindNode<ui::Node>("cc_imageGotTitle");
    imageIcon = bindNode<ui::Loader>("cc_imageIcon");
    labelAmount = bindNode<ui::TextField>("cc_labelAmount");
    labelName = bindNode<ui::TextField>("cc_labelName");
    buttonYes = bindNode<ui::Button>("cc_buttonYes");
    buttonBack = bindNode<ui::Button>("cc_buttonBack");
    customGoldBar = bindNode<ui::Node>("cc_customGoldBar");
    bindClick(buttonYes, &PanelItemGet::on_click_buttonYes);
    bindClick(buttonBack, &PanelItemGet::on_click_buttonBack);
}

void PanelItemGet::onLoaded() {
    auto* info = std::any_cast<ItemInfo>(&context);
    if (!info) return;
    auto setText = [](const platform::Ref<ui::TextField>& label, const std::string& text) {
        if (auto* l = label.tryGet()) l->setText(text);
    };
    auto setIcon = [this](const std::string& url) {
        if (auto* loader = imageIcon.tryGet()) loader->setUrl(url);
    };
    // An id found in both tables is shown as a building, with a blank amount and the title hidden.
    if (auto* building = db::get_building_db(info->itemId)) {
        if (auto* title = imageGotTitle.tryGet()) title->setVisible(false);
        setIcon(building->buildingGotIcon);
        setText(labelAmount, "");
        setText(labelName, building->name);
    } else {
        if (auto* title = imageGotTitle.tryGet()) title->setVisible(true);
        auto* item = db::get_item_db(info->itemId);
        if (!item) return;
        setIcon(item->icon);
        // A ready-made countDesc wins over the number: count 300 alone gives "+300", but with
        // countDesc "速度+1" the label shows that text instead.
        setText(labelAmount, info->countDesc.empty() ? "+" + std::to_string(info->count) : info->countDesc);
        setText(labelName, item->name);
    }
    if (auto* back = buttonBack.tryGet()) back->setVisible(false);
}

void PanelItemGet::onWeight() {
    if (auto* bar = customGoldBar.tryGet()) ObjExtentions::WidgetRight(*bar);
}

void PanelItemGet::on_click_buttonYes() {
    ExportViewTool::logClick("buttonYes");
    if (auto* info = std::any_cast<ItemInfo>(&context); info && info->cb) {
        // The callback is copied out of the record first, so it stays alive while it runs even if
        // it changes or clears the context.
        auto confirm = info->cb;
        confirm();
    }
    close();
}

void PanelItemGet::on_click_buttonBack() {
    ExportViewTool::logClick("buttonBack");
    close();
}
