#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

struct ResCost;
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

    // PENDING(activities): GA_ReceiveOATaskReward.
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
    // PENDING(league/pages): GA_ChampionsLeague_GameOver.
};

} // namespace Zarn
