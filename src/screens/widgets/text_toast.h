#pragma once
// ViewTipItem: the text toasts. Every text tip of the game (UI_SHOW_TIP) shows as a line above the
// screen's centre; up to four are shown at once, the newest lowest; a text that comes again while its
// toast is still shown replays that toast instead of adding a line, and a fifth text reuses the oldest.

#include "framework/core/event_data.h"
#include "platform/ui/image.h"
#include "screens/widgets/tip_toast.h"

class ViewTipItem : public TipToast {
public:
    static constexpr const char* kContainerName = "ViewTipItemNode";

    /// Places the container on the top layer and listens to UI_SHOW_TIP; once a run.
    static void init();
    static void onMsgUiShowTip(const EventData& payload);
    static void playItem(const std::string& message);
    /// The toasts, newest first.
    static std::vector<platform::Ref<ViewTipItem>>& itemList();
    /// The container on the top layer, at the screen's centre; empty before init.
    static platform::Ref<platform::ui::Component> centerNode();

    std::string getSourceName() override { return "ui://base/ViewTipItem"; }
    void getExportNodeNames() override;
    void setText(const std::string& text);
    bool equals(const std::string& text) const { return m_text == text; }

    std::string m_text;

protected:
    void buildNormalTween(platform::tween::Sequence& seq) override;
    std::string replayText() const override { return m_text; }
    void clearMessage() override { m_text.clear(); }

private:
    /// The pill keeps the margins it was drawn with around the sample text, whatever the text.
    void fitPill();

    platform::Ref<platform::ui::Image> pill;
    float pillMargin = 0;
};
