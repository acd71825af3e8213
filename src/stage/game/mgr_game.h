#pragma once
// mgrGame: the game-state manager. It keeps the player's saved progress (unlocked buildings and what was
// paid into pads, the guided start, abilities, the ride and skin in use, decorations, ad counters, one-time
// flags) and offers the stage its shared services: the millisecond timer loop, customer food orders,
// reputation levels and boosts, pool keys, carried-stack geometry and throttled sounds. All its state is
// static (it belongs to the running engine); the component only runs the first-frame set-up.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"

namespace db_d {
struct deco_template_db;
}
struct CustomerFoodInfo;
class stageBase;

struct SPECIAL_ITEM_TYPE {
    static constexpr int DRIVE = 1;
    static constexpr int SKIN = 2;
};

struct HUB_FUNC {
    static constexpr int recruit = 1;
    static constexpr int sign = 2;
    static constexpr int quest = 3;
    static constexpr int gamepa = 4;
    static constexpr int deco = 5;
    static constexpr int takeaway = 6;
    static constexpr int skin = 7;
};

struct DECO_TYPE {
    static constexpr int signboard = 1;
    static constexpr int streetlight = 2;
    static constexpr int festoon = 3;
    static constexpr int tree = 4;
};

/// A millisecond loop timer of the 0.03 s loop; it ends when its owner is destroyed.
struct TimerDataStruct {
    std::string uId;
    int64_t dur = 0;
    int64_t nextExecTime = 0;
    std::function<void()> timerCall;
    platform::Ref<platform::GameObject> caller;
};

class mgrGame : public platform::Component, public IEventListener {
public:
    /// The saved record, under the save key "mgrGame"; members in this order.
    struct SaveInfo {
        bool bAllStageGuideCompleted = false;
        int32_t stageId = 0;
        int64_t lastFailShowTipTime = 0;
        platform::OrderedMap<std::string, int32_t> abilityLevelDict;
        platform::OrderedMap<std::string, bool> buildingCameraWordGuideDict;
        int32_t energyInfiniteAdLookedCount = 0;
        int64_t lastEnergyInfiniteTime = 0;
        int32_t usingSkinId = 0;
        platform::OrderedMap<std::string, bool> unlockedSkinIdDict;
        platform::OrderedMap<std::string, std::string> specialTypeUsingItemDict;
        platform::OrderedMap<std::string, int32_t> shopIdToAdCountDict;
        platform::OrderedMap<std::string, int32_t> decoIdToAdCountDict;
        int32_t maxPlayerCarryCount = 0;
        float playerMoveSpeed = 0;
        bool bVibrate = false;
        std::string lastUnlockedBuildingId;
        platform::OrderedMap<std::string, bool> unlockedBuildingIdDict;
        platform::OrderedMap<std::string, int32_t> unlockBuildingId2CostedMoneyDict;
        platform::OrderedMap<std::string, bool> receiveGuideMoneyDict;
        int32_t currStageGuidingId = 0;
        platform::OrderedMap<std::string, bool> completedStageGuideDict;
        int32_t lastStaticsReputationLv = 0;
        platform::OrderedMap<std::string, bool> receivedReqAchDict;
        int32_t unlockedSceneIndex = 0;
        bool bShowStartAni = false;
        bool bFirstGuidePlayer = false;
        platform::OrderedMap<std::string, int32_t> decoTypeToLevelDict;
        bool bReceivedCustomerEatMoneyOnce = false;
        bool bAddFavoriteSuccess = false;
        RECORD(SaveInfo)
    };

    /// The general payload of stage messages; the message fixes the meaning of each slot.
    struct CommonParamObjectStruct {
        int32_t paramInt1 = 0, paramInt2 = 0, paramInt3 = 0;
        float paramFloat1 = 0, paramFloat2 = 0, paramFloat3 = 0;
        int64_t paramLong1 = 0, paramLong2 = 0, paramLong3 = 0;
        bool paramBool1 = false, paramBool2 = false, paramBool3 = false;
        std::string paramString1, paramString2, paramString3;
        platform::Ref<platform::GameObject> paramGO1, paramGO2, paramGO3;
        glm::vec3 paramVe31{0}, paramVe32{0}, paramVe33{0};
        std::function<void()> action1, action2;
    };

    // Constants.
    static constexpr int AD_NO_LIMIT_CARRY_COUNT = 50;
    static constexpr float AD_SPEED_UP_COUNT = 1.5f;
    static constexpr float CARRY_OBJECT_HEIGHT = 0.2f;
    static constexpr int64_t MAX_SOUND_TOGTHER_GAP = 200;  // ms
    static constexpr int MAX_WAIT_CUSTOMER_COUNT = 18;
    static constexpr float CMAREA_MOVE_DISTANCE = 50;
    static inline const std::string pathPrefabQian = "Assets/Game/res/prefab/qian.prefab";
    static inline const std::string pathPrefabProgressObject = "Assets/Game/res/prefab/ProgressObject.prefab";

    void start() override;
    /// The manager never stops listening.
    bool isListenerValid() override { return true; }

    // The record.
    static SaveInfo& currSaveInfo();
    static void loadRecord();
    static void saveRecord();

    // Progress flags.
    static bool isShowedStartAni();
    static void markShowStartAni();
    static bool isFirstGuidePlayer();
    static void markFirstGuidePlayer();
    static bool isAddFavoriteSuccess();
    static void markAddFavoriteSuccess();
    static bool getVibrateEnable();
    static void setVibrateEnable(bool value);
    static void markReceiveGuideMoney(const std::string& key);
    static bool isReceiveGuideMoney(const std::string& key);
    static void markBuildingCameraWordGuide(const std::string& buildingId);
    static bool isBuildingCameraWordGuided(const std::string& buildingId);
    static void markReqAchRewarded(int reqAchId);
    static bool isReqAchRewarded(int reqAchId);

    // The guided start.
    static bool startStageGuide(int guideId);
    static int getCurrStageGuidingId();
    static void markCompletedStageGuideId(int guideId);
    static bool isCompletedStageGuideId(int guideId);
    static bool isAllStageGuideCompleted();

    // Buildings.
    static bool isUnlockedBuildingId(int buildingId);
    static void markUnlockedBuildingId(int buildingId);
    static void addUnlockBuildingCostedMoney(int buildingId, int deltaCostNum);
    static int getUnlockBuildingCostedMoney(int buildingId);
    static void genAdDrive(int driveId);

    // Special slots.
    static void useSpecialTypeItem(int type, int itemId);
    static void unuseSpecialItem(int type);
    static int getSpecialTypeUsingItemId(int type);
    static int getUnlockedSkinIdCount();

    // Other accessors.
    static int getCurrStageId();
    static void addShopIdAdCount(const std::string& shopId);
    static int getShopAdCount(const std::string& shopId);
    static void addDecoIdAdCount(const std::string& decoId);
    static int getDecoAdCount(const std::string& decoId);
    static bool isEnergyInfiniteValiding();
    static int64_t getEnergyInfiniteStartTime();
    static void markAutoAlertLimitLessStack();
    static int64_t getAutoAlertLimitLessStackTime();
    static void markLuckMoneyPopTime();
    static int64_t getLuckMoneyPopPassedTime();
    static int64_t getBeginGamePassTime();

    // The millisecond timer loop.
    static std::string addTimerLoopCall(TimerDataStruct data);
    static void stopTimerLoop(const std::string& uId);
    static void onCustomTimerLoopCall();
    static std::size_t runningTimerLoopCount();

    // Customer food orders.
    static std::optional<std::vector<CustomerFoodInfo>> randomCustomerEatFoodIdAndCount(int customerBuildingType,
                                                                                        int customType);
    static bool hasCustomerEatFood(int customerBuildingType);

    // Reputation.
    static int getCurrRepId();
    static std::array<int, 2> getRealRepProgressCurrMax();
    static std::array<int, 2> getShowRepProgressCurrMax();
    static void tryUpdateLastStaticsReputationLv();

    // Player abilities and boosts.
    static int getCurrAbilityLevel(int id);
    static bool tryUpgradeAbilityLevel(int id, bool bIgnoreCost);
    static float getAblitySpeed();
    static float getAblityStackCount();
    static int getAblityStackCountLevel1();
    static void setPlayerMoveSpeed(float count);
    static void addPlayerMoveSpeed(float count);
    static void setMaxPlayerCarryCount(int count);
    static void addMaxPlayerCarryCount(int delta);
    static float getPlayerMoveSpeed();
    static int getMaxPlayerCarryCount(bool bIgnoreLimitness);
    static void unlockDog(int dogId);

    // Decorations.
    static platform::OrderedMap<std::string, std::string> getDecoTypeIdDict();
    static int getDecoIdByType(const std::string& decoType);
    static platform::OrderedMap<std::string, std::string> getDecoTypeLevelDict();
    static bool tryUpgradeDeco(const std::string& decoType, bool bIgnoreCost);
    static int getDecoTotalIncomeAddation();
    /// A collected coin pile's value with the decoration bonus, rounded up.
    static int applyIncomeAddition(int coins);

    // The first-collection ride offer.
    static void tryPopFirstReceiveCustomerEatMoney();
    static bool isReceivedCustomerEatMoneyOnce();
    static void markReceivedCustomerEatMoneyOnce();

    // Stage services.
    static std::optional<std::string> getFoodObjectPoolKey(int foodId);
    static std::optional<std::string> getCarryObjectPoolKey(int foodId);
    static std::optional<std::string> getDriveObjectPoolKey(int driveId);
    static std::optional<std::string> getSkinObjectPoolKey(int skinId);
    static std::optional<std::string> getCustomerObjectPoolKey(const std::string& roleId);
    static std::optional<std::string> getDecoObjectPoolKey(const std::string& decoId);
    static std::string getTrainCustomerObject();
    static std::string getStageEffectObject(const std::string& name);
    static std::string getMouseObjectPoolKey();
    static float getNewCarryObjectPosY(const std::vector<float>& carriedHeights, float nextCarryHeight);
    /// The sum of the stacking heights of the carried items under holder: where the next one goes.
    static float getHolderNextCarryObjectPosY(const platform::Ref<platform::GameObject>& holder);
    /// Restacks the carried items under a holder from the bottom, leaving out the ones a tween moves.
    static void repositionCarryObject(const platform::Ref<platform::GameObject>& containerObject);
    /// A carried item of that food from its pool, or a new one, under parent at its local origin; not idle.
    static platform::Ref<platform::GameObject> genCarryFoodObject(int foodId,
                                                                  const platform::Ref<platform::GameObject>& parent);
    static void playCarrySound();
    static void playDropSound();
    static void playCostMoneySound();
    static void playMouseSoundTime();
    static void vibrate();
    static int getExistCustomerCountByBuildingType(int buildingType);
    static bool canAutoShowGotSomethingUiTime(int type);
    static void markAutoShowGotSomethingUiTime(int type);
    static void setCustomCameraAppendDistanceRatio(float ratio);
    static float getCustomCameraAppendDistanceRatio();

    /// The stage that runs now; set when a stage is created and kept after it goes (test it before use).
    static platform::Ref<stageBase>& currStageBase();

    // Shared camera and timing state. The start of play and the stamps of the automatic offers above are run
    // clock seconds (Tools::runSecond), as they are compared only within the run.
    static int64_t& _beginTime();
    static glm::quat& mainCameraLookRot();
    static glm::vec3& cameraOriginPos();

private:
    static void onItemChange(const void* event);
    static void buildDecoTable();
};
