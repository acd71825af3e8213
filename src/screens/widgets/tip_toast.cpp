/*
 * Runs the life of one reusable toast. onCreate builds the show once and leaves it paused; play()
 * restarts it for a new message, while keepAnim() swaps to a second, shorter sequence for a
 * repeated one. Both sequences end in onActionFinish, which hides the toast, marks it done and
 * drops its message.
 */
#include "screens/widgets/tip_toast.h"

#include "framework/ui/director.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tween.h"

namespace ui = platform::ui;
namespace tween = platform::tween;

platform::Ref<ui::Component> TipToast::placeContainer(const char* name) {
    auto layer = Director::getLayer(PANEL_LAYER::TOP);
    if (!layer) return {};
    if (auto existing = platform::refCast<ui::Component>(layer->child(name))) return existing;
    auto holder = ui::make<ui::Component>();
    holder->setName(name);
    holder->setPosition(ui::UiSystem::current().rootSize() * 0.5f);
    holder->setTouchable(false);
    layer->addChild(holder);
    return holder;
}

void TipToast::onCreate() {
    platform::Ref<TipToast> self(this);
    auto& seq = tween::sequence();
    seq.keep().setTarget(self);
    buildNormalTween(seq);
    seq.appendCallback(self, [](TipToast& t) { t.onActionFinish(); });
    seq.pause();
    normalTween = platform::Ref<tween::Tween>(&seq);
}

void TipToast::showText(const std::string& text) {
    auto* label = textLabel.tryGet();
    if (!label) return;
    // Back to full size before measuring, or the scale of an earlier long text would stay. A label
    // 1000 wide on a root 750 wide gets 0.75.
    label->setScale({1, 1});
    label->setText(text);
    float rootWidth = ui::UiSystem::current().rootSize().x;
    if (label->width() >= rootWidth && label->width() > 0) {
        float s = rootWidth / label->width();
        label->setScale({s, s});
    }
}

void TipToast::play() {
    // A toast reused while still showing has a running sequence; left alone, it would go on moving
    // the same node and its finish callback would hide the new message early.
    if (!done) {
        if (normalTween) normalTween->pause();
        if (keepTween) keepTween->pause();
    }
    done = false;
    setVisible(true);
    resetNode();
    if (normalTween) normalTween->restart();
}

void TipToast::resetNode() {
    if (auto* node = animNode.tryGet()) {
        node->setPosition({0, 0});
        node->setAlpha(0);
        node->setScale({1, 1});
    }
}

// The message must still be set here, as replayText() reads it; onActionFinish clears it only at
// the end of a show. `done` stays false throughout.
void TipToast::keepAnim() {
    if (normalTween) normalTween->pause();
    if (auto* node = animNode.tryGet()) {
        node->setAlpha(1);
        node->setPosition({0, float(offset_y)});
        node->setScale({0, 0});
    }
    // Built on the first replay and restarted for later ones: 0.2 s to grow, 2 s of hold and 0.2 s
    // to fade.
    if (!keepTween && animNode) {
        platform::Ref<TipToast> self(this);
        auto& seq = tween::sequence();
        seq.keep().setTarget(self);
        seq.append(ui::tweenScale(animNode, {1, 1}, kGrow));
        seq.appendInterval(kHold);
        seq.append(ui::tweenFade(animNode, 0, kFade));
        seq.appendCallback(self, [](TipToast& t) { t.onActionFinish(); });
        keepTween = platform::Ref<tween::Tween>(&seq);
    }
    if (keepTween) keepTween->restart();
    showText(replayText());
}

void TipToast::onActionFinish() {
    setVisible(false);
    done = true;
    clearMessage();
}
