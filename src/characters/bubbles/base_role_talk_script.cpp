/*
 * Picks a talk row by speaker kind and status, then runs two things side by side: a tween sequence
 * that pops the bubble up, holds it and hides it, and a loop timer that keeps it turned to the
 * camera. seqTalk and currWordTipTimerUid hold the running pair, so a new line first ends the old
 * one.
 */
#include "characters/bubbles/base_role_talk_script.h"

#include <vector>

#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/record_impl.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(baseRoleTalkScript, roleWordTipContent, wordTextMesh)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

Ref<baseRoleTalkScript> baseRoleTalkScript::of(const GameObject& body) {
    return body.getComponentInChildren<baseRoleTalkScript>(true);
}

// One matching row is drawn first and only then tested against its own ratio, so a failed chance
// shows nothing rather than trying another row.
void baseRoleTalkScript::showTalk(int roleType, int status) {
    std::vector<const db_d::role_talk_db*> lines;
    for (auto& [id, row] : db::get_role_talk_db_map())
        if (row.roleType == roleType && row.status == status) lines.push_back(&row);
    if (lines.empty()) return;
    const auto* line = Tools::randomFromArr(lines);
    if (Tools::random(100) <= line->ratio) showWordTip(line->word, kLineSeconds);
}

void baseRoleTalkScript::showWordTip(const std::string& text, float dur) {
    auto bubble = roleWordTipContent;
    if (!bubble) return;
    // Without this the old sequence would reach its hide callback and cut the new line short.
    if (auto* old = seqTalk.tryGet()) old->kill();
    bubble->setActive(true);
    if (auto* t = wordTextMesh.tryGet()) t->text = text;
    bubble->setLocalScale(glm::vec3(0));
    auto& show = tween::sequence();
    show.append(tween::scale(bubble, 1.0f, kPopSeconds)).appendInterval(dur);
    show.appendCallback(Ref<baseRoleTalkScript>(this), [](baseRoleTalkScript& self) { self.hideWordTip(); });
    show.setTarget(Ref<platform::Handled>(bubble));
    seqTalk = Ref<tween::Tween>(&show);
    bubble->setRotation(mgrGame::mainCameraLookRot());
    // Must come before the new timer is stored, or the old timer's uid would be overwritten and
    // could no longer be stopped.
    stopFacing();
    TimerDataStruct t;
    t.dur = kFacingMs;
    t.caller = bubble;
    t.timerCall = [bubble]() {
        if (auto* b = bubble.tryGet()) b->setRotation(mgrGame::mainCameraLookRot());
    };
    currWordTipTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

// Also runs as the sequence's own last callback.
void baseRoleTalkScript::hideWordTip() {
    if (auto* b = roleWordTipContent.tryGet()) b->setActive(false);
    stopFacing();
    if (auto* seq = seqTalk.tryGet()) seq->kill();
    seqTalk.reset();
}

void baseRoleTalkScript::stopFacing() {
    if (currWordTipTimerUid.empty()) return;
    mgrGame::stopTimerLoop(currWordTipTimerUid);
    currWordTipTimerUid.clear();
}
