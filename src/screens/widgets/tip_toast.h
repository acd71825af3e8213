#pragma once
// TipToast: what the text toasts and the icon toasts share. A toast is built once and reused: it plays
// its show (built once, restarted for every message), or replays in place when its message comes again
// while it is still shown, and is done and hidden at the end. The queues of each kind live for the whole
// run in a container on the top layer; at most four toasts of a kind ever exist.

#include <string>
#include <vector>

#include "framework/ui/view_base.h"
#include "platform/tween/sequence.h"
#include "platform/ui/text_field.h"

class TipToast : public ViewBase {
public:
    static constexpr int offset_y = -88;  // the text's rise inside its toast
    static constexpr int max_size = 4;    // toasts kept in a queue
    static constexpr int start_y = -150;  // the newest text toast, above the screen's centre
    static constexpr int delta_y = -70;   // between stacked text toasts

    bool isDone() const { return done; }
    /// Replays in place: the same message while the toast is still shown.
    void keepAnim();
    /// Plays the show from its start.
    void play();
    /// The moving part back at the toast's place, transparent, before a show.
    virtual void resetNode();
    void onActionFinish();

    platform::Ref<platform::ui::Component> animNode;
    platform::Ref<platform::ui::TextField> textLabel;

protected:
    /// The show, built once in onCreate.
    virtual void buildNormalTween(platform::tween::Sequence& seq) = 0;
    /// The text to show again on a replay.
    virtual std::string replayText() const = 0;
    /// Forgets the message once the toast is done.
    virtual void clearMessage() = 0;
    /// Shows the text, scaled down to fit the root's width when wider.
    void showText(const std::string& text);
    void onCreate() override;

    /// The container "name" on the top layer at the root's centre; made once in a run.
    static platform::Ref<platform::ui::Component> placeContainer(const char* name);

    platform::Ref<platform::tween::Tween> normalTween;
    platform::Ref<platform::tween::Tween> keepTween;
    bool done = true;

    static constexpr float kHold = 2;
    static constexpr float kFade = 0.2f;
    static constexpr float kGrow = 0.2f;
};
