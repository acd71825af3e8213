/*
 * Keeps the two toast queues, text and icon, and feeds messages into them. init() places a queue's
 * container and subscribes to its message; playItem() asks toastFor() for a toast, which either
 * replays one already showing the message or hands out a new or recycled one. The message and
 * `done` are set on that toast at once, while filling and playing go through callIfLoaded because
 * they need its bound nodes. The lists are ordered newest first, which both recycling and stacking
 * rely on.
 */
#include <algorithm>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tween.h"
#include "screens/widgets/icon_toast.h"
#include "screens/widgets/text_toast.h"

namespace ui = platform::ui;
namespace tween = platform::tween;

namespace {

// One kind's container on the top layer and its toasts, newest first.
template <class T>
struct Queue {
    platform::Ref<ui::Component> centerNode;
    std::vector<platform::Ref<T>> itemList;
};
platform::RunLocal<Queue<ViewTipItem>> texts;
platform::RunLocal<Queue<IconAmountTipItem>> icons;

constexpr float kTextRise = 0.2f;
constexpr float kTextFadeIn = 0.15f;

// The toast to show a new message in: a new one while fewer than four exist, else the oldest, taken out
// of the list even when it is still showing. It goes first in the list.
template <class T>
platform::Ref<T> nextToast(std::vector<platform::Ref<T>>& list, const platform::Ref<ui::Component>& container) {
    platform::Ref<T> toast;
    // With toasts D, C, B, A in the list, a fifth message E takes A from the back and leaves E, D,
    // C, B. If A was still showing, its old message is cut short; play() pauses the sequences it
    // was running.
    if (int(list.size()) >= TipToast::max_size) {
        toast = list.back();
        list.pop_back();
    } else {
        toast = ui::make<T>();
        container->addChild(toast);
        toast->create({});
    }
    list.insert(list.begin(), toast);
    return toast;
}

// A message that a toast still shows replays that toast, and nothing is returned; otherwise the toast to
// show it in (none while the queue has no container).
template <class T, class Message>
platform::Ref<T> toastFor(Queue<T>& queue, const Message& message) {
    // Done toasts are skipped, so a message whose toast has ended gets a fresh show instead of a
    // replay.
    for (auto& toast : queue.itemList)
        if (toast && !toast->isDone() && toast->equals(message)) {
            toast->callIfLoaded([toast] { toast->keepAnim(); });
            return {};
        }
    if (!queue.centerNode) return {};
    return nextToast(queue.itemList, queue.centerNode);
}

}  // namespace

// ---- text toasts ----

std::vector<platform::Ref<ViewTipItem>>& ViewTipItem::itemList() { return texts->itemList; }
platform::Ref<ui::Component> ViewTipItem::centerNode() { return texts->centerNode; }

void ViewTipItem::init() {
    // The container doubles as the mark that init has run, so the listener is registered once. If
    // the top layer is missing it stays empty, nothing is registered, and a later call can try
    // again.
    if (texts->centerNode) return;
    texts->centerNode = placeContainer(kContainerName);
    if (!texts->centerNode) return;
    QZEventDispatcher::RegisterCommonEvent(BASE_MSG::UI_SHOW_TIP, onMsgUiShowTip);
}

void ViewTipItem::onMsgUiShowTip(const EventData& payload) { playItem(payload.text()); }

void ViewTipItem::playItem(const std::string& message) {
    auto toast = toastFor(*texts, message);
    // A replayed toast keeps its place in the list, so there is nothing to restack.
    if (!toast) return;
    // Set outside the callback, so that the duplicate check and the restacking below count this
    // toast as showing even if the callback has not run.
    toast->m_text = message;
    toast->done = false;
    toast->callIfLoaded([toast, message] {
        toast->setText(message);
        toast->play();
    });
    // Restack: the newest lowest, each older one a step higher, up to the first that is done.
    float y = start_y;
    // Four showing toasts stand at y -150, -220, -290 and -360, newest first.
    for (auto& t : texts->itemList) {
        if (!t || t->isDone()) break;
        t->setPosition({0, y});
        y += delta_y;
    }
}

void ViewTipItem::getExportNodeNames() {
    animNode = bindNode<ui::Component>("cc_animNode");
    textLabel = bindNode<ui::TextField>("cc_textLabel");
    pill = bindNode<ui::Image>("cc_pill");
    // Must be measured while the label still holds the sample text. A pill of 300 around a label
    // of 260 gives a margin of 20 on each side.
    if (pill && textLabel) pillMargin = (pill->width() - textLabel->width()) * 0.5f;
}

void ViewTipItem::setText(const std::string& text) {
    m_text = text;
    showText(text);
    // Comes after showText, since the pill is sized from the label's new width and scale.
    fitPill();
}

void ViewTipItem::fitPill() {
    auto* image = pill.tryGet();
    auto* label = textLabel.tryGet();
    if (!image || !label) return;
    // A label 200 wide at scale 1 with margins of 20 gives a pill of 240, placed at x -120 so that
    // it is centred on 0. The root's width is the upper limit.
    float width = std::min(label->width() * label->scale().x + 2 * pillMargin, ui::UiSystem::current().rootSize().x);
    image->setSize({width, image->height()});
    image->setPosition({-width * 0.5f, image->y()});
}

void ViewTipItem::buildNormalTween(tween::Sequence& seq) {
    // Without the node the sequence gets only the finish callback from onCreate, so the toast
    // still ends as done.
    if (!animNode) return;
    seq.append(ui::tweenMove(animNode, {0, float(offset_y)}, kTextRise));
    // The fade runs alongside the rise, so the whole show takes 0.2 + 2 + 0.2 = 2.4 s.
    seq.join(ui::tweenFade(animNode, 1, kTextFadeIn));
    seq.appendInterval(kHold);
    seq.append(ui::tweenFade(animNode, 0, kFade));
}

// ---- icon toasts ----

std::vector<platform::Ref<IconAmountTipItem>>& IconAmountTipItem::itemList() { return icons->itemList; }
platform::Ref<ui::Component> IconAmountTipItem::centerNode() { return icons->centerNode; }

void IconAmountTipItem::init() {
    if (icons->centerNode) return;
    icons->centerNode = placeContainer(kContainerName);
    if (!icons->centerNode) return;
    QZEventDispatcher::RegisterCommonEvent(BASE_MSG::UI_SHOW_ICON_AMOUNT_TIP, [](const EventData& payload) {
        // A shared message keeps its identity, so sending the same pointer again can replay its
        // toast. A plain list is copied into a new message below and therefore adds a toast each
        // time.
        if (auto* data = payload.as<Message>()) {
            playItem(*data);
        } else if (auto* plain = payload.as<std::vector<std::string>>()) {
            playItem(std::make_shared<const std::vector<std::string>>(*plain));
        }
    });
}

void IconAmountTipItem::playItem(const Message& data) {
    auto toast = toastFor(*icons, data);
    if (!toast) return;
    toast->currData = data;
    toast->done = false;
    toast->callIfLoaded([toast, data] {
        toast->setData(data);
        toast->play();
    });
}

void IconAmountTipItem::getExportNodeNames() {
    animNode = bindNode<ui::Component>("cc_animNode");
    textLabel = bindNode<ui::TextField>("cc_textLabel");
    loaderIcon = bindNode<ui::Loader>("cc_loaderIcon");
}

void IconAmountTipItem::setData(const Message& data) {
    if (data && !data->empty() && !(*data)[0].empty() && loaderIcon) loaderIcon->setUrl((*data)[0]);
    // Set before showText, because replayText() reads the text from currData.
    currData = data;
    showText(replayText());
}

void IconAmountTipItem::resetNode() {
    TipToast::resetNode();
    // The icon show starts with a scale up to 1, so the full size set by the base has to be
    // undone.
    if (auto* node = animNode.tryGet()) node->setScale({0, 0});
}

std::string IconAmountTipItem::replayText() const {
    // The text is the second entry; a null message or one with fewer than two entries gives an
    // empty line.
    return currData && currData->size() > 1 ? (*currData)[1] : std::string();
}

void IconAmountTipItem::buildNormalTween(tween::Sequence& seq) {
    if (!animNode) return;
    seq.append(ui::tweenScale(animNode, {1, 1}, kIconGrow));
    // The fade in overlaps the growing, so the show takes 0.15 + 1 + 0.15 = 1.3 s and ends by
    // shrinking, not by fading.
    seq.join(ui::tweenFade(animNode, 1, kIconFadeIn));
    seq.appendInterval(kIconHold);
    seq.append(ui::tweenScale(animNode, {0, 0}, kIconGrow));
}
