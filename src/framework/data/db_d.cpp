/*
 * Lists the columns of each config row type, and the tables of the whole asset, so that generic
 * code can read and copy them by name. CfgLoader decodes the JSON through the AllDbType list, and
 * its processCfg walks the adv_db list to copy the banner rows. AllDbType comes last and names the
 * tables themselves as its fields, which is how one read call fills the whole set. The names are
 * therefore data as well as code: renaming a field here changes what is matched at run time.
 */
#include "framework/data/db_d.h"

#include "framework/data/db_d_codecs.h"
#include "platform/core/record_impl.h"

namespace db_d {

// The first name is the row type and the rest are its fields. This list and the one for adv_db
// work as a pair: a column named in both is copied when the tables load, while one named in a
// single list is not. At present they differ only in bGridAd, which adv_db alone has. A column
// added for banner ads has to go into both lists, under one name, to reach code that reads adv_db.
// If it is left out of one, the program still builds and the copied row shows the default.
RECORD_FIELDS(adv_banner_int_db, advName, rewardItemId, rewardAmount, advId, advType, defaultRate, rcfKey, rcfIndex,
              rcfCdKey, rcfCdIndex, rcfCountKey, rcfCountIndex, pauseSound, tag, desc)
RECORD_FIELDS(adv_db, advName, rewardItemId, rewardAmount, advId, advType, bGridAd, defaultRate, rcfKey, rcfIndex,
              rcfCdKey, rcfCdIndex, rcfCountKey, rcfCountIndex, pauseSound, tag, desc)
RECORD_FIELDS(ad_banner_int_ui_db, viewName, index, desc, bannerEventId, bBannerOpened, intEventId, bInterOpened)
RECORD_FIELDS(assistant_db, id, name, bLast, serviceBuildingType, maxRecruitCount, iconUrl, carryAddCount,
              speedAddCount, unlockTip, preUnlockBuildingId, addCostAmount, upgradeCostAmount, adUpgradeCostAmount,
              gotMsg)
RECORD_FIELDS(auto_increase_db, itemId, maxCheckItemId, maxAmount, increaseCount, increaseDelta, dayUpdate, bAdPause)
RECORD_FIELDS(back_assistant_ablity_level_db, id, level, pointId, name, bLast, value, addTip, iconUrl,
              upgradeCostAmount, adMoneyAmount)
RECORD_FIELDS(bbq_event_db, eventId, pointId, eventName, eventName2, eventRes, eventBgRes, eventDescRes, triggerType,
              preEventId, preEventIdLatestChoiseIndex, reqRepu, bCheckChefHolder, eventProb, eventProbInterval,
              eventDesc, choiceDesc1, bAd1, eventMoneyUp1, eventRepuUp1, eventTrafficUp1, eventWangHongTrafficUp1,
              eventStarTrafficUp1, comeRapperRoleId1, comeBeggerRoleId1, giveType1, eventGiveId1, eventGiveNum1, dur1,
              eventAfterChoice1, choiceDesc2, bAd2, eventMoneyUp2, eventRepuUp2, eventTrafficUp2,
              eventWangHongTrafficUp2, eventStarTrafficUp2, comeRapperRoleId2, comeBeggerRoleId2, giveType2,
              eventGiveId2, eventGiveNum2, dur2, eventAfterChoice2, choiceDesc3, bAd3, eventMoneyUp3, eventRepuUp3,
              eventTrafficUp3, eventWangHongTrafficUp3, eventStarTrafficUp3, comeRapperRoleId3, comeBeggerRoleId3,
              giveType3, eventGiveId3, eventGiveNum3, dur3, eventAfterChoice3, choiceDesc4, bAd4, eventMoneyUp4,
              eventRepuUp4, eventTrafficUp4, eventWangHongTrafficUp4, eventStarTrafficUp4, comeRapperRoleId4,
              comeBeggerRoleId4, giveType4, eventGiveId4, eventGiveNum4, dur4, eventAfterChoice4)
RECORD_FIELDS(bbq_reputation_achieve_db, id, name, rewardMoney)
RECORD_FIELDS(bbq_reputation_db, id, pointId, repuName, icon, iconProgress, repuExp, repuUpProvide, repuUpCost,
              maxNaturalTableCount, lineupTableCount, perTableJoinTimeGap, totalStayTimeMin, totalStayTimeMax,
              perTableMaxCustomer, storeCarPerFoodCount, storeCarTransGapTime, storeFoodMaxStackCountArr,
              unlockEatAreaIndex, perCommonCustomMaxEatFoodCount, adMoneyValue)
RECORD_FIELDS(building_db, id, pointId, prefab, buildingType, nameIconHost, buildingGotIcon, buildingIconHost, name,
              desc, autoUnlockAssistantId, maxCustomerBatchCount, maxCustomerCount, bCostTimeMakeCarryFood,
              makeCostTime, costMoney, dropFoodId1, dropFoodId2, carryFoodId, unlockFoodId, addMoney, downloadPriority,
              unlockGuideTip, bArrowGuide, repuProvide, bLastOne)
RECORD_FIELDS(building_type_2_need_food_db, buildingType, needFoodBuildingId1, needFoodId1, needFoodMinCount1,
              needFoodMaxCount1, needFoodBuildingId2, needFoodId2, needFoodMinCount2, needFoodMaxCount2,
              needFoodBuildingId3, needFoodId3, needFoodMinCount3, needFoodMaxCount3, needFoodBuildingId4, needFoodId4,
              needFoodMinCount4, needFoodMaxCount4, needFoodBuildingId5, needFoodId5, needFoodMinCount5,
              needFoodMaxCount5, needFoodBuildingId6, needFoodId6, needFoodMinCount6, needFoodMaxCount6,
              needFoodBuildingId7, needFoodId7, needFoodMinCount7, needFoodMaxCount7, needFoodBuildingId8, needFoodId8,
              needFoodMinCount8, needFoodMaxCount8)
RECORD_FIELDS(building_type_cs_config, id, totalStayTime, perPlayeCostMoney)
RECORD_FIELDS(building_type_cs_natural_customer_config, id, maxNaturalCustomerCount, maxCustomerCount,
              lineupCustomerCount, perTableJoinTimeGap)
RECORD_FIELDS(building_type_eat_natural_customer_config, unlockedTableCount, maxNaturalTableCount, lineupTableCount,
              perTableJoinTimeGap)
RECORD_FIELDS(building_type_fish_natural_customer_config, unlockedTableCount, maxNaturalTableCount, lineupTableCount,
              perTableJoinTimeGap)
RECORD_FIELDS(building_type_majiang_config, id, foodNeedTimeGap, totalStayTime, perPlayeMaJiangCostMoney)
RECORD_FIELDS(building_type_majiang_natural_customer_config, unlockedTableCount, maxNaturalCustomerCount,
              lineupCustomerCount, perTableJoinTimeGap)
RECORD_FIELDS(building_type_shop_local_natural_customer_config, unlockedTableCount, maxNaturalCustomerCount,
              lineupCustomerCount, perTableJoinTimeGap)
RECORD_FIELDS(chef_ablity_level_db, id, level, pointId, name, bLast, value, addTip, iconUrl, upgradeCostAmount,
              adMoneyAmount)
RECORD_FIELDS(chef_db, id, bMainRole, name, bLast, serviceBuildingType, maxRecruitCount, iconUrl, stackCount,
              speedAddCount, unlockTip, preUnlockBuildingId, addCostAmount, upgradeCostAmount, adUpgradeCostAmount,
              gotMsg)
RECORD_FIELDS(cs_dress_db, id, bLeft, prefabCloth, prefabHead)
RECORD_FIELDS(cs_gun_db, id, bPistol, prefab)
RECORD_FIELDS(customer_deco_template_db, id, buildingType, prefab)
RECORD_FIELDS(deco_template_db, id, decoType, level, pointEventId, name, icon, adCount, upgradeCost, incomeAddition,
              cameraHolderName, setupBaseHolderName, prefab)
RECORD_FIELDS(dog_db, id, name, followId, speed, prefab, icon, addType, addCount, addTip, limitTimeItemId)
RECORD_FIELDS(drive_template_db, id, shopType, pointEventId, speedCount, preUnlockBuildingId, useMsg, unuseMsg,
              adDriveHolderName, prefab, adPrefab, icon, titleIcon, bChangeGuandianParent, bDisablePlayerParticle,
              playerOffsetY, driveIdleName, driveRunName, playerIdleName, playerRunName, playerCarryIdleName,
              playerCarryRunName, uiName, uiIcon, uiDesc, uiTime)
RECORD_FIELDS(emoji_event_db, id, emojiNameArr)
RECORD_FIELDS(food_db, id, name, prefab, iconHost, iconUi, showType, bMainFood, drunkRatio, price, carryHeight, eatTime,
              maxCarryCount, table3DropCarryHolder)
RECORD_FIELDS(front_assistant_ablity_level_db, id, level, pointId, name, bLast, value, addTip, iconUrl,
              upgradeCostAmount, adMoneyAmount)
RECORD_FIELDS(guide_db, id, nextId, bLastGuide, statisPoint, bSave, bForceGuide, bindNodeName, dragNodeName, preEventId,
              finishEventId, nodeExtArena, tipContent, tipStyle, tipDelayTime, tipWidgetX, tipWidgetY, maskType,
              soundId, startGuideEvent, completeGuideEvent, maskSoundId, bScene)
RECORD_FIELDS(hub_func_open_db, id, preCheckBuildingId)
RECORD_FIELDS(item_add_sub_statis_db, index, desc, bAddItem)
RECORD_FIELDS(item_db, id, initCount, name, desc, icon, type, quality, shopGid, switchId, autoSell, sellItemId,
              sellPrice)
RECORD_FIELDS(jump_point_event_db, viewName, index, desc, bJumpSingle, bJumpBanner, bJumpBannerOffsetY, bJumpLeft,
              bJumpLeftOffsetY)
RECORD_FIELDS(lottery_db, id, name, rewardItemId, count)
RECORD_FIELDS(main_role_ablity_level_db, id, level, pointId, name, bLast, value, addTip, iconUrl, upgradeCostAmount,
              adMoneyAmount)
RECORD_FIELDS(mouse_event_config_db, id, ratio, speed, hitTableWaitTime, genMouseServicedTableCustomerCount,
              perTableMaxGenMouseCount, hitRewardCount, mouseStandbySec)
RECORD_FIELDS(pay_db, id, icon, view, prefab, name, title, payCode, order, gid, dialogStyle, desc1, desc2,
              firstCostItemId, firstCostCount, costItemId, costCount, switchId, getItemId, getCount, dropId, statistics)
RECORD_FIELDS(pool_fish_db, id, speed, prefab)
RECORD_FIELDS(quest_db, id, order, icon, name, desc, questType, targetId, targetCount, statistics, rewardId,
              rewardCount)
RECORD_FIELDS(role_count_icon_db, id, count, pointId, prefab, addCostAmount, preUnlockBuildingId)
RECORD_FIELDS(role_db, id, sortId, roleType, bAd, bWangHongCustomer, bStarCustomer, starCustomerEscortRoleId, name,
              speed, prefab, defaultEnergy, perSubEnergy, fullEnergyDur, tiredAniNameArr, tiredEffectNameArr,
              cameraRotAniName)
RECORD_FIELDS(role_talk_db, id, roleType, status, index, word, ratio)
RECORD_FIELDS(scene_rep_unlock_map_db, id, prefab, prefabNative)
RECORD_FIELDS(shop_db, id, name, order, type, typeRelateId, icon, bAdGet, needCount)
RECORD_FIELDS(sign_db, id, pointId, name, rewardItemId, count, exchangeItemId, exchangeCount)
RECORD_FIELDS(skin_template_db, id, shopType, pointEventId, speedCount, preUnlockBuildingId, useMsg, unuseMsg, prefab,
              adPrefab, icon, titleIcon, cameraRotAniName)
RECORD_FIELDS(sound_db, id, name, type, fileName, bStopAllEffect, length)
RECORD_FIELDS(stage_db, id, pointId, showStageId, prefab, variantsPath)
RECORD_FIELDS(stage_guide_db, id, nextId, pointEventId, completeUnlockBuildingId, completeCarryingFoodIdCount,
              completeDropedFoodIdCount, completeMakedFoodIdCount, ownCoinCount, wordTipIcon, arrowOffsetY,
              wordTipOffsetY)
RECORD_FIELDS(sub_rcf, subRcfKey, rcfKey, idx)
RECORD_FIELDS(switch_db, id, type, configs, delta, duration, count)
RECORD_FIELDS(takeaway_level_db, id, pointId, name, icon, incomeDiscount, maxIncomeStorage, upgradeCostAmount)
RECORD_FIELDS(takeaway_rate_db, id, rate, maxWaitCount, minGenOrderTime, maxGenOrderTime, goodServiceTime)
RECORD_FIELDS(ui_statis_button_db, viewName, index, desc)
RECORD_FIELDS(ui_statis_duration_db, viewName, index, desc)
RECORD_FIELDS(view_method_call_point_event_db, panelName, index, methodName, pointEventId, desc)
RECORD_FIELDS(AllDbType, adv_banner_int_db, adv_db, ad_banner_int_ui_db, assistant_db, auto_increase_db,
              back_assistant_ablity_level_db, bbq_event_db, bbq_reputation_achieve_db, bbq_reputation_db, building_db,
              building_type_2_need_food_db, building_type_cs_config, building_type_cs_natural_customer_config,
              building_type_eat_natural_customer_config, building_type_fish_natural_customer_config,
              building_type_majiang_config, building_type_majiang_natural_customer_config,
              building_type_shop_local_natural_customer_config, chef_ablity_level_db, chef_db, cs_dress_db, cs_gun_db,
              customer_deco_template_db, deco_template_db, dog_db, drive_template_db, emoji_event_db, food_db,
              front_assistant_ablity_level_db, guide_db, hub_func_open_db, item_add_sub_statis_db, item_db,
              jump_point_event_db, lottery_db, main_role_ablity_level_db, mouse_event_config_db, pay_db, pool_fish_db,
              quest_db, role_count_icon_db, role_db, role_talk_db, scene_rep_unlock_map_db, shop_db, sign_db,
              skin_template_db, sound_db, stage_db, stage_guide_db, sub_rcf, switch_db, takeaway_level_db,
              takeaway_rate_db, ui_statis_button_db, ui_statis_duration_db, view_method_call_point_event_db)

}  // namespace db_d
