#pragma once
// The HUD's currency counters: coins (CustomGoldBarMain) and ad vouchers (CustomAdPointBarMain). Both show
// the amount the player holds; once the guided start is over a gain sends item icons flying into the
// counter's icon and the number counts up to the new amount. Every screen that shows the player's coins
// places the coin counter's item, and the toolkit builds the widget there.

#include <string>

#include <glm/glm.hpp>

#include "framework/input/custom_component.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"

struct ItemChangeEvent;

/// One counter of one item; the two counters differ only in their item and in how small gains show.
class CurrencyCounter : public CustomComponent {
public:
    void getExportNodeNames() override;
    void onCreate() override;

    /// Shows n, or the amount held when n < 0; either way the next count-up starts from what is shown.
    void fillData(int n);
    /// The number shown: the last count-up's value, or what fillData wrote.
    int Amount() const { return amount; }
    void setAmount(int value);
    /// The icon's place on the screen, in UI root units.
    glm::vec2 getIconGlobalPos() const;
    /// The burst of icons from `from` (screen pixels) and the count-up to allCoin. effectType 0 spreads
    /// the icons to a ring first; any other value sends them straight.
    void showAddCoinEffect(glm::vec2 from, int addNum, int allCoin, int effectType);
    void onMsgItemChange(const ItemChangeEvent& e);

    static constexpr int kFewestIcons = 6;
    static constexpr int kMostIcons = 8;
    static constexpr float kCountUpDelay = 0.5f;
    static constexpr float kCountUpSeconds = 0.3f;

    int amount = 0;
    platform::Ref<platform::ui::Image> nodeIcon;
    platform::Ref<platform::ui::TextField> labelCurrGold;

protected:
    virtual const char* itemId() const = 0;
    /// Gains up to this many show a "+n" toast instead of icons; 0 flies every gain.
    virtual int largestToastGain() const = 0;
};

/// The coin counter (item "2").
class CustomGoldBarMain : public CurrencyCounter {
public:
    static constexpr const char* kAddress = "ui://base/CustomGoldBarMain";
    std::string getSourceName() override { return kAddress; }

protected:
    const char* itemId() const override { return "2"; }
    int largestToastGain() const override { return 10; }
};

/// The ad-voucher counter (item "6"): every gain flies, however small.
class CustomAdPointBarMain : public CurrencyCounter {
public:
    static constexpr const char* kAddress = "ui://base/CustomAdPointBarMain";
    std::string getSourceName() override { return kAddress; }

protected:
    const char* itemId() const override { return "6"; }
    int largestToastGain() const override { return 0; }
};
