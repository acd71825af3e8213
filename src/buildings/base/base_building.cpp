/*
 * Keeps a building's shared state: its row, its customers, what they ordered, what was dropped for
 * them, a preset food need and the coins waiting to be collected. Drop areas book food either to
 * the preset need or to the customers' tally, and the open order is worked out on demand as
 * ordered minus dropped. The tip bubble reads the same figures, preset first. setBuildingId loads
 * the row on which capacity and food icons depend, so it has to come before their use. Many
 * virtual methods have only neutral defaults here, for subclasses to replace.
 */
#include "buildings/base/base_building.h"

#include <algorithm>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/carry_food_object.h"
#include "buildings/base/tip_food_icon.h"
#include "buildings/coins/coin.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/core/pool.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

namespace {
// cleanBuildingFoodNeed has to be called this many times before a preset need opens again.
constexpr int kGroupsPerPresetRefill = 3;
constexpr int64_t kStayLimitDuringGuide = 9999;  // seconds
}  // namespace

bool baseBuildingScript::isListenerValid() { return isAlive() && !destroyed(); }

void baseBuildingScript::awake() { tipGameObject = ObjExtentions::FindChild(gameObject(), "tipGameObject"); }

void baseBuildingScript::start() {
    QZEventDispatcher::RegisterEvent(
        BASE_MSG::MSG_UNLOCK_NEW_BUIDING, *this,
        [](baseBuildingScript& self, const EventData& e) { self.onMsgUnlockNewBuiding(e); });
    // The rotation is read once, so the tip and the icon frames keep this facing even if the
    // camera turns later.
    const glm::quat look = mgrGame::mainCameraLookRot();
    if (tipGameObject) tipGameObject->setRotation(look);
    for (const char* name : {"spriteIconBg1", "spriteIconBg2"})
        if (auto frame = gameObject().find(name)) frame->setRotation(look);
}

void baseBuildingScript::onDestroy() {
    // The coins still hang below the building, which is going: they leave it and rest inactive in the pool,
    // so the pool never hands out a coin that died with its building.
    if (qianObjectList) {
        for (auto& coin : *qianObjectList) {
            if (!coin) continue;
            coin->setParent({}, true);
            coin->setActive(false);
            Pool::Inst().putByKey(POOL_KEY_TYPE::qian, coin);
        }
    }
    // Without a list the uncollected count reads 0, and a later payment would lay coins without
    // recording them.
    qianObjectList.reset();
    hideNeedFoodTip();
}

void baseBuildingScript::onBuildingIdInited() {}
bool baseBuildingScript::isWillComeCustomerBuilding() { return true; }
void baseBuildingScript::onDropObjectTweenCompleted(Ref<GameObject>) {}
std::optional<std::vector<CustomerHolderInfo>> baseBuildingScript::getCustomerStayValidHolderList() {
    return std::nullopt;
}

void baseBuildingScript::onCustomerArrivedStay(customerScript&) {
    if (mgrGame::isAllStageGuideCompleted()) {
        const auto* rep = db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
        // One value serves the whole building, so every arrival overwrites the time drawn for the
        // one before. The long limit also stands in when the reputation has no row.
        customerStandbyStayTime =
            rep ? Tools::random(rep->totalStayTimeMin, rep->totalStayTimeMax) : kStayLimitDuringGuide;
    } else {
        customerStandbyStayTime = kStayLimitDuringGuide;
    }
}

void baseBuildingScript::customerGiveServiceMoney(int price, std::function<void()> callback, int forceQianCount) {
    buildingStatus = BUILDING_STATUS::MONEY_PAYING;
    // The coin count follows the price by whole division, held between 10 and 20: a price of 30
    // gives 5, raised to 10; 90 gives 15; 300 gives 50, cut to 20. A forced count replaces this
    // range.
    const int cap = forceQianCount != 0 ? forceQianCount : std::clamp(price / 6, 10, 20);
    // Never more coins than the price: a price of 4 lays 4 coins, even when 10 were worked out or
    // forced.
    const int n = std::min(price, cap);
    Ref<GameObject> pile;
    if (auto pad = gameObject().find("receiveMoneyArea"); pad && pad->childCount() > 0) pile = pad->child(0);
    if (pile && n > 0) {
        // The highest coin still lying, which may have settled below the pile parent; 0 with none.
        float top = 0;
        bool any = false;
        for (auto& c : pile->children()) {
            // The first coin sets the height even when it is negative. Coins at -0.5 and -0.2 give
            // -0.2, whereas a maximum started at 0 would wrongly give 0.
            top = any ? std::max(top, c->localPosition().y) : c->localPosition().y;
            any = true;
        }
        for (int i = 0; i < n; ++i) {
            auto coin = Pool::Inst().getByKey<Ref<GameObject>>(POOL_KEY_TYPE::qian);
            if (!coin) {
                // Only the cache is asked, so the coins are laid within this call and the status
                // below is not set ahead of a pending load.
                auto prefab = mgrDownload::getCache<PrefabAsset>(mgrGame::pathPrefabQian);
                if (!prefab) {
                    platform::reportMissing("prefab " + mgrGame::pathPrefabQian);
                    break;
                }
                coin = gameObject().scene().instantiate(prefab->prefab);
            }
            coin->setActive(true);
            coin->setParent(pile, false);
            // top was measured before the loop, so the new coins stack evenly above the old pile:
            // the first lies one MONEY_HEIGHT above it, the third three.
            coin->setLocalPosition({0, top + MONEY_HEIGHT * static_cast<float>(i + 1), 0});
            coin->setLocalEulerAngles({0, static_cast<float>(Tools::random(1, 360)), 0});
            coin->setLocalScale(glm::vec3(1));
            if (auto q = coin->getComponent<QianScript>()) {
                q->targetBuildingScript = Ref<baseBuildingScript>(this);
                // The first coin carries the whole price and the others are worth 0, so the sum is
                // right for any number of coins: 90 paid with 15 coins is 90 + 14 x 0.
                q->moneyValue = i == 0 ? price : 0;
            }
            setCoinFalling(*coin, true);
            if (qianObjectList) qianObjectList->push_back(coin);
        }
    }
    buildingStatus = BUILDING_STATUS::MONEY_CAN_GET;
    // Runs after the status has changed, and also when no pile exists or the price is 0, so the
    // payer is not left waiting.
    if (callback) callback();
}

void baseBuildingScript::cleanDropHolderFood() {}

void baseBuildingScript::addCustomer(Ref<GameObject> customer) { customerObjectList.push_back(std::move(customer)); }

void baseBuildingScript::removeCustomer(Ref<GameObject> customer) {
    auto it = std::find(customerObjectList.begin(), customerObjectList.end(), customer);
    // A customer that is not listed is ignored, so removing one twice does no harm.
    if (it != customerObjectList.end()) customerObjectList.erase(it);
}

void baseBuildingScript::cleanCustomer() {
    customerObjectList.clear();
    // The tally must go with the customers; otherwise food dropped for this group would be
    // deducted from the next group's order.
    cleanBuildingCustomerOriginNeedFoodInfoDict();
}

int baseBuildingScript::getComedCustomerCount() { return static_cast<int>(customerObjectList.size()); }

bool baseBuildingScript::isComedCustomerFull() {
    // A building without a row counts as full.
    return !buildingData || getComedCustomerCount() >= buildingData->maxCustomerCount;
}

void baseBuildingScript::addDropedCustomersFoodInfo(int foodId, int count) {
    const std::string key = std::to_string(foodId);
    // Counts add up per food, whether or not that food was ordered: drops of 1 and 1 of the same
    // food leave a single entry with 2.
    if (auto* got = dropedCustomersFoodInfoDict.find(key)) {
        got->gotCount += count;
    } else {
        CustomerFoodInfo info;
        info.foodId = foodId;
        info.gotCount = count;
        dropedCustomersFoodInfoDict.set(key, info);
    }
}

void baseBuildingScript::adaptBuildingFoodIcon() {
    if (buildingData) {
        const std::pair<int, const char*> frames[] = {{buildingData->dropFoodId1, "spriteIconBg1"},
                                                      {buildingData->dropFoodId2, "spriteIconBg2"}};
        for (auto [foodId, name] : frames) {
            auto frame = gameObject().find(name);
            if (foodId == 0 || !frame) continue;
            showFoodIcon(frame, foodId);
        }
    }
    for (const char* name : {"carryFoodIcon", "dropFoodIcon1"})
        if (auto icon = gameObject().find(name)) icon->setActive(true);
}

void baseBuildingScript::showNeedFoodTip(bool) {
    if (!tipGameObject) return;
    std::vector<CustomerFoodInfo> rows;
    // An open preset need hides the customers' orders; they show once it is met. With neither, the
    // bubble is closed.
    if (auto preset = getBuildingLeftNeedFoodInfo()) {
        rows.push_back(*preset);
    } else if (auto left = getCustomerLeftNeedFoodInfoDict(); left && !left->empty()) {
        for (auto& [key, info] : *left) rows.push_back(info);
    } else {
        hideNeedFoodTip();
        return;
    }
    if (auto bubble = tipGameObject->getComponentInChildren<tipFoodIconScript>(true)) bubble->show(rows);
}

void baseBuildingScript::hideNeedFoodTip() {
    if (!tipGameObject) return;
    if (auto bubble = tipGameObject->getComponentInChildren<tipFoodIconScript>(true)) bubble->hide();
}

void baseBuildingScript::onMsgUnlockNewBuiding(const EventData&) {}
int baseBuildingScript::getMakeTime() { return 99999; }
int baseBuildingScript::getStackCount() { return 1; }

void baseBuildingScript::setBuildingId(int value) {
    _buildingId = value;
    if (const auto* row = db::get_building_db(std::to_string(value)))
        buildingData = *row;
    else
        buildingData.reset();
    // The hook runs after the row is set, so an override can read buildingData, though it must
    // allow for an id without a row. Id 0 does not call it.
    if (value != 0) onBuildingIdInited();
}

int baseBuildingScript::getUnreceiveQianCount() const {
    return qianObjectList ? static_cast<int>(qianObjectList->size()) : 0;
}

int baseBuildingScript::getMaxAllowCustomerCount() const { return buildingData ? buildingData->maxCustomerCount : 0; }

void baseBuildingScript::cleanBuildingCustomerOriginNeedFoodInfoDict() {
    customersNeedFoodInfoDict.reset();
    dropedCustomersFoodInfoDict.clear();
}

std::optional<FoodInfoMap> baseBuildingScript::getCustomerLeftNeedFoodInfoDict() {
    // No value means there are no customers or no orders, while an empty map means that everything
    // ordered has arrived. Callers have to tell the two apart.
    if (customerObjectList.empty()) return std::nullopt;
    const FoodInfoMap& ordered = getBuildingCustomerOriginNeedFoodInfoDict();
    if (ordered.empty()) return std::nullopt;
    FoodInfoMap left;
    for (auto& [key, info] : ordered) {
        CustomerFoodInfo open;
        open.foodId = info.foodId;
        if (const auto* got = dropedCustomersFoodInfoDict.find(key)) {
            // With 5 ordered and 3 dropped, 2 stay open; at 5 or more dropped the food is left
            // out, so the map holds no zero or negative need.
            open.needCount = info.needCount - got->gotCount;
            if (open.needCount <= 0) continue;
        } else {
            open.needCount = info.needCount;
        }
        left.set(key, open);
    }
    return left;
}

bool baseBuildingScript::isBuildingCustomerNeedLeftFoodId(int foodId) {
    // The open need's test for one food, without building the whole map (it runs for every carried item).
    if (customerObjectList.empty()) return false;
    const std::string key = std::to_string(foodId);
    const auto* ordered = getBuildingCustomerOriginNeedFoodInfoDict().find(key);
    if (!ordered) return false;
    const auto* got = dropedCustomersFoodInfoDict.find(key);
    // Must follow the same rule as getCustomerLeftNeedFoodInfoDict, or an item could be accepted
    // that the tip no longer asks for: 5 ordered and 5 dropped leaves 0, hence false.
    return !got || ordered->needCount - got->gotCount > 0;
}

bool baseBuildingScript::isBuildingNeedLeftFoodId(int foodId) const {
    return buildingNeedFoodInfo && buildingNeedFoodInfo->foodId == foodId &&
           buildingNeedFoodInfo->gotCount < buildingNeedFoodInfo->needCount;
}

// Not the opposite of isBuildingNeedLeftFoodId: for another food, or without a preset, both answer
// false.
bool baseBuildingScript::isBuildingNeedFoodCountFull(int foodId) const {
    return buildingNeedFoodInfo && buildingNeedFoodInfo->foodId == foodId &&
           buildingNeedFoodInfo->gotCount >= buildingNeedFoodInfo->needCount;
}

bool baseBuildingScript::isBuildingAllNeedFoodCountFull() const {
    // No preset counts as full, which sends drops to the customers' tally.
    return !buildingNeedFoodInfo || buildingNeedFoodInfo->gotCount >= buildingNeedFoodInfo->needCount;
}

std::optional<CustomerFoodInfo> baseBuildingScript::getBuildingLeftNeedFoodInfo() const {
    if (isBuildingAllNeedFoodCountFull()) return std::nullopt;
    CustomerFoodInfo left;
    left.foodId = buildingNeedFoodInfo->foodId;
    // The test above guarantees that a preset exists and that this is at least 1, for example 4 -
    // 1 = 3.
    left.needCount = buildingNeedFoodInfo->needCount - buildingNeedFoodInfo->gotCount;
    return left;
}

void baseBuildingScript::addBuildingNeedFood(int foodId, int count) {
    CustomerFoodInfo need;
    need.foodId = foodId;
    need.needCount = count;
    // Replaces an earlier preset as a whole, including what had been received for it.
    buildingNeedFoodInfo = need;
}

void baseBuildingScript::addBuildingGotFoodCount(int foodId, int count) {
    if (!buildingNeedFoodInfo || buildingNeedFoodInfo->foodId != foodId) return;
    buildingNeedFoodInfo->gotCount += count;
    // With a need of 4, the fourth item switches the markers. The received count is not capped, so
    // the comparison also accepts a surplus.
    if (buildingNeedFoodInfo->gotCount >= buildingNeedFoodInfo->needCount) showPresetMarkers(true);
}

void baseBuildingScript::cleanBuildingFoodNeed() {
    if (!buildingNeedFoodInfo) return;
    // The first two calls only count. The third resets the counter, sets the received amount to 0
    // and clears the stock, while food and needed amount stay, so the same preset opens again.
    if (++buildingFoodServicedCustomerTable < kGroupsPerPresetRefill) return;
    buildingFoodServicedCustomerTable = 0;
    buildingNeedFoodInfo->gotCount = 0;
    showPresetMarkers(false);
    if (auto stock = gameObject().find("holderBuildingNeed")) recoverHolderChildren(*stock);
}

void baseBuildingScript::showDrunkEventTip() {
    if (!tipGameObject) return;
    auto tip = tipGameObject->find("tipDrunkness");
    if (!tip) return;
    tip->setActive(true);
    // An earlier pulse is ended first; two endless sequences would otherwise scale the same icon
    // against each other.
    if (seqDrunkTip) seqDrunkTip->kill();
    auto& pulse = platform::tween::sequence();
    // One round takes 0.1 + 0.2 + 0.1 = 0.4 and ends at scale 1.0, so the next begins without a
    // jump.
    pulse.append(platform::tween::scale(tip, 1.1f, 0.1))
        .append(platform::tween::scale(tip, 0.9f, 0.2))
        .append(platform::tween::scale(tip, 1.0f, 0.1))
        .loops(platform::tween::kInfiniteLoops);
    pulse.setTarget(tip);
    // The endless pulse does not finish by itself; hideDrunkEventTip needs this reference to end
    // it.
    seqDrunkTip = Ref<platform::tween::Sequence>(&pulse);
}

void baseBuildingScript::hideDrunkEventTip() {
    if (!tipGameObject) return;
    if (seqDrunkTip) seqDrunkTip->kill();
    seqDrunkTip.reset();
    if (auto tip = tipGameObject->find("tipDrunkness")) tip->setActive(false);
}

void baseBuildingScript::updateShowCount() {
    for (auto& area : gameObject().getComponentsInChildren<baseCarryAreaScript>(true)) area->updateShowCount(false);
}

void baseBuildingScript::recoverHolderChildren(GameObject& holder) {
    // Recovering an item takes it out of the holder, so the walk uses a copy of the child list,
    // last item first.
    auto items = holder.children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) recoverCarryFoodItem(*it);
}

void baseBuildingScript::showPresetMarkers(bool met) {
    // Either marker may be absent; when both exist, exactly one is switched on.
    if (noPresetNeedFoodShowObject) noPresetNeedFoodShowObject->setActive(!met);
    if (yesPresetNeedFoodShowObject) yesPresetNeedFoodShowObject->setActive(met);
}

void baseBuildingScript::showFoodIcon(Ref<GameObject> frame, int foodId) {
    // World icons are the foods' pictures of the shared UI package, which the scene draws from its atlas.
    const auto* food = db::get_food_db(std::to_string(foodId));
    // A food without a row or picture leaves the frame exactly as it was, neither shown nor
    // hidden.
    if (!food || food->iconUi.empty()) return;
    frame->setActive(true);
    if (frame->childCount() == 0) return;
    if (auto sprite = frame->child(0)->getComponent<platform::render::SpriteRenderer>()) {
        sprite->setEnabled(true);
        sprite->picture = food->iconUi;
    }
}
