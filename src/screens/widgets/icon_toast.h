#pragma once
// IconAmountTipItem: the icon toasts (a small coin gain and the like). The same queue of four as the
// text toasts, all played at the screen's centre. A message replays a toast only when it is the very
// same message object: two equal messages show two toasts.

#include <memory>

#include "platform/ui/loader.h"
#include "screens/widgets/tip_toast.h"

class IconAmountTipItem : public TipToast {
public:
    static constexpr const char* kContainerName = "IconAmountTipItemNode";
    /// icon address, text, target x, target y (the target is not used).
    using Message = std::shared_ptr<const std::vector<std::string>>;

    static void init();
    static void playItem(const Message& data);
    static std::vector<platform::Ref<IconAmountTipItem>>& itemList();
    /// The container on the top layer, at the screen's centre; empty before init.
    static platform::Ref<platform::ui::Component> centerNode();

    std::string getSourceName() override { return "ui://base/IconAmountTipItem"; }
    void getExportNodeNames() override;
    void setData(const Message& data);
    bool equals(const Message& data) const { return currData && currData == data; }
    /// Also shrinks the moving part to nothing: the show grows it from there.
    void resetNode() override;

    Message currData;
    platform::Ref<platform::ui::Loader> loaderIcon;

protected:
    void buildNormalTween(platform::tween::Sequence& seq) override;
    std::string replayText() const override;
    void clearMessage() override { currData.reset(); }

    static constexpr float kIconGrow = 0.15f;
    static constexpr float kIconFadeIn = 0.05f;
    static constexpr float kIconHold = 1;
};
