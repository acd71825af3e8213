#include "characters/bubbles/emoji_script.h"

#include "characters/world_picture.h"
#include "framework/core/tools.h"
#include "platform/core/record_impl.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(emojiScript, ViewRenderer, idleSpriteArr1, idleSpriteArr2, idleSpriteArr3)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

void emojiScript::start() {
    idleArrList = {idleSpriteArr1, idleSpriteArr2, idleSpriteArr3};
    spriteIndex = Tools::random(1, 5);
    bInited = true;
    // The faces are decoded before the first play needs them.
    for (auto& set : idleArrList)
        for (auto& picture : set) roles::preparePicture(picture, {});
    if (bPending_) {
        bPending_ = false;
        play(pendingType_, std::move(pendingCallback_));
        pendingCallback_ = {};
    }
}

void emojiScript::play(int emojiType, std::function<void()> callback) {
    if (!bInited) {
        // The bubble has not had its first frame (its object was never active): the play waits for it, so
        // whoever waits for the completion goes on. A later request replaces an earlier waiting one, whose
        // caller is told at once.
        if (bPending_ && pendingCallback_) {
            auto earlier = std::move(pendingCallback_);
            earlier();
        }
        bPending_ = true;
        pendingType_ = emojiType;
        pendingCallback_ = std::move(callback);
        return;
    }
    emojiTypeIndex = emojiType;
    stopFrames();
    TimerDataStruct t;
    t.dur = kFrameMs;
    t.caller = object();
    t.timerCall = [self = Ref<emojiScript>(this)]() {
        if (auto* e = self.tryGet()) e->showNextFrame();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));

    if (auto* old = emojiSeq.tryGet()) old->kill();
    auto body = object();
    body->setLocalScale(glm::vec3(0));
    auto& show = tween::sequence();
    show.append(tween::scale(body, 1.0f, kPopSeconds).ease(tween::Ease::InBounce))
        .appendInterval(kHoldSeconds)
        .append(tween::scale(body, 0.0f, kPopSeconds).ease(tween::Ease::OutBounce));
    show.appendCallback([self = Ref<emojiScript>(this), body, callback = std::move(callback)]() {
        if (auto* e = self.tryGet()) e->stopFrames();
        if (auto* b = body.tryGet()) b->setLocalScale(glm::vec3(0));
        if (callback) callback();
    });
    emojiSeq = Ref<tween::Tween>(&show);
}

void emojiScript::showNextFrame() {
    // A set index outside the three sets, or an empty set, shows no frame.
    if (emojiTypeIndex < 0 || emojiTypeIndex >= static_cast<int>(idleArrList.size())) return;
    tmpObjectList = idleArrList[static_cast<std::size_t>(emojiTypeIndex)];
    if (tmpObjectList.empty()) return;
    ++spriteIndex;
    if (spriteIndex >= static_cast<int>(tmpObjectList.size())) spriteIndex = 0;
    if (auto* r = ViewRenderer.tryGet()) r->picture = tmpObjectList[static_cast<std::size_t>(spriteIndex)];
}

void emojiScript::stopFrames() {
    if (currTimerUid.empty()) return;
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

void emojiScript::resetPassenger() { emojiTypeIndex = Tools::random(0, 2); }
