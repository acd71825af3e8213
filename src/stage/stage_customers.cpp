// The customer scheduler: once a second it may queue a customer at the entrance, seats one group at a free
// eating table (VIPs first, then those waiting, else new ones) and may queue a courier at the takeaway
// counter. It loads the customer templates, one at a time with a gap, that the bodies are copied from.
//
// Its time stamps live only for the run and read the run clock, so a wall clock set back freezes no arrival.

#include <algorithm>

#include "buildings/base/base_building.h"
#include "buildings/base/building_types.h"
#include "buildings/takeaway/takeaway_counter.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/customers/customer_script.h"
#include "characters/role_types.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"
#include "stage/takeaway.h"

namespace {

// Only role rows of this type are loaded by the scheduler and offered for random picks. Escorts of
// another type still get a template but stay out of the id lists.
constexpr int kRoleTypeCustomer = 2;
constexpr int kTakeawayCounterId = 8134;
constexpr const char* kTakeawayRoleId = "290";
// Spacing along z between neighbours in the normal and VIP queues. The takeaway line uses its own
// gap along x.
constexpr float kQueueGap = 1.5f;
constexpr float kTakeawayGap = 2;
constexpr int kMaxEventCustomers = 5;
constexpr int kGuidedFoodCount = 4;
constexpr int kTalkCustomerToEat = 1;
constexpr int kTalkGuardCustomerCome = 3;
// Templates are live scene objects, so they are parked far from the stage for the half second
// before they are hidden.
const glm::vec3 kTemplatePark{1000, 0, 0};
const glm::vec3 kNewCustomerOffset{1, 0, 1};
const glm::vec3 kTakeawayStartOffset{-20, 0, 0};
const glm::vec3 kVipCameraOffset{0.3f, -15, 2.5f};
const glm::vec3 kVipCameraRot{-17, 1.1f, 0};

int64_t now() { return Tools::runSecond(); }

glm::vec3 markerPos(const platform::Component* marker) {
    return marker ? marker->gameObject().position() : glm::vec3(0);
}

// Puts a body somewhere without its agent fighting the move.
void warpBody(platform::GameObject& body, glm::vec3 at) {
    auto agent = body.getComponent<platform::NavAgent>();
    // An enabled agent holds its own idea of where the body is, so it is switched off for the jump
    // and on again at the new place. This also enables the agent of a fresh copy, whose template
    // had it disabled.
    if (agent) agent->setEnabled(false);
    body.setPosition(at);
    if (agent) agent->setEnabled(true);
}

// May be null when the current reputation has no row. The callers differ: the waiting queue then
// stays as it is, while seating goes on with a short random gap and no table cap.
const db_d::bbq_reputation_db* reputationRow() {
    return db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
}

bool isEatingTable(const baseBuildingScript& building) {
    return building.getBuildingId() != 0 && building.buildingData && building.buildingData->buildingType == 1;
}

}  // namespace

// The queue is filled before seating, so a customer who has just joined can be seated in the same
// tick. One table at most is served per tick, and waiting VIPs get it without the time and table
// limits of normal seating.
void stageBase::timerHandler() {
    if (isPaused() || bForceCameraMoveToTarget) return;
    // The building list is a cache that the table counts and the table search read. It is rebuilt
    // only after a building reports that it has loaded, since searching the whole tree every
    // second would be wasteful.
    if (bOneBuildingLoadedSuccess) {
        bOneBuildingLoadedSuccess = false;
        refreshBuildingList();
    }
    tryAutoGenWaitCustomer(false);
    if (waitVipCustomerScriptList.empty()) {
        if (tryAutoGenEatCustomer(false)) adaptWaitCustomerPos();
    } else if (tryAutoGenEatCustomer(true)) {
        adaptVipWaitCustomerPos();
    }
    tryAutoGenTakeawayWaitCustomer(false);
}

void stageBase::refreshBuildingList() {
    loadedBuildingScriptArr = gameObject().getComponentsInChildren<baseBuildingScript>(false);
}

// Returns, in order, the unlocked tables, the tables with customers who have come, and all loaded
// eating tables. Callers unpack it by position, so the order must not change.
std::array<int, 3> stageBase::getBuildingEatInfoArr() const {
    std::array<int, 3> info{0, 0, 0};
    for (auto& ref : loadedBuildingScriptArr) {
        auto* building = ref.tryGet();
        if (!building || !isEatingTable(*building)) continue;
        if (mgrGame::isUnlockedBuildingId(building->getBuildingId())) ++info[0];
        if (building->getComedCustomerCount() > 0) ++info[1];
        ++info[2];
    }
    return info;
}

// Adds one customer at the end of the normal queue. With bIgnoreCheck the clock, the reputation
// row and the table limits are skipped, and the caller has to cap the queue itself.
void stageBase::tryAutoGenWaitCustomer(bool bIgnoreCheck) {
    if (loadedCommonCustomerIdList.empty()) return;
    if (!bIgnoreCheck && now() < lastWaitCustomerCheckTime + 1) return;
    lastWaitCustomerCheckTime = now();
    if (!bIgnoreCheck) {
        auto* row = reputationRow();
        if (!row) return;
        auto [unlocked, busy, all] = getBuildingEatInfoArr();
        int queued = static_cast<int>(waitCustomerScriptList.size());
        // People in the queue count as if they already held a table. With 4 tables unlocked, 2
        // busy and 2 customers queued, 2 + 2 reaches 4 and nobody new comes.
        if (queued >= row->lineupTableCount || unlocked == 0 || busy + queued >= unlocked ||
            busy + queued >= row->maxNaturalTableCount)
            return;
    }
    // Each accepted arrival also tries to start loading another kind of customer, so the variety
    // grows during play without a separate loader.
    tryLoadOneCustomer();
    auto id = Tools::randomFromArr(loadedCommonCustomerIdList);
    float s = static_cast<float>(waitCustomerScriptList.size());
    // The body appears one unit behind its place in line. The third customer has s = 2, so it
    // starts at z -4 from the entrance, and adaptWaitCustomerPos later walks it to -3.
    auto at = markerPos(customerEntranceHolderScript.tryGet()) + glm::vec3(0, 0, -1 - kQueueGap * s);
    if (auto customer = newCustomerBody(id, at, false)) waitCustomerScriptList.push_back(customer);
}

// Sends everyone to the place given by their index. It has to run after the front of the queue was
// taken, or the rest would keep standing behind a gap.
void stageBase::adaptWaitCustomerPos() {
    auto base = markerPos(customerEntranceHolderScript.tryGet());
    for (std::size_t i = 0; i < waitCustomerScriptList.size(); ++i)
        if (auto* customer = waitCustomerScriptList[i].tryGet())
            customer->startMoveToTarget(base + glm::vec3(0, 0, -kQueueGap * static_cast<float>(i)));
}

void stageBase::adaptVipWaitCustomerPos() {
    auto base = markerPos(vipCustomerEntranceHolderScript.tryGet());
    for (std::size_t i = 0; i < waitVipCustomerScriptList.size(); ++i)
        if (auto* customer = waitVipCustomerScriptList[i].tryGet())
            customer->startMoveToTarget(base + glm::vec3(0, 0, -kQueueGap * static_cast<float>(i)));
}

// Collects tables ready for a new group: idle, stocked with all needed food, with no customers,
// drunks or beggars, and not in the middle of a tween. The last point keeps people from walking to
// a table that is still moving or scaling.
std::vector<platform::Ref<baseBuildingScript>> stageBase::getNoCustomerEatTable() const {
    std::vector<platform::Ref<baseBuildingScript>> out;
    for (auto& ref : loadedBuildingScriptArr) {
        auto* building = ref.tryGet();
        if (!building || !isEatingTable(*building)) continue;
        if (building->isComedCustomerFull() || platform::tween::isTweening(building->object(), true)) continue;
        if (building->bHandleDrunkness || !building->drunkCustomerList.empty()) continue;
        if (building->bHandleBegger || !building->beggerScriptList.empty()) continue;
        if (building->buildingStatus != BUILDING_STATUS::IDLE) continue;
        if (!building->isBuildingAllNeedFoodCountFull() || !building->customerObjectList.empty()) continue;
        out.push_back(ref);
    }
    return out;
}

// Seats one group at one free table and returns true once a table was taken, which tells
// timerHandler to close up the matching queue. bIgnoreCheck is used for VIPs and skips the arrival
// gap and the busy table limits.
bool stageBase::tryAutoGenEatCustomer(bool bIgnoreCheck) {
    if (loadedCustomerIdList.empty()) return false;
    if (!bIgnoreCheck && now() < nextGenBuildTypeEatCustomerTime) return false;
    auto [unlocked, busy, all] = getBuildingEatInfoArr();
    if (unlocked == 0) return false;
    const auto* row = reputationRow();
    int64_t gap = 0;
    if (!bIgnoreCheck) {
        if (row) {
            if (busy >= unlocked || busy >= row->maxNaturalTableCount) return false;
            gap = row->perTableJoinTimeGap;
        } else {
            gap = Tools::random(1, 2);
        }
    }
    // The time is set before a table is searched for, so a failed search also waits out the gap. A
    // VIP pass has a gap of 0 and leaves normal seating free to run on the next tick.
    nextGenBuildTypeEatCustomerTime = now() + gap;

    auto candidates = getNoCustomerEatTable();
    if (candidates.empty() || !mgrGame::hasCustomerEatFood(1)) return false;
    auto tableRef = Tools::randomFromArr(candidates);
    auto* table = tableRef.tryGet();
    if (!table) return false;
    auto offered = table->getCustomerStayValidHolderList();
    if (!offered || offered->empty()) return false;
    auto& seats = *offered;
    // The VIP at the front finishes the entrance dance first. Until then nobody is seated, because
    // genOneEatCustomer would take that VIP from the queue.
    if (!waitVipCustomerScriptList.empty())
        if (auto* vip = waitVipCustomerScriptList.front().tryGet(); vip && vip->bEnterDancing) return false;

    bool guideDone = mgrGame::isAllStageGuideCompleted();
    // Takes the table out of the idle ones that getNoCustomerEatTable returns, so a later tick
    // does not choose it again while the group is still walking there.
    table->buildingStatus = BUILDING_STATUS::SERVICING;
    tryLoadOneCustomer();

    int seatCount = static_cast<int>(seats.size());
    if (!waitVipCustomerScriptList.empty()) {
        // addVipWaitCustomer queues followers directly behind their VIP, so after the VIP is taken
        // each further call takes the next follower. With 2 followers and 4 seats, seats 0, 1 and
        // 2 are filled.
        auto vip = genOneEatCustomer(*table, seats[0], false);
        int followers = vip ? vip->followerCustomerCount : 0;
        for (int i = 1; i <= followers && i + 1 <= seatCount; ++i)
            genOneEatCustomer(*table, seats[static_cast<std::size_t>(i)], false);
        return true;
    }
    genOneEatCustomer(*table, seats[0], !guideDone);
    if (guideDone && row && row->perTableMaxCustomer >= 2) {
        // The group size includes the customer already seated above, hence the loop to group - 1.
        // With 5 seats and a group of 3, j runs over 1 and 2. During the guide a single customer
        // comes.
        int group = Tools::random(1, row->perTableMaxCustomer);
        for (int j = 1; j <= group - 1 && j + 1 < seatCount; ++j)
            genOneEatCustomer(*table, seats[static_cast<std::size_t>(j)], false);
    }
    return true;
}

// Takes the front of the VIP queue, else the front of the normal one, else makes a new body near
// the entrance, then gives it seat, order and table. The result is empty when no food can be
// ordered, no body is available or the seat has no holder.
platform::Ref<customerScript> stageBase::genOneEatCustomer(baseBuildingScript& table, const CustomerHolderInfo& seat,
                                                           bool bGuiding) {
    if (!mgrGame::hasCustomerEatFood(1)) return {};
    platform::Ref<customerScript> customer;
    if (!waitVipCustomerScriptList.empty()) {
        customer = waitVipCustomerScriptList.front();
        // Removed before the reference is checked, so an entry whose customer is already gone
        // leaves the queue instead of blocking its front.
        waitVipCustomerScriptList.erase(waitVipCustomerScriptList.begin());
    } else if (!waitCustomerScriptList.empty()) {
        customer = waitCustomerScriptList.front();
        waitCustomerScriptList.erase(waitCustomerScriptList.begin());
    } else if (!loadedCommonCustomerIdList.empty()) {
        auto id = Tools::randomFromArr(loadedCommonCustomerIdList);
        customer = newCustomerBody(id, markerPos(customerEntranceHolderScript.tryGet()) + kNewCustomerOffset, false);
    }
    auto* c = customer.tryGet();
    if (!c || !seat.holder) return {};
    c->setTargetBuildingObject(table.object(), seat.holder->position());
    c->customerBuildingHolderIndex = seat.holderIndex;
    // An order may be absent, in which case no food is added here. A guided customer wants 4 of
    // each ordered food in place of the drawn count.
    if (auto order = mgrGame::randomCustomerEatFoodIdAndCount(1, 0))
        for (auto& food : *order) c->addNeedFood(food.foodId, bGuiding ? kGuidedFoodCount : food.needCount);
    c->customerActionStep = CUSTOMER_ACTION_STEP::TO_TARGET;
    table.addCustomer(c->object());
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_ADD_CUSTOMER,
                                     table.buildingData ? table.buildingData->buildingType : 0);
    if (auto talk = baseRoleTalkScript::of(c->gameObject())) talk->showTalk(ROLE_TYPE::CUSTOMER, kTalkCustomerToEat);
    return customer;
}

// Reuses a pooled body for the role if there is one, else copies the loaded template. The result
// is empty when neither exists, so callers must check it before queueing.
platform::Ref<customerScript> stageBase::newCustomerBody(const std::string& roleId, glm::vec3 at, bool takeaway) {
    auto& scene = engine().scene();
    platform::Ref<platform::GameObject> body;
    if (auto key = mgrGame::getCustomerObjectPoolKey(roleId))
        body = Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(*key);
    if (body) {
        if (auto animator = body->getComponentInChildren<platform::animation::Animator>(true))
            animator->setEnabled(true);
        // A pooled body still carries the script of its last visit, with that visit's state. It is
        // destroyed so that the script added below starts fresh and is the only one driving the
        // body.
        for (auto& old : body->getComponents<customerScript>()) scene.destroy(*old);
    } else {
        auto* source = loadedCustomerDict.find(roleId);
        if (!source || !*source) return {};
        body = scene.instantiate(**source);
    }
    body->setParent(object(), true);
    // The template is hidden half a second after loading, and a copy of a hidden object starts
    // hidden as well.
    body->setActive(true);
    warpBody(*body, at);
    platform::Ref<customerScript> customer;
    // Both kinds are handed back as the base type. The takeaway code casts the reference back
    // before it puts the courier in its own queue.
    if (takeaway)
        customer = body->addComponent<customerTakeawayScript>();
    else
        customer = body->addComponent<customerTable3Script>();
    customer->roleId = roleId;
    return customer;
}

// Picks the next customer kind to load, or an empty string when a load is running, the gap since
// the last start has not passed, or nothing is left.
std::string stageBase::getCanLoadCustomerId() const {
    if (!loadingCustomerId.empty()) return {};
    if (lastLoadingCustomerTime != 0 && now() < lastLoadingCustomerTime + loadingCustomerGap) return {};
    for (auto& [id, row] : db::get_role_db_map()) {
        if (row.roleType != kRoleTypeCustomer || loadedCustomerDict.find(id)) continue;
        // A kind whose bundle failed is skipped for the rest of the run. Otherwise the search
        // would stop at the same row each time and never reach those after it.
        if (std::find(failedCustomerIds_.begin(), failedCustomerIds_.end(), id) != failedCustomerIds_.end()) continue;
        return id;
    }
    return {};
}

// A forced id skips the running load check and the gap. A star's escort is requested along with
// it, so that both templates can be there when the star is picked.
void stageBase::tryLoadOneCustomer(const std::string& forceLoadCustomerId) {
    std::string id = forceLoadCustomerId.empty() ? getCanLoadCustomerId() : forceLoadCustomerId;
    if (id.empty()) return;
    innerLoadCustomer(id);
    if (auto* row = db::get_role_db(id); row && !row->starCustomerEscortRoleId.empty())
        innerLoadCustomer(row->starCustomerEscortRoleId);
}

// Loads a role's prefab and keeps one parked copy as the template. The callback runs once the
// template is in the dictionary. With no role row or no asset it is not called, so whatever was
// chained to it does not happen.
void stageBase::innerLoadCustomer(const std::string& id, std::function<void()> callback) {
    auto* row = db::get_role_db(id);
    if (!row) return;
    lastLoadingCustomerTime = now();
    loadingCustomerId = id;
    platform::Ref<stageBase> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        row->prefab,
        [self, id, callback = std::move(callback)](std::shared_ptr<PrefabAsset> asset) {
            // The load can finish after the stage is gone, so everything below goes through the
            // checked reference and not through this.
            auto* stage = self.tryGet();
            if (!stage) return;
            // An escort's load may have replaced the id while this one was under way. Clearing
            // only a matching id keeps the later load marked as running.
            if (stage->loadingCustomerId == id) stage->loadingCustomerId.clear();
            // Two requests for the same role can overlap. The first template stays, and the second
            // request only gets its callback.
            if (stage->loadedCustomerDict.find(id)) {
                if (callback) callback();
                return;
            }
            // A missing bundle is reported by the loader; the stage goes on without this kind.
            if (!asset) {
                stage->failedCustomerIds_.push_back(id);
                return;
            }
            auto& scene = stage->engine().scene();
            auto copy = scene.instantiate(asset->prefab);
            if (auto agent = copy->getComponent<platform::NavAgent>()) agent->setEnabled(false);
            copy->setPosition(kTemplatePark);
            stage->loadedCustomerDict.set(id, copy);
            // The dictionary holds every loaded role, while these lists hold only customers for
            // random picks. Star and bWangHongCustomer roles stay out of the common list, so they
            // do not turn up in the normal queue.
            if (auto* r = db::get_role_db(id); r && r->roleType == kRoleTypeCustomer) {
                stage->loadedCustomerIdList.push_back(id);
                if (!r->bWangHongCustomer && !r->bStarCustomer) stage->loadedCommonCustomerIdList.push_back(id);
            }
            // Tied to the stage object, and the copy is checked again when the timer fires, since
            // it may have been destroyed by then.
            Timer::callLater(
                0.5f,
                [copy] {
                    if (copy) copy->setActive(false);
                },
                platform::Ref<platform::Handled>(stage->object()));
            if (callback) callback();
        },
        0);
}

// Queues one VIP and then the followers directly behind. A forced id above 0 names the role,
// anything else draws one from the loaded customers.
void stageBase::addVipWaitCustomer(int forceCustomerId, int followerCustomerCount) {
    if (loadedCustomerIdList.empty()) return;
    std::string id = forceCustomerId > 0 ? std::to_string(forceCustomerId) : Tools::randomFromArr(loadedCustomerIdList);
    std::size_t first = waitVipCustomerScriptList.size();
    innerAddVipWaitCustomer(id);
    // innerAddVipWaitCustomer reports nothing, so an unchanged queue length is the sign that no
    // body could be made. Without this check back() could be another VIP, or the queue could be
    // empty.
    if (waitVipCustomerScriptList.size() == first) return;
    auto vip = waitVipCustomerScriptList.back();
    // Stored on the VIP because tryAutoGenEatCustomer reads it to know how many of the next queue
    // entries belong to the same table.
    vip->followerCustomerCount = followerCustomerCount;
    auto* row = db::get_role_db(id);
    // Followers use the escort role if the row names one, else they look like the VIP.
    std::string followerId = row && !row->starCustomerEscortRoleId.empty() ? row->starCustomerEscortRoleId : id;
    for (int i = 0; i < followerCustomerCount; ++i) innerAddVipWaitCustomer(followerId);
    if (row && (row->bWangHongCustomer || row->bStarCustomer)) {
        // The followers first, then the VIP.
        for (std::size_t i = first + 1; i < waitVipCustomerScriptList.size(); ++i)
            if (auto* follower = waitVipCustomerScriptList[i].tryGet()) {
                follower->playEnterDance();
                follower->gameObject().setLocalEulerAngles({0, 206, 0});
            }
        vip->playEnterDance();
        vip->gameObject().setLocalEulerAngles({0, 206, 0});
    }
}

void stageBase::innerAddVipWaitCustomer(const std::string& id) {
    float s = static_cast<float>(waitVipCustomerScriptList.size());
    auto at = markerPos(vipCustomerEntranceHolderScript.tryGet()) + glm::vec3(0, 0, -1 - kQueueGap * s);
    auto customer = newCustomerBody(id, at, false);
    if (!customer) return;
    // Followers pass through here too, so the flag marks everyone in this queue and not only the
    // leader.
    customer->bVipCustomer = true;
    waitVipCustomerScriptList.push_back(customer);
}

void stageBase::onEventGenWaitCustomer(const EventData& data) {
    auto* param = data.as<mgrGame::CommonParamObjectStruct>();
    if (!param) return;
    int kind = param->paramInt1;
    // The second number is a head count for kind 1 and a role id for kinds 2 and 3. Values below 1
    // are raised to 1.
    int value = std::max(1, param->paramInt2);
    platform::Ref<stageBase> self(this);
    auto guardTalk = [self] {
        if (auto* stage = self.tryGet()) stage->guardTalk(kTalkGuardCustomerCome);
    };
    if (kind == 1) {
        mgrGame::CommonParamObjectStruct move;
        move.paramVe31 = markerPos(customerEntranceHolderScript.tryGet());
        move.paramVe32 = {0, 0, 0};
        move.paramFloat1 = 3;
        // A request for 8 brings at most 5, and the loop below stops earlier if the queue reaches
        // its general limit.
        int n = std::min(value, kMaxEventCustomers);
        // The spawning is attached to the camera move as action1, which startNextCameraMove runs
        // after the travel out, so the customers appear while the entrance is in view.
        move.action1 = [self, n, guardTalk] {
            auto* stage = self.tryGet();
            if (!stage) return;
            // Closes the gaps first, because new bodies are placed by queue length and would
            // otherwise line up behind people still standing too far back.
            stage->adaptWaitCustomerPos();
            for (int i = 0; i < n; ++i) {
                if (static_cast<int>(stage->waitCustomerScriptList.size()) >= mgrGame::MAX_WAIT_CUSTOMER_COUNT) break;
                stage->tryAutoGenWaitCustomer(true);
            }
            guardTalk();
        };
        QZEventDispatcher::DispatchEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(move));
        return;
    }
    if (kind != 2 && kind != 3) return;
    std::string id = std::to_string(value);
    // Kind 3 brings a star with three followers, kind 2 a single VIP.
    int followers = kind == 3 ? 3 : 0;
    auto arrive = [self, value, followers, guardTalk] {
        auto* stage = self.tryGet();
        if (!stage) return;
        stage->adaptVipWaitCustomerPos();
        // Checked when the templates are ready and not when the event came in, since the queue may
        // have filled up during the load.
        if (stage->getVipWaitCustomerCount() >= mgrGame::MAX_WAIT_CUSTOMER_COUNT) return;
        stage->addVipWaitCustomer(value, followers);
        // Counted after the group has joined, so the camera looks towards the end of the line.
        // With 4 in the queue the z shift is 2.5 - 6, that is -3.5 from the entrance.
        float s = static_cast<float>(stage->getVipWaitCustomerCount());
        mgrGame::CommonParamObjectStruct move;
        move.paramVe31 = markerPos(stage->vipCustomerEntranceHolderScript.tryGet()) + kVipCameraOffset +
                         glm::vec3(0, 0, -kQueueGap * s);
        move.paramVe32 = kVipCameraRot;
        move.paramFloat1 = 3.5f;
        move.action1 = guardTalk;
        QZEventDispatcher::DispatchEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(move));
    };
    // The VIP's template first, then for a star its escort's, then the arrival.
    auto* row = db::get_role_db(id);
    std::string escort = kind == 3 && row ? row->starCustomerEscortRoleId : std::string();
    // Holds a plain this, so it may be called only while the stage exists. The direct call below
    // is made by the stage itself, and afterEscort checks self before using it.
    auto loaded = [this](const std::string& roleId) {
        return std::find(loadedCustomerIdList.begin(), loadedCustomerIdList.end(), roleId) !=
                   loadedCustomerIdList.end() ||
               loadedCustomerDict.find(roleId) != nullptr;
    };
    auto afterEscort = [self, escort, arrive, loaded] {
        auto* stage = self.tryGet();
        if (!stage) return;
        // The arrival waits for the escort's template, since followers without a template would
        // get no body. With no escort, or one already loaded, it happens at once.
        if (!escort.empty() && !loaded(escort))
            stage->innerLoadCustomer(escort, arrive);
        else
            arrive();
    };
    if (!loaded(id))
        innerLoadCustomer(id, afterEscort);
    else
        afterEscort();
}

// The takeaway counter on the stage, and the point its first courier stands at.
platform::Ref<takeawayScript> stageBase::takeawayCounter() const {
    return gameObject().getComponentInChildren<takeawayScript>(true);
}

platform::Ref<platform::GameObject> stageBase::takeawayWaitHolder() const {
    auto counter = takeawayCounter();
    return counter ? counter->getCustomerWaitHolder() : platform::Ref<platform::GameObject>();
}

// Adds one courier to the takeaway queue if the counter is unlocked and its rating row exists.
// bIgnoreCheck skips only the time and the queue limit, not the need for a loaded courier
// template.
void stageBase::tryAutoGenTakeawayWaitCustomer(bool bIgnoreCheck) {
    if (!mgrGame::isUnlockedBuildingId(kTakeawayCounterId)) return;
    auto* rate = mgrTakeaway::getGoodRateConfigData();
    if (!rate) return;
    auto& queue = mgrTakeaway::waitTakeawayCustomerScriptList();
    // A reference into mgrTakeaway, so the assignment below changes the shared time and not a
    // local copy.
    auto& next = mgrTakeaway::nextGenTakeawayWaitCustomerTime();
    if (!bIgnoreCheck && (now() < next + 1 || static_cast<int>(queue.size()) >= rate->maxWaitCount)) return;
    if (!loadedCustomerDict.find(kTakeawayRoleId)) return;
    // The next arrival is drawn from the range in the rating row, counted from now. It is set
    // before the holder is looked up, so a try without a holder also waits for the next time.
    next = now() + Tools::random(rate->minGenOrderTime, rate->maxGenOrderTime);
    auto holder = takeawayWaitHolder();
    if (!holder) return;
    auto customer = newCustomerBody(kTakeawayRoleId, holder->position() + kTakeawayStartOffset, true);
    auto courier = platform::refCast<customerTakeawayScript>(customer);
    if (!courier) return;
    queue.push_back(courier);
    platform::Ref<stageBase> self(this);
    // The courier starts 20 units to the side and gets its place in line a moment later, after the
    // script just added has had time to start.
    Timer::callLater(
        0.1f,
        [self] {
            if (auto* stage = self.tryGet()) stage->adaptTakeawayWaitCustomerPos();
        },
        platform::Ref<platform::Handled>(object()));
}

// Gives each courier a target by its index, 2 units apart along x, so the third stands at -4 from
// the holder. Index 0 goes to the counter and the others wait in line.
void stageBase::adaptTakeawayWaitCustomerPos() {
    auto counter = takeawayCounter();
    auto holder = takeawayWaitHolder();
    if (!counter || !holder) return;
    auto& queue = mgrTakeaway::waitTakeawayCustomerScriptList();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        auto* customer = queue[i].tryGet();
        if (!customer) continue;
        int step = customer->customerActionStep;
        // A courier on the way to the counter or waiting there for service already has the right
        // target. Setting it again would send it back to an earlier step.
        if (step == CUSTOMER_ACTION_STEP::TO_TARGET || step == CUSTOMER_ACTION_STEP::WAIT_SERVICE) continue;
        customer->customerActionStep = i == 0 ? CUSTOMER_ACTION_STEP::TO_TARGET : CUSTOMER_ACTION_STEP::LINE_WAIT;
        customer->setTargetBuildingObject(counter->object(),
                                          holder->position() + glm::vec3(-kTakeawayGap * static_cast<float>(i), 0, 0));
    }
}

void stageBase::onTakeawayCustomerArrived(const EventData& data) {
    auto* served = data.as<customerScript>();
    if (!served) return;
    auto& queue = mgrTakeaway::waitTakeawayCustomerScriptList();
    // The served courier is matched by address. Once it is gone the next one has index 0, and the
    // call below sends it from the line to the counter.
    std::erase_if(queue, [served](const platform::Ref<customerTakeawayScript>& c) { return c.tryGet() == served; });
    adaptTakeawayWaitCustomerPos();
}
