#pragma once
// stageBase: the running stage, on the root of the stage content that the main screen instantiates. It binds
// the player and the camera rig, listens to the stage's bus messages, seats customers once a second, moves
// the player from the joystick and lets the camera follow, places the map of the reputation level with its
// decorations and visitors, and puts the recruited and hired staff into the scene. While it lives,
// mgrGame::currStageBase() names it.
//
// Its work is split by topic: stage_base.cpp (creation, first frame, the bus, pauses, taps), the customer
// scheduler (stage_customers.cpp), movement and camera (stage_camera.cpp), map, decorations and visitor shows
// (stage_scene_map.cpp) and staff placement (stage_staff.cpp).

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/prefab.h"
#include "stage/game/mgr_game.h"

namespace platform::animation {
class Animator;
}
class EventData;
class playerScript;
class customerScript;
class baseBuildingScript;
class baseBaoAnScript;
class baseMouseScript;
class GuideArrowScript;
class GuideFingerObjectScript;
class TrainFuncObjectScript;
class extendBiggerMapObjectScript;
class table3Script;
class chefAreaScript;
class takeawayScript;
class CustomerEntranceHolderScript;
class VipCustomerEntranceHolderScript;
class CustomerOutHolderScript;
struct AdAssistantInfo;
struct AdChefInfo;
struct CustomerHolderInfo;
class PrefabAsset;

class stageBase : public platform::Component, public IEventListener {
public:
    COMPONENT(stageBase)

    // Set by the content.
    platform::Ref<baseBaoAnScript> currBaoAnScript;
    platform::Ref<GuideArrowScript> guideArrowScript;
    platform::Ref<GuideFingerObjectScript> guideFingerObjectScript;
    platform::Ref<platform::GameObject> guideObject;
    platform::Ref<platform::GameObject> effectCollectionContainerObject;

    // Bound at creation.
    platform::Ref<playerScript> mainRoleScript;
    platform::Ref<platform::GameObject> mainRole;
    platform::Ref<platform::animation::Animator> mainRoleAnimator;
    platform::Ref<platform::GameObject> mainCameraObject;

    // Movement and camera.
    glm::vec3 cameraTargetPos{0};
    glm::vec3 cameraVelocity{0};
    glm::vec3 direction{0};
    int MAP_ROT_VALUE2 = 30;
    bool bEnableCameraYFollow = true;
    bool bForceCameraMoveToTarget = false;
    std::vector<mgrGame::CommonParamObjectStruct> forceCameraMoveToTargetList;

    // Markers, found on the first frame.
    platform::Ref<CustomerEntranceHolderScript> customerEntranceHolderScript;
    platform::Ref<VipCustomerEntranceHolderScript> vipCustomerEntranceHolderScript;
    platform::Ref<CustomerOutHolderScript> customerOutHolderScript;

    platform::OrderedMap<std::string, std::string> pauseResoneDict;
    int64_t nextGenBuildTypeEatCustomerTime = 0;
    int64_t lastReleaseDragTime = -1;
    bool bReleaseRotingCamera = false;
    float releaseDragCameraRotedValue = 0;
    int cameraRotValueChangeFlag = 1;
    bool bOneBuildingLoadedSuccess = false;
    std::vector<platform::Ref<baseBuildingScript>> loadedBuildingScriptArr;
    bool lastRoleCarryStatus = false;

    // The customer scheduler.
    std::vector<platform::Ref<customerScript>> waitVipCustomerScriptList;
    std::vector<platform::Ref<customerScript>> waitCustomerScriptList;
    int64_t lastWaitCustomerCheckTime = 0;
    int64_t lastLoadingCustomerTime = 0;
    int64_t loadingCustomerGap = 10;
    std::string loadingCustomerId;
    platform::OrderedMap<std::string, platform::Ref<platform::GameObject>> loadedCustomerDict;
    std::vector<std::string> loadedCustomerIdList;
    std::vector<std::string> loadedCommonCustomerIdList;

    // Map, decorations and visitors.
    platform::OrderedMap<std::string, std::string> loadedDecoType2ObjectDict;
    std::string EXTEND_BIGGER_MAP_PATH = "Assets/Game/res/prefab/extendBiggerMapObject.prefab";
    platform::Ref<platform::GameObject> mouseMoveLeftTopHolder;
    platform::Ref<platform::GameObject> mouseMoveRightBottomHolder;
    bool bAdaptSceneOnce = false;
    int showSceneRepMapIndex = -1;
    platform::Ref<platform::GameObject> showSceneRepMapObject;
    std::vector<platform::Ref<baseMouseScript>> showingMouseScriotList;
    platform::Ref<TrainFuncObjectScript> scriptTrainFunc;
    bool bDownloadingTrainFuncObject = false;
    platform::Ref<extendBiggerMapObjectScript> scriptExtendBiggerMapObj;
    bool bDownloadingExtendBiggerMapObj = false;

    static constexpr const char* TRAIN_FUNC_OBJECT_PATH = "Assets/Game/res/prefab/trainFuncObject.prefab";
    static constexpr const char* WAIT_EXTEND_BIGGER_MAP = "_download_extend_bigger_map_ojbect";
    static constexpr const char* WAIT_TRAIN_FUNC = "_download_train_func_ojbect";

    // Engine hooks.
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    bool isListenerValid() override;
    bool isPaused() const { return !pauseResoneDict.empty(); }
    bool isPlayerCarrying() const;

    /// Stops the background cars' moves.
    void stopCarMove();

    // The customer scheduler.
    void timerHandler();
    void tryAutoGenWaitCustomer(bool bIgnoreCheck);
    bool tryAutoGenEatCustomer(bool bIgnoreCheck);
    void tryAutoGenTakeawayWaitCustomer(bool bIgnoreCheck);
    void addVipWaitCustomer(int forceCustomerId, int followerCustomerCount);
    int getVipWaitCustomerCount() const { return static_cast<int>(waitVipCustomerScriptList.size()); }
    void adaptVipWaitCustomerPos();
    void adaptWaitCustomerPos();
    void adaptTakeawayWaitCustomerPos();
    void tryLoadOneCustomer(const std::string& forceLoadCustomerId = {});
    /// [unlocked eating tables, busy ones, all of them] over the building list.
    std::array<int, 3> getBuildingEatInfoArr() const;
    std::vector<platform::Ref<baseBuildingScript>> getNoCustomerEatTable() const;
    platform::Ref<customerScript> genOneEatCustomer(baseBuildingScript& table, const CustomerHolderInfo& seat,
                                                    bool bGuiding);

    // Camera.
    /// Queues a scripted camera move; the newest queued plays next.
    void forceCameraMoveToTarget(mgrGame::CommonParamObjectStruct move);

    // Map, decorations and visitors.
    void adaptSceneArea();
    void adaptSceneDeco(const std::string& specialDecoType = {});
    void startExtendBiggerMapDanceEffect();
    bool randomGetMouseMoveTargetPos(glm::vec3& pos);

    // Staff.
    void loadRecruitedFrontAssistant();
    void loadRecruitedBackAssistant();
    void loadRecruitedChef();
    platform::Ref<chefAreaScript> getOneZaotaiChefHolder() const;

private:
    void registerHandlers();
    void onPause(const EventData& data);
    void onResume(const EventData& data);
    void onClickCollider(const EventData& data);
    void onBuildingLoadSuccess(const EventData& data);
    void onUnlockNewBuilding(const EventData& data);
    void offerAdDrives();
    void remountSpecialItems();
    void startCars();
    void playOpening();
    void tryInitGuideObject();

    // Scheduler internals.
    std::string getCanLoadCustomerId() const;
    void innerLoadCustomer(const std::string& id, std::function<void()> callback = {});
    platform::Ref<customerScript> newCustomerBody(const std::string& roleId, glm::vec3 at, bool takeaway);
    void innerAddVipWaitCustomer(const std::string& id);
    void onEventGenWaitCustomer(const EventData& data);
    void onTakeawayCustomerArrived(const EventData& data);
    void refreshBuildingList();
    platform::Ref<takeawayScript> takeawayCounter() const;
    platform::Ref<platform::GameObject> takeawayWaitHolder() const;
    /// The guard says a line of the talk table.
    void guardTalk(int status);

    // Camera internals.
    void movementStep();
    void cameraFollow();
    void startNextCameraMove();
    void stopSway();

    // Map internals.
    void showSceneArea(int index);
    void swapSceneArea(const std::shared_ptr<PrefabAsset>& map, bool first);
    void onDecoLevelChanged(const EventData& data);
    void onAdvGenEatCustomer();
    void onComeVisitor(const EventData& data, bool rapper);
    void onTableMouseCome(const EventData& data);
    void onTableMouseKilled(const EventData& data);
    void onTestMouseCome(const EventData& data);
    void onTestDance();
    void sendOutMouse(glm::vec3 at, platform::Ref<table3Script> table);
    void placeMouse(platform::Ref<platform::GameObject> body, glm::vec3 at, platform::Ref<table3Script> table);
    void placeVisitor(platform::Ref<platform::GameObject> body, int roleId, bool rapper);
    void placeVisitorsAfterSwap(glm::vec3 exit);

    // Staff internals.
    void replayRecruited(int kind);
    void onRecruited(const EventData& data, int kind);
    void onHired(const EventData& data, int kind);
    void onHireEnded(const EventData& data, int kind);
    /// body: 0 front assistant, 1 hired back assistant, 2 chef, 3 recruited stove assistant.
    void placeStaff(const std::string& prefab, int body, int roleId, int hireId);

    std::vector<platform::Ref<platform::GameObject>> cars_;
    // Customer kinds whose template could not be loaded; they are not asked for again.
    std::vector<std::string> failedCustomerIds_;
    bool pendingTrainRequest_ = false;
    // Mice sent for while their content still loads; they count towards the stage's cap.
    int pendingMice_ = 0;
};

/// The first stage's root.
class stage01 : public stageBase {
public:
    COMPONENT(stage01)
};

/// The second stage's root.
class stage02 : public stageBase {
public:
    COMPONENT(stage02)
};
