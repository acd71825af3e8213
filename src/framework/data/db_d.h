/*
 * Gives the config data a typed shape, with plain row structs, a container type for each table and
 * AllDbType holding them together. A read starts at a table's member in AllDbType, passes a text
 * key or a position to `get`, and ends at a const row pointer or null. Tables nested two deep need
 * a second `get` on the first result, so null has to be checked after each step. DbBase is empty
 * and has no virtual destructor: it carries no hint of the row's real type, and a row must not be
 * deleted through a DbBase pointer.
 */
#pragma once
// The record types of the config tables: one row type a table, fields in the order of the table's columns
// (which is also the order of the JSON members), and the containers that hold a whole table. Keys are texts,
// also where they hold numbers. A member missing from the asset leaves its field at 0, false or empty.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"

namespace db_d {

/// Base of every row. Accessors hand out a pointer to a row, null when the table has no such key.
struct DbBase {};

/// A table keyed by text, in the table's order.
template <class V>
struct MapBase : platform::OrderedMap<std::string, V> {
    /// The value for the key, or null when it is absent.
    const V* get(const std::string& key) const { return this->find(key); }
};

/// A table read by position.
template <class T>
struct ArrBase : std::vector<T> {
    /// The element, or null when the index is below 0 or not below the count.
    const T* get(int64_t index) const {
        // The negative test comes first, because the cast to size_t would turn -1 into a huge
        // index. The size is cast to signed so that both sides of the comparison are int64_t. With
        // 3 elements, 0 to 2 give a pointer while -1 and 3 give null; an empty array gives null
        // even for 0. The pointer refers to the vector's own storage, so adding elements or
        // destroying the array can leave it dangling.
        return index < 0 || index >= static_cast<int64_t>(this->size()) ? nullptr
                                                                        : &(*this)[static_cast<std::size_t>(index)];
    }
};

// Has the columns of adv_db except bGridAd. The two are unrelated types with no shared base for
// those columns, so a column meant for both has to be added to each, and code for one does not
// accept the other without a template.
struct adv_banner_int_db : DbBase {
    std::string advName;
    // A number, while item_db is keyed by text. Using it as a key there takes a conversion such as
    // std::to_string, where 5 becomes "5"; a key written as "05" would not match.
    int32_t rewardItemId = 0;
    int32_t rewardAmount = 0;
    std::string advId;
    std::string advType;
    int32_t defaultRate = 0;
    // The first of three pairs of a text key and a number: rcfKey with rcfIndex, rcfCdKey with
    // rcfCdIndex, rcfCountKey with rcfCountIndex. An index of 0 may have been written in the table
    // or may be the default of a missing column, so test the key for empty rather than the index
    // for 0.
    std::string rcfKey;
    int32_t rcfIndex = 0;
    std::string rcfCdKey;
    int32_t rcfCdIndex = 0;
    std::string rcfCountKey;
    int32_t rcfCountIndex = 0;
    bool pauseSound = false;
    std::string tag;
    std::string desc;
    RECORD(adv_banner_int_db)
};
using adv_banner_int_db_map = MapBase<adv_banner_int_db>;

// bGridAd sits between advType and defaultRate, so every later column is one place further on than
// in adv_banner_int_db. Copy between the two by field name, not by position.
struct adv_db : DbBase {
    std::string advName;
    int32_t rewardItemId = 0;
    int32_t rewardAmount = 0;
    std::string advId;
    std::string advType;
    bool bGridAd = false;
    int32_t defaultRate = 0;
    std::string rcfKey;
    int32_t rcfIndex = 0;
    std::string rcfCdKey;
    int32_t rcfCdIndex = 0;
    std::string rcfCountKey;
    int32_t rcfCountIndex = 0;
    bool pauseSound = false;
    std::string tag;
    std::string desc;
    RECORD(adv_db)
};
using adv_db_map = MapBase<adv_db>;

// Holds two pairs of an event text and a flag: bannerEventId with bBannerOpened, and intEventId
// with bInterOpened. A flag missing from the table reads as false, so a new row starts with both
// closed.
struct ad_banner_int_ui_db : DbBase {
    std::string viewName;
    int32_t index = 0;
    std::string desc;
    std::string bannerEventId;
    bool bBannerOpened = false;
    // A text like bannerEventId, not an integer, despite the prefix.
    std::string intEventId;
    bool bInterOpened = false;
    RECORD(ad_banner_int_ui_db)
};
using ad_banner_int_ui_db_map = MapBase<ad_banner_int_ui_db>;

// Shares its columns with chef_db, except that chef_db adds bMainRole and has stackCount where
// this row has carryAddCount. Code that handles both kinds has to treat that one column
// separately.
struct assistant_db : DbBase {
    std::string id;
    std::string name;
    bool bLast = false;
    int32_t serviceBuildingType = 0;
    int32_t maxRecruitCount = 0;
    std::string iconUrl;
    int32_t carryAddCount = 0;
    int32_t speedAddCount = 0;
    std::string unlockTip;
    // 0 when the column is missing, so a row without a required building and a row that names
    // building 0 look the same. building_db has text keys, so convert the number before looking it
    // up.
    int32_t preUnlockBuildingId = 0;
    int32_t addCostAmount = 0;
    int32_t upgradeCostAmount = 0;
    int32_t adUpgradeCostAmount = 0;
    std::string gotMsg;
    RECORD(assistant_db)
};
using assistant_db_map = MapBase<assistant_db>;

// Both item ids are texts and can be handed to a text-keyed table as they are, unlike the numeric
// rewardItemId of the adv tables. The amounts are whole numbers, and the row states no unit for
// them.
struct auto_increase_db : DbBase {
    std::string itemId;
    std::string maxCheckItemId;
    int32_t maxAmount = 0;
    int32_t increaseCount = 0;
    int32_t increaseDelta = 0;
    bool dayUpdate = false;
    bool bAdPause = false;
    RECORD(auto_increase_db)
};
using auto_increase_db_map = MapBase<auto_increase_db>;

// One row for each pair of id and level, reached in two steps: get("2") on the table gives the
// levels of id 2, and get("3") on that gives level 3. If id 2 is absent the first result is null
// and must not be dereferenced for the second step.
struct back_assistant_ablity_level_db : DbBase {
    std::string id;
    // The inner key, kept as text. To step to the next level, convert to a number, add one and
    // convert back: "9" becomes 9, then 10, then "10". Comparing the texts themselves would put
    // "10" before "9". Lookups go by the container's key and do not read this field, so a changed
    // level has to be changed in both places.
    std::string level;
    int32_t pointId = 0;
    std::string name;
    bool bLast = false;
    // A float, so fractions survive here, while the costs below are whole numbers.
    float value = 0;
    std::string addTip;
    std::string iconUrl;
    int32_t upgradeCostAmount = 0;
    int32_t adMoneyAmount = 0;
    RECORD(back_assistant_ablity_level_db)
};
using back_assistant_ablity_level_db_id_map = MapBase<back_assistant_ablity_level_db>;      // by `level`
using back_assistant_ablity_level_db_map = MapBase<back_assistant_ablity_level_db_id_map>;  // by `id`

// An event with its conditions first, then four choices laid out as numbered groups of fields.
struct bbq_event_db : DbBase {
    std::string eventId;
    std::string pointId;
    std::string eventName;
    std::string eventName2;
    std::string eventRes;
    std::string eventBgRes;
    std::string eventDescRes;
    int32_t triggerType = 0;
    // A single number, so a row can name one earlier event; guide_db's field of the same name is a
    // list of texts. preEventIdLatestChoiseIndex belongs with it, and its 0 may equally be the
    // default of a missing column.
    int32_t preEventId = 0;
    int32_t preEventIdLatestChoiseIndex = 0;
    int32_t reqRepu = 0;
    bool bCheckChefHolder = false;
    int32_t eventProb = 0;
    float eventProbInterval = 0;
    std::string eventDesc;
    // Starts the first of four groups of 14 fields, from choiceDesc to eventAfterChoice, which
    // differ just in the digit at the end. They are separate members, not an array, so code that
    // takes a choice number has to branch to the right names. A new column for a choice must be
    // added four times, at the same place in each group.
    std::string choiceDesc1;
    bool bAd1 = false;
    int32_t eventMoneyUp1 = 0;
    int32_t eventRepuUp1 = 0;
    int32_t eventTrafficUp1 = 0;
    int32_t eventWangHongTrafficUp1 = 0;
    int32_t eventStarTrafficUp1 = 0;
    int32_t comeRapperRoleId1 = 0;
    int32_t comeBeggerRoleId1 = 0;
    int32_t giveType1 = 0;
    int32_t eventGiveId1 = 0;
    int32_t eventGiveNum1 = 0;
    int32_t dur1 = 0;
    std::string eventAfterChoice1;
    std::string choiceDesc2;
    bool bAd2 = false;
    int32_t eventMoneyUp2 = 0;
    int32_t eventRepuUp2 = 0;
    int32_t eventTrafficUp2 = 0;
    int32_t eventWangHongTrafficUp2 = 0;
    int32_t eventStarTrafficUp2 = 0;
    int32_t comeRapperRoleId2 = 0;
    int32_t comeBeggerRoleId2 = 0;
    int32_t giveType2 = 0;
    int32_t eventGiveId2 = 0;
    int32_t eventGiveNum2 = 0;
    int32_t dur2 = 0;
    std::string eventAfterChoice2;
    std::string choiceDesc3;
    bool bAd3 = false;
    int32_t eventMoneyUp3 = 0;
    int32_t eventRepuUp3 = 0;
    int32_t eventTrafficUp3 = 0;
    int32_t eventWangHongTrafficUp3 = 0;
    int32_t eventStarTrafficUp3 = 0;
    int32_t comeRapperRoleId3 = 0;
    int32_t comeBeggerRoleId3 = 0;
    int32_t giveType3 = 0;
    int32_t eventGiveId3 = 0;
    int32_t eventGiveNum3 = 0;
    int32_t dur3 = 0;
    std::string eventAfterChoice3;
    std::string choiceDesc4;
    bool bAd4 = false;
    int32_t eventMoneyUp4 = 0;
    int32_t eventRepuUp4 = 0;
    int32_t eventTrafficUp4 = 0;
    int32_t eventWangHongTrafficUp4 = 0;
    int32_t eventStarTrafficUp4 = 0;
    int32_t comeRapperRoleId4 = 0;
    int32_t comeBeggerRoleId4 = 0;
    int32_t giveType4 = 0;
    int32_t eventGiveId4 = 0;
    int32_t eventGiveNum4 = 0;
    int32_t dur4 = 0;
    std::string eventAfterChoice4;
    RECORD(bbq_event_db)
};
using bbq_event_db_map = MapBase<bbq_event_db>;

struct bbq_reputation_achieve_db : DbBase {
    std::string id;
    std::string name;
    int32_t rewardMoney = 0;
    RECORD(bbq_reputation_achieve_db)
};
using bbq_reputation_achieve_db_map = MapBase<bbq_reputation_achieve_db>;

// One reputation step, with its own limits for tables, customers, stay time and stored food.
// maxNaturalTableCount, lineupTableCount and perTableJoinTimeGap also occur in the eat and fish
// customer tables; these are independent copies, so changing one table leaves the others as they
// were.
struct bbq_reputation_db : DbBase {
    std::string id;
    std::string pointId;
    std::string repuName;
    std::string icon;
    int32_t iconProgress = 0;
    int32_t repuExp = 0;
    int32_t repuUpProvide = 0;
    int32_t repuUpCost = 0;
    int32_t maxNaturalTableCount = 0;
    int32_t lineupTableCount = 0;
    int32_t perTableJoinTimeGap = 0;
    // Lower end of a range whose upper end is totalStayTimeMax. The type does not enforce that the
    // minimum is below the maximum, and if both columns are missing the range is 0 to 0, which a
    // random draw has to cope with.
    int32_t totalStayTimeMin = 0;
    int32_t totalStayTimeMax = 0;
    int32_t perTableMaxCustomer = 0;
    int32_t storeCarPerFoodCount = 0;
    int32_t storeCarTransGapTime = 0;
    // Empty when the column is missing, and its length is not tied to any other field. Compare an
    // index with size() first, since operator[] on a vector does no check. The same holds for
    // perCommonCustomMaxEatFoodCount.
    std::vector<int32_t> storeFoodMaxStackCountArr;
    int32_t unlockEatAreaIndex = 0;
    std::vector<int32_t> perCommonCustomMaxEatFoodCount;
    int32_t adMoneyValue = 0;
    RECORD(bbq_reputation_db)
};
using bbq_reputation_db_map = MapBase<bbq_reputation_db>;

// Other rows point at buildings by number, as in preUnlockBuildingId or needFoodBuildingId1, while
// this table is keyed by text, so each such link needs a conversion first.
struct building_db : DbBase {
    std::string id;
    std::string pointId;
    std::string prefab;
    // A number here but a text in building_type_2_need_food_db. To go from a building of type 7 to
    // the row for its type, look up "7".
    int32_t buildingType = 0;
    std::string nameIconHost;
    std::string buildingGotIcon;
    std::string buildingIconHost;
    std::string name;
    std::string desc;
    int32_t autoUnlockAssistantId = 0;
    int32_t maxCustomerBatchCount = 0;
    int32_t maxCustomerCount = 0;
    bool bCostTimeMakeCarryFood = false;
    int32_t makeCostTime = 0;
    int32_t costMoney = 0;
    int32_t dropFoodId1 = 0;
    int32_t dropFoodId2 = 0;
    int32_t carryFoodId = 0;
    int32_t unlockFoodId = 0;
    int32_t addMoney = 0;
    int32_t downloadPriority = 0;
    std::string unlockGuideTip;
    bool bArrowGuide = false;
    int32_t repuProvide = 0;
    bool bLastOne = false;
    RECORD(building_db)
};
using building_db_map = MapBase<building_db>;

// Up to eight needs for a building type, each a slot of four numbers: building, food, minimum and
// maximum. There is no count of used slots. A row that fills three of them leaves the other five,
// 20 numbers, at 0, so a reader has to recognise an unused slot by its zeros.
struct building_type_2_need_food_db : DbBase {
    std::string buildingType;
    int32_t needFoodBuildingId1 = 0;
    int32_t needFoodId1 = 0;
    int32_t needFoodMinCount1 = 0;
    int32_t needFoodMaxCount1 = 0;
    int32_t needFoodBuildingId2 = 0;
    int32_t needFoodId2 = 0;
    int32_t needFoodMinCount2 = 0;
    int32_t needFoodMaxCount2 = 0;
    int32_t needFoodBuildingId3 = 0;
    int32_t needFoodId3 = 0;
    int32_t needFoodMinCount3 = 0;
    int32_t needFoodMaxCount3 = 0;
    int32_t needFoodBuildingId4 = 0;
    int32_t needFoodId4 = 0;
    int32_t needFoodMinCount4 = 0;
    int32_t needFoodMaxCount4 = 0;
    int32_t needFoodBuildingId5 = 0;
    int32_t needFoodId5 = 0;
    int32_t needFoodMinCount5 = 0;
    int32_t needFoodMaxCount5 = 0;
    int32_t needFoodBuildingId6 = 0;
    int32_t needFoodId6 = 0;
    int32_t needFoodMinCount6 = 0;
    int32_t needFoodMaxCount6 = 0;
    int32_t needFoodBuildingId7 = 0;
    int32_t needFoodId7 = 0;
    int32_t needFoodMinCount7 = 0;
    int32_t needFoodMaxCount7 = 0;
    int32_t needFoodBuildingId8 = 0;
    int32_t needFoodId8 = 0;
    int32_t needFoodMinCount8 = 0;
    int32_t needFoodMaxCount8 = 0;
    RECORD(building_type_2_need_food_db)
};
using building_type_2_need_food_db_map = MapBase<building_type_2_need_food_db>;

// Carries a stay time and a cost, while the customer limits sit in
// building_type_cs_natural_customer_config. The two are separate tables, so a row in one does not
// guarantee a row in the other.
struct building_type_cs_config : DbBase {
    std::string id;
    int32_t totalStayTime = 0;
    int32_t perPlayeCostMoney = 0;
    RECORD(building_type_cs_config)
};
using building_type_cs_config_map = MapBase<building_type_cs_config>;

// Its first column is an id, where the eat, fish, majiang and shop_local variants have
// unlockedTableCount. It also has both maxNaturalCustomerCount and maxCustomerCount, so take care
// which of the two limits a change is meant for.
struct building_type_cs_natural_customer_config : DbBase {
    std::string id;
    int32_t maxNaturalCustomerCount = 0;
    int32_t maxCustomerCount = 0;
    int32_t lineupCustomerCount = 0;
    int32_t perTableJoinTimeGap = 0;
    RECORD(building_type_cs_natural_customer_config)
};
using building_type_cs_natural_customer_config_map = MapBase<building_type_cs_natural_customer_config>;

struct building_type_eat_natural_customer_config : DbBase {
    // A count written as text. `get` matches the exact key and does not fall back to a nearby row:
    // with rows "2" and "4", a count of 3 gives null. The caller must either have a row for every
    // count or choose the nearest one itself.
    std::string unlockedTableCount;
    int32_t maxNaturalTableCount = 0;
    int32_t lineupTableCount = 0;
    int32_t perTableJoinTimeGap = 0;
    RECORD(building_type_eat_natural_customer_config)
};
using building_type_eat_natural_customer_config_map = MapBase<building_type_eat_natural_customer_config>;

// Same columns as the eat variant but a type of its own, so a pointer to one row cannot stand in
// for the other and the values are tuned separately.
struct building_type_fish_natural_customer_config : DbBase {
    std::string unlockedTableCount;
    int32_t maxNaturalTableCount = 0;
    int32_t lineupTableCount = 0;
    int32_t perTableJoinTimeGap = 0;
    RECORD(building_type_fish_natural_customer_config)
};
using building_type_fish_natural_customer_config_map = MapBase<building_type_fish_natural_customer_config>;

// Differs from building_type_cs_config by foodNeedTimeGap and by the name of the cost field, so
// shared code cannot read the cost through one name.
struct building_type_majiang_config : DbBase {
    std::string id;
    int32_t foodNeedTimeGap = 0;
    int32_t totalStayTime = 0;
    int32_t perPlayeMaJiangCostMoney = 0;
    RECORD(building_type_majiang_config)
};
using building_type_majiang_config_map = MapBase<building_type_majiang_config>;

// The limits count customers, where the eat and fish variants count tables. Moving a number
// between those tables changes its unit: 4 here is four people, there four tables. The join gap is
// named per table in all of them.
struct building_type_majiang_natural_customer_config : DbBase {
    std::string unlockedTableCount;
    int32_t maxNaturalCustomerCount = 0;
    int32_t lineupCustomerCount = 0;
    int32_t perTableJoinTimeGap = 0;
    RECORD(building_type_majiang_natural_customer_config)
};
using building_type_majiang_natural_customer_config_map = MapBase<building_type_majiang_natural_customer_config>;

// Has the same columns as the majiang variant, again as a separate type.
struct building_type_shop_local_natural_customer_config : DbBase {
    std::string unlockedTableCount;
    int32_t maxNaturalCustomerCount = 0;
    int32_t lineupCustomerCount = 0;
    int32_t perTableJoinTimeGap = 0;
    RECORD(building_type_shop_local_natural_customer_config)
};
using building_type_shop_local_natural_customer_config_map = MapBase<building_type_shop_local_natural_customer_config>;

// Columns and two-step lookup are the same as in back_assistant_ablity_level_db. The row types are
// distinct, so code meant for both has to be a template or be written twice.
struct chef_ablity_level_db : DbBase {
    std::string id;
    std::string level;
    int32_t pointId = 0;
    std::string name;
    bool bLast = false;
    float value = 0;
    std::string addTip;
    std::string iconUrl;
    int32_t upgradeCostAmount = 0;
    int32_t adMoneyAmount = 0;
    RECORD(chef_ablity_level_db)
};
using chef_ablity_level_db_id_map = MapBase<chef_ablity_level_db>;      // by `level`
using chef_ablity_level_db_map = MapBase<chef_ablity_level_db_id_map>;  // by `id`

// The counterpart of assistant_db for chefs. bMainRole is false when the column is missing, so the
// main role's row has to set it explicitly.
struct chef_db : DbBase {
    std::string id;
    bool bMainRole = false;
    std::string name;
    bool bLast = false;
    int32_t serviceBuildingType = 0;
    int32_t maxRecruitCount = 0;
    std::string iconUrl;
    int32_t stackCount = 0;
    int32_t speedAddCount = 0;
    std::string unlockTip;
    int32_t preUnlockBuildingId = 0;
    int32_t addCostAmount = 0;
    int32_t upgradeCostAmount = 0;
    int32_t adUpgradeCostAmount = 0;
    std::string gotMsg;
    RECORD(chef_db)
};
using chef_db_map = MapBase<chef_db>;

struct cs_dress_db : DbBase {
    std::string id;
    bool bLeft = false;
    std::string prefabCloth;
    std::string prefabHead;
    RECORD(cs_dress_db)
};
using cs_dress_db_map = MapBase<cs_dress_db>;

struct cs_gun_db : DbBase {
    std::string id;
    bool bPistol = false;
    std::string prefab;
    RECORD(cs_gun_db)
};
using cs_gun_db_map = MapBase<cs_gun_db>;

struct customer_deco_template_db : DbBase {
    std::string id;
    int32_t buildingType = 0;
    std::string prefab;
    RECORD(customer_deco_template_db)
};
using customer_deco_template_db_map = MapBase<customer_deco_template_db>;

// A flat table: level is an ordinary column here, not a second key as in the ability tables.
// Finding the row for a given decoType and level therefore means walking the rows and comparing
// both fields.
struct deco_template_db : DbBase {
    std::string id;
    int32_t decoType = 0;
    int32_t level = 0;
    int32_t pointEventId = 0;
    std::string name;
    std::string icon;
    int32_t adCount = 0;
    int32_t upgradeCost = 0;
    int32_t incomeAddition = 0;
    std::string cameraHolderName;
    std::string setupBaseHolderName;
    std::string prefab;
    RECORD(deco_template_db)
};
using deco_template_db_map = MapBase<deco_template_db>;

// followId and limitTimeItemId are texts, empty when the column is missing, so check for empty
// before using them as keys.
struct dog_db : DbBase {
    std::string id;
    std::string name;
    std::string followId;
    float speed = 0;
    std::string prefab;
    std::string icon;
    int32_t addType = 0;
    int32_t addCount = 0;
    std::string addTip;
    std::string limitTimeItemId;
    RECORD(dog_db)
};
using dog_db_map = MapBase<dog_db>;

// Opens with the same columns as skin_template_db, from id to unuseMsg; after that the two part,
// beginning with adDriveHolderName here.
struct drive_template_db : DbBase {
    std::string id;
    int32_t shopType = 0;
    int32_t pointEventId = 0;
    int32_t speedCount = 0;
    int32_t preUnlockBuildingId = 0;
    std::string useMsg;
    std::string unuseMsg;
    std::string adDriveHolderName;
    std::string prefab;
    std::string adPrefab;
    std::string icon;
    std::string titleIcon;
    bool bChangeGuandianParent = false;
    bool bDisablePlayerParticle = false;
    float playerOffsetY = 0;
    std::string driveIdleName;
    std::string driveRunName;
    std::string playerIdleName;
    std::string playerRunName;
    std::string playerCarryIdleName;
    std::string playerCarryRunName;
    std::string uiName;
    std::string uiIcon;
    std::string uiDesc;
    // A text, so it cannot be used in arithmetic without parsing.
    std::string uiTime;
    RECORD(drive_template_db)
};
using drive_template_db_map = MapBase<drive_template_db>;

struct emoji_event_db : DbBase {
    std::string id;
    // Whole numbers, despite the name, so they have to be converted where a text is needed. Empty
    // when the column is missing.
    std::vector<int32_t> emojiNameArr;
    RECORD(emoji_event_db)
};
using emoji_event_db_map = MapBase<emoji_event_db>;

// Buildings and needs refer to foods by number, as in carryFoodId or needFoodId1, so convert to
// text before a lookup here.
struct food_db : DbBase {
    std::string id;
    std::string name;
    std::string prefab;
    std::string iconHost;
    std::string iconUi;
    int32_t showType = 0;
    bool bMainFood = false;
    int32_t drunkRatio = 0;
    int32_t price = 0;
    float carryHeight = 0;
    int32_t eatTime = 0;
    int32_t maxCarryCount = 0;
    std::string table3DropCarryHolder;
    RECORD(food_db)
};
using food_db_map = MapBase<food_db>;

// The third table with the id and level layout of back_assistant_ablity_level_db; a column added
// to one ability table does not appear in the others.
struct front_assistant_ablity_level_db : DbBase {
    std::string id;
    std::string level;
    int32_t pointId = 0;
    std::string name;
    bool bLast = false;
    float value = 0;
    std::string addTip;
    std::string iconUrl;
    int32_t upgradeCostAmount = 0;
    int32_t adMoneyAmount = 0;
    RECORD(front_assistant_ablity_level_db)
};
using front_assistant_ablity_level_db_id_map = MapBase<front_assistant_ablity_level_db>;      // by `level`
using front_assistant_ablity_level_db_map = MapBase<front_assistant_ablity_level_db_id_map>;  // by `id`

struct guide_db : DbBase {
    std::string id;
    // Key of the following step, usable in `get` without conversion. Following the chain ends when
    // this is empty or when the lookup gives null. bLastGuide is a separate flag, and the type
    // does not tie it to an empty nextId.
    std::string nextId;
    bool bLastGuide = false;
    int32_t statisPoint = 0;
    bool bSave = false;
    bool bForceGuide = false;
    std::string bindNodeName;
    // This and the two event lists are independent and may differ in length; a missing column
    // gives an empty list.
    std::vector<std::string> dragNodeName;
    std::vector<std::string> preEventId;
    std::vector<std::string> finishEventId;
    int32_t nodeExtArena = 0;
    std::string tipContent;
    int32_t tipStyle = 0;
    int32_t tipDelayTime = 0;
    int32_t tipWidgetX = 0;
    int32_t tipWidgetY = 0;
    int32_t maskType = 0;
    std::string soundId;
    std::string startGuideEvent;
    std::string completeGuideEvent;
    // A number, while soundId above is a text. Just soundId can go into sound_db as it is; this
    // one has to be converted.
    int32_t maskSoundId = 0;
    bool bScene = false;
    RECORD(guide_db)
};
using guide_db_map = MapBase<guide_db>;

struct hub_func_open_db : DbBase {
    std::string id;
    int32_t preCheckBuildingId = 0;
    RECORD(hub_func_open_db)
};
using hub_func_open_db_map = MapBase<hub_func_open_db>;

// Rows of this table are found by position, not by key. The index column is plain data that `get`
// does not consult, so inserting or reordering rows changes which row a position returns even if
// every index stays the same.
struct item_add_sub_statis_db : DbBase {
    int32_t index = 0;
    std::string desc;
    bool bAddItem = false;
    RECORD(item_add_sub_statis_db)
};
using item_add_sub_statis_db_arr = ArrBase<item_add_sub_statis_db>;

// References to items come in two forms: texts in lottery_db, sign_db and auto_increase_db,
// numbers in pay_db and the adv tables. The numeric ones must be turned into text to be used as
// keys here.
struct item_db : DbBase {
    std::string id;
    int32_t initCount = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t type = 0;
    int32_t quality = 0;
    int32_t shopGid = 0;
    std::string switchId;
    bool autoSell = false;
    std::string sellItemId;
    int32_t sellPrice = 0;
    RECORD(item_db)
};
using item_db_map = MapBase<item_db>;

struct jump_point_event_db : DbBase {
    std::string viewName;
    int32_t index = 0;
    std::string desc;
    bool bJumpSingle = false;
    bool bJumpBanner = false;
    // A number, although its prefix is the one used for flags; testing it as a bool would treat
    // every offset other than 0 as true. bJumpLeftOffsetY is the same.
    int32_t bJumpBannerOffsetY = 0;
    bool bJumpLeft = false;
    int32_t bJumpLeftOffsetY = 0;
    RECORD(jump_point_event_db)
};
using jump_point_event_db_map = MapBase<jump_point_event_db>;

struct lottery_db : DbBase {
    std::string id;
    std::string name;
    std::string rewardItemId;
    int32_t count = 0;
    RECORD(lottery_db)
};
using lottery_db_map = MapBase<lottery_db>;

struct main_role_ablity_level_db : DbBase {
    std::string id;
    std::string level;
    // A text here, but a number in the other three ability tables, so code shared by all four
    // needs a conversion for this field.
    std::string pointId;
    std::string name;
    bool bLast = false;
    float value = 0;
    std::string addTip;
    std::string iconUrl;
    int32_t upgradeCostAmount = 0;
    int32_t adMoneyAmount = 0;
    RECORD(main_role_ablity_level_db)
};
using main_role_ablity_level_db_id_map = MapBase<main_role_ablity_level_db>;      // by `level`
using main_role_ablity_level_db_map = MapBase<main_role_ablity_level_db_id_map>;  // by `id`

struct mouse_event_config_db : DbBase {
    std::string id;
    int32_t ratio = 0;
    float speed = 0;
    int32_t hitTableWaitTime = 0;
    int32_t genMouseServicedTableCustomerCount = 0;
    int32_t perTableMaxGenMouseCount = 0;
    int32_t hitRewardCount = 0;
    int32_t mouseStandbySec = 0;
    RECORD(mouse_event_config_db)
};
using mouse_event_config_db_map = MapBase<mouse_event_config_db>;

// Has two prices, the firstCost pair and the cost pair, each an item and a count. A row without
// the first pair reads as item 0 and count 0, which cannot be told from a first price written as
// 0.
struct pay_db : DbBase {
    std::string id;
    std::string icon;
    std::string view;
    std::string prefab;
    std::string name;
    std::string title;
    std::string payCode;
    int32_t order = 0;
    int32_t gid = 0;
    int32_t dialogStyle = 0;
    std::string desc1;
    std::string desc2;
    int32_t firstCostItemId = 0;
    int32_t firstCostCount = 0;
    int32_t costItemId = 0;
    int32_t costCount = 0;
    std::string switchId;
    int32_t getItemId = 0;
    int32_t getCount = 0;
    // A text, unlike getItemId, so the two ids are not interchangeable without a conversion.
    std::string dropId;
    int32_t statistics = 0;
    RECORD(pay_db)
};
using pay_db_map = MapBase<pay_db>;

struct pool_fish_db : DbBase {
    std::string id;
    float speed = 0;
    std::string prefab;
    RECORD(pool_fish_db)
};
using pool_fish_db_map = MapBase<pool_fish_db>;

struct quest_db : DbBase {
    std::string id;
    int32_t order = 0;
    std::string icon;
    std::string name;
    std::string desc;
    int32_t questType = 0;
    // A bare number: the row does not record which table it belongs to, so a reader has to know
    // that for the quest at hand. rewardId, by contrast, is a text.
    int32_t targetId = 0;
    int32_t targetCount = 0;
    int32_t statistics = 0;
    std::string rewardId;
    int32_t rewardCount = 0;
    RECORD(quest_db)
};
using quest_db_map = MapBase<quest_db>;

// Reached by id and then by count, both as text: get("4") and then get("2") gives the row for the
// second count of id 4. A null from the first step means the id has no rows, one from the second
// that this count is absent.
struct role_count_icon_db : DbBase {
    std::string id;
    std::string count;
    std::string pointId;
    std::string prefab;
    int32_t addCostAmount = 0;
    int32_t preUnlockBuildingId = 0;
    RECORD(role_count_icon_db)
};
using role_count_icon_db_id_map = MapBase<role_count_icon_db>;      // by `count`
using role_count_icon_db_map = MapBase<role_count_icon_db_id_map>;  // by `id`

struct role_db : DbBase {
    std::string id;
    int32_t sortId = 0;
    int32_t roleType = 0;
    bool bAd = false;
    bool bWangHongCustomer = false;
    bool bStarCustomer = false;
    // A text, so it can be looked up in role_db directly, while the role ids in bbq_event_db are
    // numbers and need converting.
    std::string starCustomerEscortRoleId;
    std::string name;
    float speed = 0;
    std::string prefab;
    int32_t defaultEnergy = 0;
    int32_t perSubEnergy = 0;
    int32_t fullEnergyDur = 0;
    // Independent of tiredEffectNameArr. Nothing keeps the two at the same length, so a loop over
    // one must not index the other without checking its size.
    std::vector<std::string> tiredAniNameArr;
    std::vector<std::string> tiredEffectNameArr;
    std::string cameraRotAniName;
    RECORD(role_db)
};
using role_db_map = MapBase<role_db>;

// A flat table, so finding lines for a roleType and status means comparing those fields row by
// row. Several rows may share both values, since the type does not make the pair unique.
struct role_talk_db : DbBase {
    std::string id;
    int32_t roleType = 0;
    int32_t status = 0;
    int32_t index = 0;
    std::string word;
    int32_t ratio = 0;
    RECORD(role_talk_db)
};
using role_talk_db_map = MapBase<role_talk_db>;

// The row type's own name contains map; the table type is the alias with a second _map at the end.
struct scene_rep_unlock_map_db : DbBase {
    std::string id;
    std::string prefab;
    std::string prefabNative;
    RECORD(scene_rep_unlock_map_db)
};
using scene_rep_unlock_map_db_map = MapBase<scene_rep_unlock_map_db>;

struct shop_db : DbBase {
    std::string id;
    std::string name;
    int32_t order = 0;
    int32_t type = 0;
    int32_t typeRelateId = 0;
    std::string icon;
    bool bAdGet = false;
    int32_t needCount = 0;
    RECORD(shop_db)
};
using shop_db_map = MapBase<shop_db>;

// Holds two pairs of item and count, the reward and the exchange. Both item ids are texts, so an
// absent item shows as an empty text rather than as 0.
struct sign_db : DbBase {
    std::string id;
    std::string pointId;
    std::string name;
    std::string rewardItemId;
    int32_t count = 0;
    std::string exchangeItemId;
    int32_t exchangeCount = 0;
    RECORD(sign_db)
};
using sign_db_map = MapBase<sign_db>;

// After unuseMsg this row goes straight on to prefab, where drive_template_db has
// adDriveHolderName first, so the two must not be copied by position.
struct skin_template_db : DbBase {
    std::string id;
    int32_t shopType = 0;
    int32_t pointEventId = 0;
    int32_t speedCount = 0;
    int32_t preUnlockBuildingId = 0;
    std::string useMsg;
    std::string unuseMsg;
    std::string prefab;
    std::string adPrefab;
    std::string icon;
    std::string titleIcon;
    std::string cameraRotAniName;
    RECORD(skin_template_db)
};
using skin_template_db_map = MapBase<skin_template_db>;

struct sound_db : DbBase {
    std::string id;
    std::string name;
    int32_t type = 0;
    std::string fileName;
    bool bStopAllEffect = false;
    int32_t length = 0;
    RECORD(sound_db)
};
using sound_db_map = MapBase<sound_db>;

struct stage_db : DbBase {
    std::string id;
    // A number here, though a text in building_db and several other tables; compare them only
    // after converting one side.
    int32_t pointId = 0;
    std::string showStageId;
    std::string prefab;
    std::string variantsPath;
    RECORD(stage_db)
};
using stage_db_map = MapBase<stage_db>;

struct stage_guide_db : DbBase {
    std::string id;
    std::string nextId;
    int32_t pointEventId = 0;
    int32_t completeUnlockBuildingId = 0;
    // The three int lists in this row are flat, with lengths of their own, and empty when the
    // column is missing. Check the size before reading any fixed position.
    std::vector<int32_t> completeCarryingFoodIdCount;
    std::vector<int32_t> completeDropedFoodIdCount;
    std::vector<int32_t> completeMakedFoodIdCount;
    int32_t ownCoinCount = 0;
    std::string wordTipIcon;
    float arrowOffsetY = 0;
    float wordTipOffsetY = 0;
    RECORD(stage_guide_db)
};
using stage_guide_db_map = MapBase<stage_guide_db>;

// Pairs an rcfKey with a number as the adv tables do, but the number is called idx here, not
// rcfIndex.
struct sub_rcf : DbBase {
    std::string subRcfKey;
    std::string rcfKey;
    int32_t idx = 0;
    RECORD(sub_rcf)
};
using sub_rcf_map = MapBase<sub_rcf>;

struct switch_db : DbBase {
    std::string id;
    int32_t type = 0;
    // Kept as one unparsed text; splitting or converting it is left to the reader of the row.
    std::string configs;
    int32_t delta = 0;
    int32_t duration = 0;
    int32_t count = 0;
    RECORD(switch_db)
};
using switch_db_map = MapBase<switch_db>;

struct takeaway_level_db : DbBase {
    std::string id;
    std::string pointId;
    std::string name;
    std::string icon;
    int32_t incomeDiscount = 0;
    int32_t maxIncomeStorage = 0;
    int32_t upgradeCostAmount = 0;
    RECORD(takeaway_level_db)
};
using takeaway_level_db_map = MapBase<takeaway_level_db>;

struct takeaway_rate_db : DbBase {
    std::string id;
    int32_t rate = 0;
    int32_t maxWaitCount = 0;
    // Lower end of a range closed by maxGenOrderTime. The order of the two is not checked here,
    // and missing columns make both 0.
    int32_t minGenOrderTime = 0;
    int32_t maxGenOrderTime = 0;
    int32_t goodServiceTime = 0;
    RECORD(takeaway_rate_db)
};
using takeaway_rate_db_map = MapBase<takeaway_rate_db>;

struct ui_statis_button_db : DbBase {
    std::string viewName;
    int32_t index = 0;
    std::string desc;
    RECORD(ui_statis_button_db)
};
using ui_statis_button_db_map = MapBase<ui_statis_button_db>;

// Has the same three columns as ui_statis_button_db, but rows of the two tables are distinct types
// and index values in them are unrelated.
struct ui_statis_duration_db : DbBase {
    std::string viewName;
    int32_t index = 0;
    std::string desc;
    RECORD(ui_statis_duration_db)
};
using ui_statis_duration_db_map = MapBase<ui_statis_duration_db>;

// A panel can have several rows: the first `get` takes the panel name and gives an array, the
// second takes a position in it. That position is not the index column, so a row whose index is 5
// may stand at position 0. A row for a specific index or methodName has to be searched for within
// the array.
struct view_method_call_point_event_db : DbBase {
    std::string panelName;
    int32_t index = 0;
    std::string methodName;
    int32_t pointEventId = 0;
    std::string desc;
    RECORD(view_method_call_point_event_db)
};
using view_method_call_point_event_db_panelName_arr = ArrBase<view_method_call_point_event_db>;
using view_method_call_point_event_db_map = MapBase<view_method_call_point_event_db_panelName_arr>;  // by `panelName`

/// The whole asset: one member per table, named as the table.
struct AllDbType {
    // The member has the same name as its row type and hides it inside this struct, so the row
    // type has to be written db_d::adv_banner_int_db here; the members therefore use the container
    // aliases. A new table needs its row struct, its alias and a member in this list.
    adv_banner_int_db_map adv_banner_int_db;
    adv_db_map adv_db;
    ad_banner_int_ui_db_map ad_banner_int_ui_db;
    assistant_db_map assistant_db;
    auto_increase_db_map auto_increase_db;
    // Nested by id and then level, so looping over this member yields level maps, not rows. The
    // chef, front_assistant and main_role ability tables behave the same.
    back_assistant_ablity_level_db_map back_assistant_ablity_level_db;
    bbq_event_db_map bbq_event_db;
    bbq_reputation_achieve_db_map bbq_reputation_achieve_db;
    bbq_reputation_db_map bbq_reputation_db;
    building_db_map building_db;
    building_type_2_need_food_db_map building_type_2_need_food_db;
    building_type_cs_config_map building_type_cs_config;
    building_type_cs_natural_customer_config_map building_type_cs_natural_customer_config;
    building_type_eat_natural_customer_config_map building_type_eat_natural_customer_config;
    building_type_fish_natural_customer_config_map building_type_fish_natural_customer_config;
    building_type_majiang_config_map building_type_majiang_config;
    building_type_majiang_natural_customer_config_map building_type_majiang_natural_customer_config;
    building_type_shop_local_natural_customer_config_map building_type_shop_local_natural_customer_config;
    chef_ablity_level_db_map chef_ablity_level_db;
    chef_db_map chef_db;
    cs_dress_db_map cs_dress_db;
    cs_gun_db_map cs_gun_db;
    customer_deco_template_db_map customer_deco_template_db;
    deco_template_db_map deco_template_db;
    dog_db_map dog_db;
    drive_template_db_map drive_template_db;
    emoji_event_db_map emoji_event_db;
    food_db_map food_db;
    front_assistant_ablity_level_db_map front_assistant_ablity_level_db;
    guide_db_map guide_db;
    hub_func_open_db_map hub_func_open_db;
    // The one table here whose outer container is an array, so its `get` takes a number where the
    // other members take a text key.
    item_add_sub_statis_db_arr item_add_sub_statis_db;
    item_db_map item_db;
    jump_point_event_db_map jump_point_event_db;
    lottery_db_map lottery_db;
    main_role_ablity_level_db_map main_role_ablity_level_db;
    mouse_event_config_db_map mouse_event_config_db;
    pay_db_map pay_db;
    pool_fish_db_map pool_fish_db;
    quest_db_map quest_db;
    role_count_icon_db_map role_count_icon_db;
    role_db_map role_db;
    role_talk_db_map role_talk_db;
    scene_rep_unlock_map_db_map scene_rep_unlock_map_db;
    shop_db_map shop_db;
    sign_db_map sign_db;
    skin_template_db_map skin_template_db;
    sound_db_map sound_db;
    stage_db_map stage_db;
    stage_guide_db_map stage_guide_db;
    sub_rcf_map sub_rcf;
    switch_db_map switch_db;
    takeaway_level_db_map takeaway_level_db;
    takeaway_rate_db_map takeaway_rate_db;
    ui_statis_button_db_map ui_statis_button_db;
    ui_statis_duration_db_map ui_statis_duration_db;
    // A map whose values are arrays: the outer step can give null, the inner one too, and the size
    // of the outer map is the number of panels, not of rows.
    view_method_call_point_event_db_map view_method_call_point_event_db;
    RECORD(AllDbType)
};

}  // namespace db_d
