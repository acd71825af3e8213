// Staff placement: the recruited staff replayed on the first frame, one kind a second, the hired ones at once;
// assistants at their stand-by holders, chefs in a free stove's chef area; hires sent away when they end.

#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "characters/staff/back_assistant.h"
#include "characters/staff/chef.h"
#include "characters/staff/front_assistant.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/stage_base.h"

namespace {

// The three families of staff; kind is the index.
enum Kind { kFront = 0, kBack = 1, kChef = 2 };
// The body a placing message makes.
enum Body { kAssistantBody = 0, kBackAssistantBody = 1, kChefBody = 2, kStoveAssistantBody = 3 };

// The chef is the default branch, so a message is returned for every value of kind; recruitedOf
// follows the same pattern.
const char* hireMessage(int kind) {
    switch (kind) {
        case kFront:
            return BASE_MSG::ADD_AD_FRONT_ASSISTANT;
        case kBack:
            return BASE_MSG::ADD_AD_BACK_ASSISTANT;
        default:
            return BASE_MSG::ADD_AD_CHEF;
    }
}

std::vector<int> recruitedOf(int kind) {
    switch (kind) {
        case kFront:
            return mgrFrontAssistant::getRecruited();
        case kBack:
            return mgrBackAssistant::getRecruited();
        default:
            return mgrChef::getRecruited();
    }
}

// Chefs and assistants have their messages in different tables. The result points into the table
// row and is null when the role has no row, so the replay checks it and copies the text before its
// timer runs.
const std::string* gotMsgOf(int kind, const std::string& roleId) {
    if (kind == kChef) {
        auto* row = db::get_chef_db(roleId);
        return row ? &row->gotMsg : nullptr;
    }
    auto* row = db::get_assistant_db(roleId);
    return row ? &row->gotMsg : nullptr;
}

}  // namespace

void stageBase::loadRecruitedFrontAssistant() { replayRecruited(kFront); }
void stageBase::loadRecruitedBackAssistant() { replayRecruited(kBack); }
void stageBase::loadRecruitedChef() { replayRecruited(kChef); }

// The counts are taken now, on the first frame: a member recruited before its kind's turn comes announces
// itself with its own message and must not be placed a second time by the replay.
void stageBase::replayRecruited(int kind) {
    // Recruited staff are not placed directly. Each role's own message is sent with the parameter
    // record that onRecruited reads, so replayed staff and new recruits are placed by the same
    // code.
    auto ids = recruitedOf(kind);
    auto items = mItem::Inst();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::string id = std::to_string(ids[i]);
        // Without an item store every count is 0 and no recruit is replayed, but the hires below
        // are still sent.
        int count = items ? items->getItemAmount(id) : 0;
        const std::string* message = gotMsgOf(kind, id);
        if (!message || message->empty() || count <= 0) continue;
        // The delay follows the position in the list: the first role comes after 1 second, the
        // third after 3. A skipped role leaves its second unused. The message is copied into the
        // lambda, so nothing in it points at the table row.
        Timer::callLater(
            static_cast<float>(i + 1),
            [id, count, msg = *message] {
                // Counts from 1 because the number is the second half of the key onRecruited looks
                // up. A count of 3 sends 1, 2 and 3, and each finds its own row.
                for (int k = 1; k <= count; ++k) {
                    mgrGame::CommonParamObjectStruct param;
                    param.paramInt1 = Tools::safeParseInt(id);
                    param.paramInt2 = k;
                    QZEventDispatcher::DispatchEvent(msg, param);
                }
            },
            platform::Ref<platform::Handled>(object()));
    }
    // Each hire record is one person, so there is no count. The record itself is the payload, and
    // its type must match what onHired expects for the kind: AdChefInfo for chefs, AdAssistantInfo
    // for both assistant families.
    if (kind == kChef) {
        for (auto& hire : mgrChef::getValidAdChef()) QZEventDispatcher::DispatchEvent(hireMessage(kind), hire);
    } else {
        auto hires = kind == kFront ? mgrFrontAssistant::getValidAdAssis() : mgrBackAssistant::getValidAdAssis();
        for (auto& hire : hires) QZEventDispatcher::DispatchEvent(hireMessage(kind), hire);
    }
}

void stageBase::onRecruited(const EventData& data, int kind) {
    // The stove-assistant desk sends its message with a position; only the parameter record places someone.
    auto* param = data.as<mgrGame::CommonParamObjectStruct>();
    if (!param) return;
    // The prefab depends on the role and on which member this is: role 12 as second member reads
    // the row for "12" and "2". Without that row nobody is placed.
    auto* row = db::get_role_count_icon_db(std::to_string(param->paramInt1), std::to_string(param->paramInt2));
    if (!row) return;
    // Kind and body are separate numberings. A recruited back assistant becomes a stove assistant,
    // body 3, while a hired one becomes a back assistant, body 1.
    int body = kind == kFront ? kAssistantBody : kind == kBack ? kStoveAssistantBody : kChefBody;
    // A recruit has no hire record, so 0 is passed where a hire passes its uniId.
    placeStaff(row->prefab, body, param->paramInt1, 0);
}

void stageBase::onHired(const EventData& data, int kind) {
    if (kind == kChef) {
        auto* hire = data.as<AdChefInfo>();
        if (!hire) return;
        // This row is only a condition for placing the chef; the prefab comes from the role's row
        // below.
        if (!db::get_role_count_icon_db(std::to_string(hire->roleId), std::to_string(hire->chefCount))) return;
        auto* role = db::get_role_db(std::to_string(hire->roleId));
        if (!role) return;
        placeStaff(role->prefab, kChefBody, hire->roleId, hire->uniId);
        return;
    }
    auto* hire = data.as<AdAssistantInfo>();
    if (!hire) return;
    auto* role = db::get_role_db(std::to_string(hire->roleId));
    if (!role) {
        platform::logError("-------不存在----id={}", hire->roleId);
        return;
    }
    placeStaff(role->prefab, kind == kFront ? kAssistantBody : kBackAssistantBody, hire->roleId, hire->uniId);
}

// Here kind is a value of Body, not of Kind. The body is created and placed only once the load has
// answered, so staff can appear in a different order from their requests.
void stageBase::placeStaff(const std::string& prefab, int kind, int roleId, int hireId) {
    platform::Ref<stageBase> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        prefab,
        [self, kind, roleId, hireId](std::shared_ptr<PrefabAsset> asset) {
            auto* stage = self.tryGet();
            // A missing bundle is reported by the loader; nobody is placed.
            if (!stage || !asset) return;
            auto& scene = stage->engine().scene();
            if (kind == kChefBody) {
                // The area is chosen after the load, not at the request, and is marked as taken
                // before this callback ends. Two chefs requested together thus get different
                // stoves. It is also chosen before the body is created, so with no free stove
                // there is nothing to clean up.
                auto area = stage->getOneZaotaiChefHolder();
                if (!area) return;
                auto body = scene.instantiate(asset->prefab);
                auto chef = body->getComponentInChildren<baseChefPlayerScript>(true);
                if (!chef) {
                    scene.destroy(body);
                    return;
                }
                body->setActive(true);
                body->setParent(area->object(), false);
                body->setLocalPosition({0, 0, 0});
                body->setLocalEulerAngles({0, 0, 0});
                // The role and hire ids go in before startWork, so the chef never starts without
                // them.
                chef->setRoleId(roleId);
                chef->adChefUniId = hireId;
                chef->startWork();
                // From here on getOneZaotaiChefHolder passes over this area, until onHireEnded
                // empties it.
                area->setChefScript(chef);
                return;
            }
            auto body = scene.instantiate(asset->prefab);
            // The three scripts share this base type, so the steps after the branches are written
            // once. The hire id has to be set on the concrete script; the stove assistant receives
            // none.
            platform::Ref<StaffAssistantScript> role;
            if (kind == kAssistantBody) {
                auto front = body->getComponentInChildren<baseAssistantPlayerScript>(true);
                if (front) front->adAssistantUniId = hireId;
                role = front;
            } else if (kind == kBackAssistantBody) {
                auto back = body->getComponentInChildren<baseBackAssistantPlayerScript>(true);
                if (back) back->adAssistantUniId = hireId;
                role = back;
            } else {
                role = body->getComponentInChildren<zaotai01AssistantPlayerScript>(true);
            }
            if (!role) {
                scene.destroy(body);
                return;
            }
            body->setActive(true);
            // Being under the stage object is what lets onHireEnded find the assistant again.
            body->setParent(stage->object(), true);
            role->setRoleId(roleId);
            auto holderName = role->getWaitHolderObjectName();
            // With no holder name, or no object of that name, the body stays where it is. The move
            // comes before startWork, so work begins from the stand-by place.
            if (!holderName.empty())
                if (auto holder = stage->gameObject().find(holderName)) body->setPosition(holder->position());
            role->startWork();
        },
        0);
}

// Returns the first area without a chef, in the order the stoves are listed, looking at one area
// per stove. The result is empty when all are taken, and placeStaff then places no chef.
platform::Ref<chefAreaScript> stageBase::getOneZaotaiChefHolder() const {
    for (auto& stove : gameObject().getComponentsInChildren<zaotai01Script>(true)) {
        auto area = stove->gameObject().getComponentInChildren<chefAreaScript>(true);
        if (area && !area->chefScript()) return area;
    }
    return {};
}

// Finds the person by uniId and not by role, since the same role may be hired more than once. The
// first match is sent away and the search ends; without a match nothing happens.
void stageBase::onHireEnded(const EventData& data, int kind) {
    int uniId = 0;
    if (kind == kChef) {
        auto* hire = data.as<AdChefInfo>();
        if (!hire) return;
        uniId = hire->uniId;
        for (auto& chef : gameObject().getComponentsInChildren<baseChefPlayerScript>(false)) {
            if (chef->adChefUniId != uniId) continue;
            // The area is emptied before the chef leaves, so the stove can be given to another
            // chef straight away.
            if (auto parent = chef->gameObject().parent())
                if (auto area = parent->getComponent<chefAreaScript>()) area->setChefScript({});
            chef->gotoAdDisapper();
            return;
        }
        return;
    }
    auto* hire = data.as<AdAssistantInfo>();
    if (!hire) return;
    uniId = hire->uniId;
    if (kind == kFront) {
        // Returning from inside the loop stops it at the first match, before the departure can
        // affect the rest of the walk.
        for (auto& role : gameObject().getComponentsInChildren<baseAssistantPlayerScript>(false))
            if (role->adAssistantUniId == uniId) return role->gotoAdDisapper();
        return;
    }
    for (auto& role : gameObject().getComponentsInChildren<baseBackAssistantPlayerScript>(false))
        if (role->adAssistantUniId == uniId) return role->gotoAdDisapper();
}
