#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

struct ResCost;
struct RewardContentItem;
enum class EquipmentType : std::int32_t;
enum class GameMode : std::int32_t;
struct RewardTaskPeriod;
enum class TutorialStage : std::int32_t;

/// What the features report of the player's doings, as analytics events: a readable event name
/// and readable parameters, composed from fixed texts and the labels of `GAHelper`. Every report
/// ends in `OnEvent`. No analytics service is linked into this build, so the sink writes the event
/// to the debug log and nothing leaves the process.
class GameAnalysis {
public:
    using Params = std::map<std::string, engine::Value>;

    static void OnEvent(const std::string& eventName, const Params& parameters, bool needAppendExtraParams);
    static void OnCustomEventWithKey(const std::string& eventName, const std::string& key, const engine::Value& arg,
                                     bool needAppendExtraParams);
    static void OnCustomEventWithParam(const std::string& eventName, const Params& parameters,
                                       bool needAppendExtraParams);
    static void OnCustomEvent(const std::string& eventName, const engine::Value& arg);
    /// The player's level, diamond, gold and medal buckets.
    static void AppendExtraParams(Params& parameters);

    /// "lower-upper" of the step-wide bucket that holds the value: 0-5, 6-10, 11-15 for step 5.
    static std::string CalcInterval(std::int32_t value, std::int32_t step);
    /// The medal bucket of a medal count: 0-500, 500-1000, ... 8000-2147483647.
    static std::string PointInterval(std::int32_t userPoint);
    static std::string LocalGameResult(std::int32_t gameResult);
    /// The stage's readable name; empty for a value that is not a stage.
    static std::string StageName(TutorialStage stage);

    static void Consume(const std::string& resId, std::int32_t amount, const std::string& detail);
    static void Consume(const ResCost& cost, const std::string& detail);
    static void Reward(const std::string& resId, std::int32_t amount, const std::string& detail);
    static void Reward(const ResCost& cost, const std::string& detail);

    static void GA_SellPlane(const std::string& planeCode);
    static void GA_TutorialStep(TutorialStage stage, const std::string& stateName);
    static void GA_CustomOperation(bool isControlPad);
    static void GA_PilotAcademy_ReceiveBox(std::int32_t id);
    /// A goal of the pilot academy claimed: its combined id, its kind (the tab) and its day.
    static void GA_PilotAcademy_Receive(std::int32_t combineId, std::int32_t kind, std::int32_t day);
    /// A day's exchange of the pilot academy bought.
    static void GA_PilotAcademy_Exchange(std::int32_t day);
    static void GA_SeasonManualReceive(std::int32_t level, std::int32_t flag);
    static void GA_SeasonManualReceiveMail();
    static void GA_SeasonManualPlane(const std::string& planeCode, bool isBuy);
    static void GA_SeasonManualBuyLevel(std::int32_t level);
    static void GA_PilotLeague_Bind();
    /// A goal of the pilot league received, by its tab, its place and the count it was reached with.
    static void GA_PilotLeague_ReceiveTask(std::int32_t tab, std::int32_t index, std::int32_t amount);
    /// A character slot activated (`isUnlockSlot`) or a character developed.
    static void GA_PlaneCharacter(const std::string& planeCode, std::int32_t slotId, bool isUnlockSlot);

    /// A claimed task of an activity's period, named by the period's theme, the task's kind and
    /// its target; nothing for no period or a task it lacks. Defined with the activity centre
    /// (game/activities/centre/oa_analysis.cpp).
    static void GA_ReceiveOATaskReward(const RewardTaskPeriod* period, std::int32_t taskIdx);
    // The return-player event's claims and purchases, and the cross-promotion's claims; defined
    // with the event (game/activities/return/return_analysis.cpp).
    static void GA_ReturnLogin(std::int32_t day);
    static void GA_ReturnTask(std::int32_t tabIdx, std::int32_t taskIdx);
    /// `n` refreshes used before this one (0 the free one).
    static void GA_ReturnStoreRefresh(std::int32_t n);
    static void GA_ReturnStoreBuy(std::int32_t tab, std::int32_t itemId);
    static void GA_ReturnGoodFortune(std::int32_t n);
    static void GA_ReturnRechargeRwd(std::int32_t stage);
    /// `isOtherGame` 1 for a task of the other game, 0 for one of this game.
    static void GA_QWRecommendWV6(std::int32_t isOtherGame, const std::string& taskId);
    /// A declaration of war on the region succeeded.
    static void GA_Bid(std::int32_t territoryId);
    /// A league stake placed, by its kind and its gold.
    static void GA_ChampionsLeague_Stake(std::int32_t stakeType, std::int32_t stakeGold);

    /// A scheduled champions cup battle forfeited: the finals', or a group's by its letter. Defined
    /// with the cup's pages (game/league/battle/league_analysis.cpp), which know the groups.
    static void GA_ChampionsLeague_QuickOver(std::int32_t gameMode, std::int32_t battleId);
    /// A qualifying battle of the cup over (`win` 1 won, -1 lost): the day's first battle counts a
    /// participant, the eighth win of eight and the third loss of three count their own. No page
    /// reports it; scripts may.
    static void GA_ChampionsLeague_GameOver(std::int32_t win);

#ifdef AnalyticsSdk
    // The reports of a build with an analytics service (the switch `AnalyticsSdk`). Without the
    // switch they do not exist, so no feature can call them.
    static void Init();
    static void Login() {}
    static void SetLevel(std::int32_t) {}
    /// The player's registration with the analytics service; nothing when it gives no account.
    static void OnRegister();
    /// The label of a tutorial step, or empty for a step without one.
    static std::string StepLabel(std::int32_t step);
    static void GA_TutorialStep(std::int32_t step);
    static void GA_ChangeName(const ResCost& cost);
    static void GA_PurchaseAvatar(const ResCost& cost, std::int32_t avatarId);
    static void GA_PurchaseStoreChest(const ResCost& cost, std::int32_t chestId);
    static void GA_PurchaseRawMat(const ResCost& cost, const std::string& rawMatType);
    static void GA_PurchaseBlueprint(const ResCost& cost, const std::string& planeCode);
    static void GA_PurchaseWeapon(const ResCost& cost, const std::string& weaponCode);
    static void GA_OwnerPlane(const std::string& planeCode);
    static void GA_UpgradeTeam(const ResCost& cost);
    static void GA_CreateTeam(const ResCost& cost);
    static void GA_GoldExchange(const ResCost& price, std::int32_t goldAmount, std::int32_t id);
    static void GA_UpgradePlane(const ResCost& cost, const std::string& planeCode, std::int32_t level);
    static void Reward_FirstSharePlane(std::int32_t rewardDiamond);
    static void Reward_PlayerUpgrade(const ResCost& reward);
    static void Reward_RecieveStoreFreeGift(std::int32_t amount, const std::string& mainClass,
                                            const std::string& objectID);
    static void Reward_RecieveRndBonusOnMap(const ResCost& reward);
    static void Reward_RecieveDailyGift(const std::string& rewardType, std::int32_t rewardAmount);
    static void Reward_CollectResource(const ResCost& reward);
    static void GA_ReceiveTeamSeasonReward(std::int32_t diamond);
    static void RewardBluePrint(const std::string& planeCode, std::int32_t num, const std::string& rewardSource);
    static void RewardChestKey(std::int32_t amount, const std::string& rewardSource);
    static void GA_NewbieSignIn(std::int32_t activeDay);
    static void GA_DailySignIn(std::int32_t activeDay);
    static void GA_SharePlane();
    static void GA_TapTutorial();
    static void GA_TapVideoAd();
    static void GA_TapPointWallAd();
    static void GA_ImmediatelyOpenChestByKey();
    static void GA_ImmediatelyOpenChestByDiamond();
    static void GA_DonationRequest(const std::string& planeCode);
    static void GA_UpdateLeague(std::int32_t league);
    static void GA_OpenChest(const std::string& chestType);
    /// Once a day the count of players, and every time the count of attacks.
    static void GA_AttackDrGhost();
    static void Reward_NewPlayerRegister();
    static void Reward_BattleFinish(std::int32_t rewardGold, std::int32_t gameMode, std::int32_t missionID);
    static void Reward_Contents(const std::vector<RewardContentItem>& chestContents, const std::string& rewardFrom);
    static void Reward_Content(const RewardContentItem& chestContent, const std::string& rewardSource);
    static void Reward_BlueprintExchangeToGold(std::int32_t goldAmount, const RewardContentItem& item);
    static void GA_CreateEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel);
    static void GA_StrengthenEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel,
                                       const std::string& planeCode);
    static void GA_UninstallEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel);
    static void GA_InstallEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel,
                                    const std::string& planeCode);
    static void GA_ReceiveLimitedTimeActivityCompleteBox(GameMode gameMode);
    /// The diamonds paid for what was missing: chips, parts and gold each by its own detail.
    static void GA_TryUseDiamond(const std::vector<ResCost>& missingCostList);
#endif
};

} // namespace Zarn
