/*
 * Turns the server's result and the battle's raw JSON into the fields that describe the finished
 * battle. StartBattle resets fields for a new battle, and AnalyseGameResult fills them: amounts
 * and outcome come from the result dictionary, mode, mission and the local player's entry from the
 * JSON. It then previews the chest of a won challenge, adds experience and medals to the profiles,
 * and leaves marks in game-scoped data for later pages. Missing input reads as zero, empty text or
 * a fallback, so a partial result still goes through.
 */
#include "game/battle/result/fight_status_data_mgr.h"

#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/modes/last_battle_info.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/net/room_table.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/hangar/main/auto_pop_page_manager.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/missions/battle/officer/gm_officer_profile.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <typeindex>

namespace Zarn {

namespace {

/// A value read as an integer: a number, or the number a text holds; `fallback` otherwise.
std::int32_t IntOf(const engine::ValueDict& dict, std::string_view key, std::int32_t fallback = 0) {
    // The whole text must be a number: "12" gives 12, while "12a" and an empty text give the
    // fallback. A missing key and a none value give it too.
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return fallback;
    if (value->Type() == engine::ValueType::String) {
        const std::string text = value->ToString();
        std::int32_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        return error == std::errc() && end == text.data() + text.size() ? parsed : fallback;
    }
    return value->TryToInt32().value_or(fallback);
}

float FloatOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return 0.0f;
    return value->TryToSingle().value_or(0.0f);
}

// A number is not turned into text here; anything but a string reads as empty.
std::string TextOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Type() == engine::ValueType::String ? value->ToString() : std::string();
}

/// The member of the enumeration that `name` names; `fallback` for any other text, numbers too.
template <typename E>
E NamedOr(const std::string& name, E fallback) {
    // Parse may also accept a number as text, so the value is turned back into its name and
    // compared. "GameOver" style typos fail in Parse, and "1" fails in the comparison, because the
    // member's name is not "1".
    const auto parsed = engine::EnumTypes::Parse(typeid(E), name, false);
    if (!parsed)
        return fallback;
    const std::string canonical = engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), *parsed));
    return canonical == name ? static_cast<E>(*parsed) : fallback;
}

constexpr std::int32_t kChampionsLeague2 = 102;
constexpr std::int32_t kChampionsLeague3 = 103;

} // namespace

void FightStatusDataMgr::StartBattle() {
    // Once AnalyseGameResult has closed the game, the reset is skipped and the values of that
    // result stay as they are.
    if (_gameClosed)
        return;
    playerCrashed = false;
    lossCause = LossCause::None;
    rewardGold = victoryGold = vipGold = rewardDiamond = rewardExp = 0;
    teammateScore = opponentScore = rewardMedal = rewardMoneyT = 0;
    rewardChestId = boxLevel = 0;
    isChestUpgrade = isChestHeld = false;
    chestIncreaseGold = chestIncreaseChip = chestIncreaseBlueprint = 0;
    maxWave = reputation = 0;
    // A win is the starting value, so until a result is analysed this field does not tell how the
    // battle went.
    gameResult = GameResult::Win;
    teamChestContributeScore = 0;
    gameMode = GameMode::Null;
    actMode = ActMode::None;
    missionID = 0;
}

// Takes the chest from a server answer, if it names one. An answer without a chest leaves the
// earlier chest and level alone, and the level is replaced only together with its chest, so the
// two stay a pair. The return value tells whether a chest was found.
bool FightStatusDataMgr::ReadAwardedChest(const engine::ValueDict& serverResult) {
    const std::int32_t chest = IntOf(serverResult, "#Box");
    if (chest == 0)
        return false;
    rewardChestId = chest;
    boxLevel = IntOf(serverResult, "boxLev");
    return true;
}

void FightStatusDataMgr::AnalyseGameResult(const std::shared_ptr<engine::ValueDict>& gameResultInfo,
                                           const std::string& jsonRawParam) {
    // Text that does not parse, or is not a dictionary, is replaced by an empty dictionary. The
    // reads below then need no null checks and give Null for the mode and 0 for the mission.
    const auto parsed = engine::Json::TryParse(jsonRawParam);
    const auto battle = parsed ? parsed->AsDict() : nullptr;
    const engine::ValueDict noData;
    const engine::ValueDict& data = battle ? *battle : noData;
    const std::string modeText = TextOf(data, "GameMode");
    gameMode = NamedOr(modeText, GameMode::Null);

    const engine::ValueDict& result = gameResultInfo ? *gameResultInfo : noData;
    const auto mode = static_cast<std::int32_t>(gameMode);
    if (mode == kChampionsLeague2 || mode == kChampionsLeague3) {
        // An id of 0 or less does not overwrite the one already stored.
        const std::int32_t battleId = IntOf(result, "ChampionsLeagueBattleId");
        if (battleId > 0)
            SGData::Put("ChampionsLeagueBattleId", engine::Value(battleId), SGData::DataScope::Game);
    }
    // From here on StartBattle no longer clears the fields.
    _gameClosed = true;

    rewardGold = IntOf(result, "gold");
    rewardDiamond = IntOf(result, "diamond");
    victoryGold = IntOf(result, "vicGold");
    vipGold = IntOf(result, "vipGold");
    rewardExp = IntOf(result, "exp");
    teammateScore = IntOf(result, "#TeammateScore");
    opponentScore = IntOf(result, "#OpponentScore");
    rewardMedal = IntOf(result, "#Medal");
    rewardChestId = IntOf(result, "#Box");
    boxLevel = IntOf(result, "boxLev");
    maxWave = IntOf(result, "#Wave");
    reputation = IntOf(result, "#Rep");
    championsLeagueScore = IntOf(result, "#ChampionsLeagueScore");
    // This call also adds the kills to the day's count, and the experience and medals further down
    // are added to the profiles, so a result must be analysed only once.
    teamChestContributeScore = CalcTeamChestContributeScore(IntOf(result, "#KillPlaneCnt"));
    cause = IntOf(result, "cause");
    myHpScale = FloatOf(result, "myHp");
    otherHpScale = FloatOf(result, "otherHp");
    // A group battle holds only when the local actor's group is more than one player; without the
    // actor the group counts as one.
    isGroupBattle = IntOf(result, "en") == 1;
    if (isGroupBattle) {
        const engine::ByteDict* actor = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->PlayerActorProperties() : nullptr;
        isGroupBattle =
            actor != nullptr && RoomTable::Read<std::int32_t>(*actor, CloudMsgKey::PlayerCountInGroup, 1) > 1;
    }
    UserProfile& user = UserProfile::Inst();
    // Outside a team the amount is dropped, even if the server sent one.
    rewardMoneyT = user.InTeam() ? IntOf(result, "moneyT") : 0;
    const std::int32_t win = IntOf(result, "#Win");
    // 1 is a win and -1 a loss. Any other number is a draw, and so is a missing "#Win", which
    // reads as 0.
    gameResult = win == -1 ? GameResult::Lose : win == 1 ? GameResult::Win : GameResult::Planish;
    missionID = IntOf(data, "MissionID");
    mapPosId = TextOf(data, "PosID");

    // The local player's slot: the first whose client id is ours, else "1".
    std::string slot = "1";
    if (const engine::Value* idMap = data.Find("idMap"); idMap != nullptr && idMap->AsDict()) {
        // The map runs from slot to client id: with "1" for someone else and "2" for the local
        // client, the slot becomes "2".
        for (const auto& [key, value] : *idMap->AsDict()) {
            if (value.ToString() == RoomPlugin::LocalClientId()) {
                slot = key;
                break;
            }
        }
    }
    std::string actText;
    if (const engine::Value* players = data.Find("Players"); players != nullptr && players->AsDict()) {
        if (const engine::Value* entry = players->AsDict()->Find(slot); entry != nullptr && entry->AsDict()) {
            const engine::ValueDict& player = *entry->AsDict();
            actText = TextOf(player, "act");
            // The player's own mission id goes before the one read from the top level, which
            // remains as the fallback.
            missionID = IntOf(player, "ms", missionID);
            playerCamp = static_cast<Camp>(IntOf(player, "c"));
        }
    }
    // A territory battle the server settled without a fight has no players; its data names the
    // side, which the result reads as the camp: the attackers fly red, the defenders blue.
    if (const engine::Value* battle = data.Find("Battle"); battle != nullptr && battle->AsDict()) {
        // Comes after the players are read, so the side named here replaces a camp taken from an
        // entry. A value that is not a boolean changes nothing.
        if (const engine::Value* attacker = battle->AsDict()->Find("IsAttacker"); attacker && attacker->Is<bool>())
            playerCamp = attacker->Get<bool>() ? Camp::Red : Camp::Blue;
    }
    actMode = NamedOr(actText, ActMode::None);
    // The preview needs the outcome and the act's text, so it has to come after both are read.
    if (gameResult == GameResult::Win)
        PreviewChestUpgrade(actText, modeText);
    if (rewardExp != 0)
        user.SetExp(user.Exp() + rewardExp);
    if (rewardMedal != 0)
        NoteLeagueUpdate(rewardMedal);
    // The raw texts are passed on, and StoreLastBattleInfo resolves them by the same rule as
    // above.
    StoreLastBattleInfo(result, modeText, actText);
}

void FightStatusDataMgr::NoteLeagueUpdate(std::int32_t medals) {
    // The battle's medals count at once; when they move the military rank, or the ladder's nodes
    // to receive, the hangar shows the ranks on its return.
    const auto profile = ProfileMgr::Get<MedalProfile>();
    if (!profile->HasCurrentRecord())
        return;
    // Rank and nodes are read before UpdateMedal, since the comparison needs the state from before
    // the battle.
    const std::int32_t rankBefore = profile->GetMilitaryRank();
    const std::size_t nodesBefore = profile->GetAllCanReceiveItem().size();
    profile->UpdateMedal(medals);
    const std::int32_t rankAfter = profile->GetMilitaryRank();
    // A first medal gives a rank where there was none; that is no change of rank to show.
    const bool rankMoved = rankBefore >= 1 && rankAfter != rankBefore;
    // The stored text holds both ranks: a move from 3 to 4 gives "3/4", and a change in the nodes
    // alone gives "3/3". A fall in rank counts like a rise, because the test is only for a
    // difference.
    if (rankMoved || profile->GetAllCanReceiveItem().size() != nodesBefore)
        SGData::Put(AutoPopPageManager::kLeagueUpdateKey,
                    engine::Value(std::to_string(rankBefore) + "/" + std::to_string(rankAfter)),
                    SGData::DataScope::Game);
}

// Finds what the win means for the chest of a running challenge. The act is tried first, then the
// stage battle, then the limited-time mode, and any other battle returns with nothing set. At most
// one of the two flags is raised, and it tells how to read the three amounts: isChestUpgrade for
// what the win adds, isChestHeld for all that the chest holds.
void FightStatusDataMgr::PreviewChestUpgrade(const std::string& actText, const std::string& modeText) {
    std::string chest;
    std::int32_t level = 0;
    // A run's chest counts its wins, and a run holds the chest's lowest level from its start.
    bool countsWins = true;
    if (const auto act = NamedOr(actText, Zarn::ActMode::None); CommonPayActivityProfile::IsRelativeMode(act)) {
        chest = actText;
        level = ProfileMgr::Get<CommonPayActivityProfile>()->GetActModeRecord(act).SuccessCnt();
    } else if (modeText == "LtGenVictor") {
        chest = modeText;
        countsWins = false;
        const auto victor = ProfileMgr::Get<GM_LtGenVictorProfile>();
        // Stages count from 1 and chest levels from 0: with five stages, stage 1 gives 0 and stage
        // 9 is held at 4. The inner max keeps the upper bound from falling below 0, which
        // std::clamp requires.
        level = std::clamp(victor->Stage() - 1, 0, std::max(victor->MaxStage() - 1, 0));
    } else if (const auto mode = NamedOr(modeText, Zarn::GameMode::Null);
               LimitedTimeActivityProfile::IsRelativeMode(mode)) {
        chest = modeText;
        level = ProfileMgr::Get<LimitedTimeActivityProfile>()->GetRecord(mode).SuccessCnt;
    } else {
        return;
    }
    const std::int32_t chestId = CfgDataCollection::GetTextCfg<BattleActivityEtcRwdCfgData>()->GetActivityBoxId(chest);
    const auto chests = CfgDataCollection::GetTextCfg<ModeChestRewardCfgData>();
    // Below the lowest level the run already holds the lowest chest, as its page shows and its
    // receipt pays: a win that only reaches that level adds nothing to it.
    const std::int32_t lowest = chests->GetMinChestLevel(chestId);
    // With a lowest level of 3, a run at level 1 is below it, so the difference stays empty and
    // the chest of level 3 is shown as held. At level 5 the difference is looked up.
    const bool belowLowest = countsWins && level < lowest;
    const ModeChestCfgContent more =
        belowLowest ? ModeChestCfgContent{} : chests->GetChestUpgradeRewardDiff(chestId, level);
    // The gold decides: a step with less than 1 gold is treated as no upgrade.
    if (more.goldNum < 1) {
        // The win adds nothing (the first, or one at the top), yet the run keeps its chest: the
        // result says what that chest holds rather than that the win brought nothing.
        if (!countsWins)
            return;
        // The level is capped at the table's highest, so a run at level 12 with a top of 10 shows
        // the chest of level 10.
        const ModeChestCfgContent held = chests->GetModeChestTotalReward(
            chestId, belowLowest ? lowest : std::min(level, chests->GetMaxChestLevel(chestId)));
        if (held.goldNum < 1 && held.chipNum < 1 && held.blueprintNum < 1)
            return;
        isChestHeld = true;
        chestIncreaseGold = held.goldNum;
        chestIncreaseChip = held.chipNum;
        chestIncreaseBlueprint = held.blueprintNum;
        return;
    }
    isChestUpgrade = true;
    chestIncreaseGold = more.goldNum;
    chestIncreaseChip = more.chipNum;
    chestIncreaseBlueprint = more.blueprintNum;
}

// Returns how many of the battle's kills count for the team's chest, and books them in the day's
// count as it does so. The mode is taken from the battle context rather than from the analysed
// result. Versus battles and the cup count, except for cup modes 102 and 103.
std::int32_t FightStatusDataMgr::CalcTeamChestContributeScore(std::int32_t killOtherCount) {
    const auto mode = static_cast<std::int32_t>(BattleContext::GameMode());
    if (!GameModeHelper::IsVersusMode(mode) && !GameModeHelper::IsChampionsLeagueMode(mode))
        return 0;
    if (mode == kChampionsLeague2 || mode == kChampionsLeague3 || killOtherCount <= 0)
        return 0;
    // Friendly battles add nothing to the team's chest.
    if (GameRoomMgr::Exist() && GameRoomMgr::Inst()->IsFriendlyBattle)
        return 0;
    const auto bonus = ProfileMgr::Get<TeamPvpBonusProfile>();
    const auto windows = CfgDataCollection::GetTeamPvpBonusCfgData();
    // The player must be able to take part and the bonus must be open at this moment; otherwise
    // the day's count stays untouched.
    if (!bonus->IsPlayerCanParticipate() || !windows->IsOpening())
        return 0;
    // Each member adds at most the daily cap to his team's chest; the server counts the same way.
    const std::int32_t counted = bonus->GetKillsThisDay();
    if (counted >= windows->KillsLimitPerDay())
        return 0;
    // With a cap of 10 and 8 already counted, a battle with 5 kills adds 2. The check above keeps
    // this number positive.
    const std::int32_t added = std::min(windows->KillsLimitPerDay() - counted, killOtherCount);
    bonus->AddKillsThisDay(added);
    return added;
}

// Notes the planes that a rise in level has unlocked, by comparing the planes available at the old
// level with those at the new one. A jump over several levels is covered too: going from 4 to 6
// finds the planes of both 5 and 6.
void FightStatusDataMgr::RecordUnlockPlane(std::int32_t preExp, std::int32_t curExp) {
    if (preExp == 0)
        return; // the first value after login
    const auto exp = CfgDataCollection::GetExpCfgData();
    const auto planes = CfgDataCollection::GetPlaneEtcInfoCfgData();
    if (!exp || !planes)
        return;
    const std::int32_t before = exp->GetLevel(preExp);
    const std::int32_t after = exp->GetLevel(curExp);
    if (after <= before)
        return;
    // The list is cleared only on a rise in level, so an earlier list stays readable until the
    // next rise.
    newUnlockedAndOwnedPlane.clear();
    const auto old = planes->GetCurrentUnlockedAndOwnedPlane(before);
    for (const std::string& code : planes->GetCurrentUnlockedAndOwnedPlane(after))
        if (std::find(old.begin(), old.end(), code) == old.end())
            newUnlockedAndOwnedPlane.push_back(code);
    // The local profile is told only when there is something new, and the list here is kept even
    // when that profile is missing.
    if (!newUnlockedAndOwnedPlane.empty())
        if (const auto local = ProfileMgr::LocalUserProfile())
            local->AddNewUnlockPlane(newUnlockedAndOwnedPlane);
}

void FightStatusDataMgr::StoreLastBattleInfo(const engine::ValueDict& resultInfo, const std::string& strGameMode,
                                             const std::string& strActMode) {
    // An exception is logged and goes no further, so it cannot break the analysis that called
    // this. Marks stored before it remain.
    try {
        LastBattleInfo info;
        info.GameMode = NamedOr(strGameMode, GameMode::Null);
        info.ActMode = NamedOr(strActMode, ActMode::None);
        SGData::Put(LastBattleInfo::kStoreKey, engine::Value(info.ToString()), SGData::DataScope::Game);
        // The number is read again from the result because the marks need the server's own value,
        // which the territory data also stores as it is.
        const std::int32_t win = IntOf(resultInfo, "#Win");
        const auto mode = static_cast<std::int32_t>(info.GameMode);
        constexpr std::int32_t kColSato = 61;
        constexpr std::int32_t kLtGenVictor = 62;
        if (win == 1 && mode == kColSato)
            SGData::Put("Mark_OneShot_WinColSato", engine::Value(true), SGData::DataScope::Game);
        if (win == 1 && mode == kLtGenVictor)
            SGData::Put("Mark_OneShot_WinLtGenVictor", engine::Value(true), SGData::DataScope::Game);
        constexpr std::int32_t kWin = 1;
        constexpr std::int32_t kLoss = -1;
        const bool versus = mode >= static_cast<std::int32_t>(GameMode::PVP_1v1) &&
                            mode <= static_cast<std::int32_t>(GameMode::PVP_4v4);
        const char* winMark = nullptr;
        const char* lossMark = nullptr;
        // In a versus mode the act goes first. The limited-time marks are considered only when the
        // act has no marks of its own, and a battle that fits neither leaves both pointers null
        // and sets no mark.
        if (versus && CommonPayActivityProfile::IsRelativeMode(info.ActMode)) {
            winMark = "Mark_OneShot_WinCommonPayActivity";
            lossMark = "Mark_OneShot_LoseCommonPayActivity";
        } else if (LimitedTimeActivityProfile::IsRelativeMode(info.GameMode)) {
            winMark = "Mark_OneShot_WinLimitedTimeActivity";
            lossMark = "Mark_OneShot_LoseLimitedTimeActivity";
        }
        // A draw marks neither.
        if (winMark != nullptr && (win == kWin || win == kLoss))
            SGData::Put(win == kWin ? winMark : lossMark, engine::Value(true), SGData::DataScope::Game);
        constexpr std::int32_t kTerritory = 51;
        if (mode == kTerritory) {
            const std::int32_t territory = IntOf(resultInfo, "#territory");
            const std::int32_t owner = IntOf(resultInfo, "#owner");
            SGData::Put("Mark_TerritoryMark", engine::Value(territory), SGData::DataScope::Game);
            // The raw number goes in, 1, -1 or 0, not a boolean, so a reader has to compare it
            // with 1 rather than test it for being non-zero.
            SGData::Put("#isWin", engine::Value(win), SGData::DataScope::Game);
            SGData::Put("#playerCamp", engine::Value(IntOf(resultInfo, "#playerCamp")), SGData::DataScope::Game);
            SGData::Put("#bidder", engine::Value(IntOf(resultInfo, "#bidder")), SGData::DataScope::Game);
            SGData::Put("#owner", engine::Value(owner), SGData::DataScope::Game);
            engine::Log::Debug(fmt::format("TerritoryId:{0},Owner:{1}", territory, owner));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("获取上一局游戏信息报错! {}", error.what()));
    }
}

} // namespace Zarn
