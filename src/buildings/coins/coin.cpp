#include "buildings/coins/coin.h"

#include <cstdint>
#include <limits>

#include "buildings/base/base_building.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

COMPONENT_FIELDS(QianScript, moneyValue)

int creditedCoinValue(int moneyValue, int bonusPercent) {
    if (moneyValue <= 0) return moneyValue;
    // Whole numbers, rounded up; 64 bits so that a large pile cannot overflow on the way.
    const int64_t raised = (static_cast<int64_t>(moneyValue) * (100 + bonusPercent) + 99) / 100;
    return static_cast<int>(std::min<int64_t>(raised, std::numeric_limits<int32_t>::max()));
}

void setCoinFalling(platform::GameObject& coin, bool falling) {
    if (auto box = coin.getComponent<platform::Collider>()) box->setEnabled(falling);
    if (auto body = coin.getComponent<platform::Rigidbody>()) {
        body->useGravity = falling;
        body->isKinematic = !falling;
    }
}

void QianScript::doHitedHandle() {}
void QianScript::onCollisionEnter(platform::Collider&) {}
void QianScript::onCollisionExit(platform::Collider&) {}
void QianScript::onTriggerEnter(platform::Collider&) {}
void QianScript::onTriggerExit(platform::Collider&) {}
