#include "buildings/coins/receive_money_area.h"

#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(baseReceiveMoneyAreaScript, bDirectReceiveBox, receiveGuideMoneyKey)

void baseReceiveMoneyAreaScript::awake() {
    // A guide's box pays once in the whole game: once collected it is gone from every later start.
    if (receiveGuideMoneyKey != 0 && mgrGame::isReceiveGuideMoney(std::to_string(receiveGuideMoneyKey)))
        gameObject().setActive(false);
}

void baseReceiveMoneyAreaScript::start() {}
void baseReceiveMoneyAreaScript::doHitedHandle() {}
int baseReceiveMoneyAreaScript::doReceiveOneQian(platform::GameObject&) { return 0; }
void baseReceiveMoneyAreaScript::onTriggerEnter(platform::Collider&) {}
void baseReceiveMoneyAreaScript::onTriggerExit(platform::Collider&) {}
void baseReceiveMoneyAreaScript::announce(int, bool) {}
