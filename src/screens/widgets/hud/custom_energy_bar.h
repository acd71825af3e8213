#pragma once
// CustomEnergyBar: a bar of the player's coins that reads "无限体力" with a countdown while unlimited stamina
// runs, and can list the foods the player carries. CustomEnergyAdCount: one cell of the unlimited-stamina
// dialog, which marks a watched video as full.

#include <string>
#include <vector>

#include "framework/input/custom_component.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"

class CustomEnergyBar : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://base/CustomEnergyBar";
    static constexpr int kMostFoods = 4;
    static constexpr int kShortenAbove = 99999;
    static constexpr int64_t kInfiniteSeconds = 86400;

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;

    void fillData();
    /// The per-frame countdown of unlimited stamina.
    void refreshRemainTime();
    /// The carried foods by id, in carrying order: each distinct food once with its count, up to four.
    void onMsgMainRoleCarryedListChange(const std::vector<int>& carriedFoodIds);

    platform::Ref<platform::ui::TextField> labelCurrEnergy;
    platform::Ref<platform::ui::TextField> labelRemainTime;
};

class CustomEnergyAdCount : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://energy/CustomEnergyAdCount";
    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void setFull(bool full);

    platform::Ref<platform::ui::Image> nodeFull;
};
