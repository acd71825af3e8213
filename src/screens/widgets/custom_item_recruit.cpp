/*
 * Shows how many of one role are owned, and offers the next one at its price while the cap allows.
 * The role id does triple duty: it is the item key for the head count, the key of the cap's table
 * and the argument to the manager that hires. Filling waits until the cell has been created and
 * has an id, whichever comes first.
 */
#include "screens/widgets/custom_item_recruit.h"

#include "framework/data/db.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/log.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"

REGISTER_WIDGET(CustomItemRecruit::kAddress, CustomItemRecruit)

namespace {
constexpr int kChef = 4, kFront = 3;

// Gives 0 for an unknown role, which matches neither kChef nor kFront.
int roleTypeOf(int roleId) {
    auto* row = db::get_role_db(std::to_string(roleId));
    return row ? row->roleType : 0;
}
}  // namespace

void CustomItemRecruit::getExportNodeNames() {
    loaderIcon = bindNode<platform::ui::Loader>("cc_loaderIcon");
    textTip = bindNode<platform::ui::TextField>("cc_textTip");
    buttonRecruit = bindNode<platform::ui::Button>("CC_buttonRecruit");
    platform::Ref<CustomItemRecruit> self(this);
    ExportViewTool::bindClickFunc(buttonRecruit, [self] {
        if (auto* cell = self.tryGet()) cell->on_click_buttonRecruit();
    });
}

// An id set before creation was only stored, so it is drawn now.
void CustomItemRecruit::onCreate() {
    bLoaded = true;
    if (assistantId > 0) fill();
}

void CustomItemRecruit::setGameInfo(int id) {
    if (id <= 0) {
        platform::logWarning("没有对应的帮手id...{}", id);
        return;
    }
    assistantId = id;
    if (bLoaded) fill();
}

void CustomItemRecruit::fill() {
    auto key = std::to_string(assistantId);
    auto* items = mItem::Inst().tryGet();
    int owned = items ? items->getItemAmount(key) : 0;
    if (auto* tip = textTip.tryGet()) tip->setText(std::to_string(owned));
    int cap = 0;
    // Chefs keep their cap in a table of their own; other roles use the assistant table. Without a
    // row the cap stays 0 and the button is hidden.
    if (roleTypeOf(assistantId) == kChef) {
        if (auto* row = db::get_chef_db(key)) cap = row->maxRecruitCount;
    } else if (auto* row = db::get_assistant_db(key)) {
        cap = row->maxRecruitCount;
    }
    auto* button = buttonRecruit.tryGet();
    if (!button) return;
    button->setVisible(owned < cap);
    if (owned >= cap) return;
    // Prices are keyed by the head count after hiring: with 2 owned, the button shows the cost in
    // row "3".
    if (auto* price = db::get_role_count_icon_db(key, std::to_string(owned + 1)))
        if (auto amount = platform::refCast<platform::ui::TextField>(button->findChild("amount")))
            amount->setText(std::to_string(price->addCostAmount));
}

void CustomItemRecruit::on_click_buttonRecruit() {
    ExportViewTool::logClick("buttonRecruit");
    int type = roleTypeOf(assistantId);
    if (type == kChef)
        mgrChef::tryAddChef(assistantId, false, false);
    else if (type == kFront)
        mgrFrontAssistant::tryAddAssistant(assistantId, false, false);
    else
        mgrBackAssistant::tryAddAssistant(assistantId, false, false);
}
