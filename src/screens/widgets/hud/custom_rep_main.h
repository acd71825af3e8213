#pragma once
// CustomRepMain: the reputation counter of the main screen: the level's name and badge, the amount within
// the level, two progress bars and the ring effect of the level's place in its band, and the level button
// that opens the reputation screen. Each change of reputation goes to the platform ranking and gives the
// random story events their chance.

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "framework/input/custom_component.h"
#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"

struct ItemChangeEvent;

class CustomRepMain : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://main/CustomRepMain";
    static constexpr const char* kRingEffect = "Assets/Artist/effect/prefab/fx_ui_jindutiao_01.prefab";
    static constexpr const char* kFullRingEffect = "Assets/Artist/effect/prefab/fx_ui_jindutiao_02.prefab";
    static constexpr int kFewestIcons = 3;
    static constexpr int kMostIcons = 5;
    static constexpr float kThenDelay = 0.5f;

    /// Puts an effect (its address, its rotation in degrees) into a holder; set by the main screen.
    using AddEffectFunc = std::function<bool(const std::string&, float, platform::Ref<platform::ui::Graph>)>;

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;

    /// Draws the amount and name; the badge, bars and ring only the first time and on a new level.
    void refreshRep(bool bFirst);
    void onMsgItemChange(const ItemChangeEvent& e);
    /// Icons fly from `from` (screen pixels); callback runs 0.5 s later, whether or not they have landed.
    void showAddCoinEffect(glm::vec2 from, int addNum, std::function<void()> callback);
    /// One chance of a reputation-triggered story event, unless three already wait.
    static void tryTriggerEvent();
    void setAddEffectFunc(AddEffectFunc func) { adddEffectFunc = std::move(func); }
    glm::vec2 getIconGlobalPos() const;
    void on_click_buttonLvup();

    int curRepId = -1;
    AddEffectFunc adddEffectFunc;
    platform::Ref<platform::ui::Image> nodeIcon;
    platform::Ref<platform::ui::TextField> labelName;
    platform::Ref<platform::ui::TextField> labelCurrGold;
    platform::Ref<platform::ui::ProgressBar> progressBar2;
    platform::Ref<platform::ui::ProgressBar> progressBar;
    platform::Ref<platform::ui::Button> buttonLvup;
    platform::Ref<platform::ui::Graph> graphEffect;
};
