/*
 * Fills an item pop and ends its life by itself. onCreate starts the "in" transition, whose end
 * disposes the view, while fillData sets the amount and the icon.
 */
#include "screens/widgets/view_tip_icon.h"

#include <cstdlib>

#include "framework/data/db.h"
#include "platform/ui/transition.h"

void ViewTipIcon::getExportNodeNames() {
    comNode = bindNode<platform::ui::Component>("CC_comNode");
    loaderIcon = bindNode<platform::ui::Loader>("CC_loaderIcon");
    labelAmount = bindNode<platform::ui::TextField>("CC_labelAmount");
}

void ViewTipIcon::onCreate() {
    platform::Ref<ViewTipIcon> self(this);
    auto node = resNode();
    auto in = node ? node->transition("in") : platform::Ref<platform::ui::Transition>();
    // With no transition there is no end callback to dispose the view, so it goes at once instead
    // of staying on screen.
    if (!in) {
        Dispose();
        return;
    }
    in->play([self] {
        // Looked up again, as the view may be gone by the time the transition ends.
        if (auto* view = self.tryGet()) view->Dispose();
    });
}

void ViewTipIcon::fillData(const std::string& itemId, int amount) {
    // Widened first: the lowest int has no positive twin.
    if (labelAmount)
        labelAmount->setText((amount < 0 ? "-" : "+") + std::to_string(std::abs(static_cast<long long>(amount))));
    auto* row = db::get_item_db(itemId);
    if (row && loaderIcon) loaderIcon->setUrl(row->icon);
}
