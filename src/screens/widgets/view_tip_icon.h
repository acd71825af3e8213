#pragma once
// ViewTipIcon: an item pop, the item's icon with "+n" or "-n". It plays its transition "in" once built
// and disposes itself when the transition ends.

#include "framework/ui/view_base.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

struct ViewTipIconContext {
    std::string itemId;
    int amount = 0;
};

class ViewTipIcon : public ViewBase {
public:
    std::string getSourceName() override { return "ui://base/ViewTipIcon"; }
    void getExportNodeNames() override;
    void onCreate() override;
    /// "-5" for -5, "+0" for 0; the icon of the item's row (the row must exist).
    void fillData(const std::string& itemId, int amount);

    platform::Ref<platform::ui::Component> comNode;
    platform::Ref<platform::ui::Loader> loaderIcon;
    platform::Ref<platform::ui::TextField> labelAmount;
};
