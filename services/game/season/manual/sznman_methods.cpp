// "SznManLogic": the season manual's claims, the bought level, the theme planes' trials and the
// move to a new season; and what battles count into it through the progress feed. Every request
// is judged on the server's own record and clock: a client names a level and a track, or a plane,
// and nothing more.
#include "services/game/chests/battle_chest_award.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/season/manual/sznman_record.h"
#include "services/game/season/season_calendar.h"
#include "services/game/season/season_treasure.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/modes/game_mode.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kCommonFlag = 0;
constexpr std::int32_t kRareFlag = 1;
/// The chests of the track hold what a chest of the first league holds.
constexpr std::int32_t kChestLeague = 1;

std::int32_t PilotLevel(GameCall& call) {
    const engine::Value* level = call.Player().profile.Find("Level");
    return level != nullptr ? level->TryToInt32().value_or(0) : 0;
}

void RequireUnlocked(GameCall& call) {
    if (PilotLevel(call) < GameFuncMgr::SeasonManualLimit())
        Fail(SznManCodes::kLocked, "the season manual is not open at the pilot's level");
}

void RequireRunning(const SznManRecord& record) {
    if (record.RecordSeason() != record.RunningSeason())
        Fail(SznManCodes::kOtherSeason, "the record belongs to another season than the running one");
}

/// Hands out a track's reward and adds it to the reply's reward line.
void Pay(GameCall& call, const std::string& reward, engine::ValueDict& shown) {
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        if (item.k1 == "chest" || item.k1 == "BX") {
            const std::int32_t chestId =
                CfgDataUtils::ExtractChestId(item.k2.find("BX") != std::string::npos ? item.k2 : "BX" + item.k2);
            if (chestId < 1)
                Fail(GameCode::kDataError, "a reward of the track names no chest: " + reward);
            const engine::ValueDict content = BattleChestAward::GrantContents(call, chestId, kChestLeague);
            call.Reply().Set("TempChestContent",
                             engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(content))));
            continue;
        }
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
}

void AnswerRewards(GameCall& call, engine::ValueDict shown) {
    if (shown.Count() > 0)
        call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

/// The reward of a level's track when the player may take it now; refuses with the reason else.
const std::string& Claimable(const SznManRecord& record, std::int32_t level, std::int32_t flag) {
    const SeasonCalendar::Level* row = record.LevelRow(level);
    if (row == nullptr || (flag == kRareFlag ? row->privileged : row->free).empty())
        Fail(SznManCodes::kNoSuchReward, "the track has no such reward");
    if (flag == kRareFlag && !record.HasPrivilege())
        Fail(SznManCodes::kNoPrivilege, "the privileged track needs the season's privilege");
    if (level > record.Level() || level > record.UnlockMaxLevel())
        Fail(SznManCodes::kNotReached, "the level is not reached or not open yet");
    if ((record.ReceivedBits(level) & (1 << flag)) != 0)
        Fail(SznManCodes::kReceived, "the reward was received already");
    return flag == kRareFlag ? row->privileged : row->free;
}

void ReceiveSznManLevReward(GameCall& call) {
    const std::int32_t level = call.Int32Arg(0);
    const std::int32_t flag = call.Int32Arg(1);
    if (flag != kCommonFlag && flag != kRareFlag)
        Fail(GameCode::kDataError, "a track is 0 (free) or 1 (privileged)");
    RequireUnlocked(call);
    SznManRecord record(call);
    RequireRunning(record);
    const std::string reward = Claimable(record, level, flag);
    record.SetReceived(level, record.ReceivedBits(level) | (1 << flag));
    engine::ValueDict shown;
    Pay(call, reward, shown);
    record.Save();
    AnswerRewards(call, std::move(shown));
}

void ReceiveAllSznManLevReward(GameCall& call) {
    RequireUnlocked(call);
    SznManRecord record(call);
    RequireRunning(record);
    const std::int32_t upTo = std::min(record.Level(), record.UnlockMaxLevel());
    engine::ValueDict shown;
    bool paid = false;
    for (std::int32_t level = 1; level <= upTo; ++level) {
        const SeasonCalendar::Level* row = record.LevelRow(level);
        if (row == nullptr)
            continue;
        std::int32_t bits = record.ReceivedBits(level);
        for (const std::int32_t flag : {kCommonFlag, kRareFlag}) {
            const std::string& reward = flag == kRareFlag ? row->privileged : row->free;
            if (reward.empty() || (bits & (1 << flag)) != 0 || (flag == kRareFlag && !record.HasPrivilege()))
                continue;
            bits |= 1 << flag;
            Pay(call, reward, shown);
            paid = true;
        }
        record.SetReceived(level, bits);
    }
    if (!paid)
        Fail(SznManCodes::kNothingToClaim, "no reward is waiting on the open levels");
    record.Save();
    AnswerRewards(call, std::move(shown));
}

void PurchaseLevel(GameCall& call) {
    RequireUnlocked(call);
    SznManRecord record(call);
    RequireRunning(record);
    const std::int32_t level = record.Level();
    if (level >= record.MaxLevel())
        Fail(SznManCodes::kLastLevel, "the track's last level is held already");
    if (level >= record.UnlockMaxLevel())
        Fail(SznManCodes::kDayLimit, "the next level is not open before a later day");
    const std::int32_t price = CfgDataCollection::Get<SeasonManualCfgData>()->DiamondPerLev();
    ServerWallet(call).Pay({ResCost{"diamond", price}}, false);
    const SeasonCalendar::Level* next = record.LevelRow(level + 1);
    record.AddScore(next->score - record.Score());
    record.Save();
}

void StartExperiencePlane(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    SznManRecord record(call);
    // A pilot who has not opened the season pass yet tries a plane of the running season all the same.
    record.Refresh();
    RequireRunning(record);
    const std::vector<std::string> themes = SeasonCalendar::ThemePlaneList(record.RunningSeason());
    if (std::find(themes.begin(), themes.end(), planeCode) == themes.end())
        Fail(SznManCodes::kNoTrial, "the plane is no theme plane of the running season");
    if (record.TrialStart(planeCode) != 0.0)
        Fail(SznManCodes::kNoTrial, "the plane's trial was started already");
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode);
    if (PilotLevel(call) < CfgDataCollection::GetMiscCfgData<MiscCfgData>()->GetThemePlaneExperienceLevel(category))
        Fail(SznManCodes::kLocked, "the plane's trial opens at a higher pilot level");
    record.StartTrial(planeCode);
    record.Save();
}

void TryRefreshSeason(GameCall& call) {
    SznManRecord record(call);
    record.Refresh();
    record.Save();
}

/// Every battle but the tutorial's scores for the running season; a win also counts as the day's.
void CountBattle(GameCall& call, const FinishedBattle& battle) {
    if (static_cast<GameMode>(battle.gameMode) == GameMode::Tutorial)
        return;
    SznManRecord record(call);
    record.Refresh();
    record.AddScore(battle.won ? SznManRecord::kWinScore : SznManRecord::kLossScore);
    if (battle.won) {
        record.CountWin();
        SeasonTreasure::CountWin(record);
    }
    record.Save();
}

const ProgressListener kSeasonScore({&CountBattle, nullptr, nullptr});

const GameMethod kReceiveSznManLevReward("SznManLogic:ReceiveSznManLevReward", &ReceiveSznManLevReward);
const GameMethod kReceiveAllSznManLevReward("SznManLogic:ReceiveAllSznManLevReward", &ReceiveAllSznManLevReward);
const GameMethod kPurchaseLevel("SznManLogic:PurchaseLevel", &PurchaseLevel);
const GameMethod kStartExperiencePlane("SznManLogic:StartExperiencePlane", &StartExperiencePlane);
const GameMethod kTryRefreshSeason("SznManLogic:TryRefreshSeason", &TryRefreshSeason);

} // namespace
} // namespace Zarn::Services
