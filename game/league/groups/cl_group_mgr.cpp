/*
 * Keeps the client's copy of the champions cup battle records and of the player's own group, and
 * carries the player from a challenge into a battle room. Server pushes enter through one
 * dispatcher, command replies through the coroutines, and both write the same record table and
 * current-group pointers before the update events fire. A match runs in a fixed order: login,
 * create, start, a prepare push that freezes cancelling, then a start push that leaves the group
 * and joins the room. A disconnect empties this state, and a reconnect subscribes again to refill
 * it.
 */
#include "game/league/groups/cl_group_mgr.h"

#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_helper.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/rpc_code.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/group_records.h"
#include "game/realtime/groups/group_result.h"
#include "game/realtime/groups/group_utils.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <string_view>

namespace Zarn {
namespace {

using Realtime::CommandResult;
using Realtime::GroupResult;
using Realtime::RealtimeMgr;

constexpr const char* kNotConnected = "未连接上";
constexpr const char* kAlreadyInGroup = "已在群组中";
constexpr const char* kVersusPage = "PopPage_Versus";
constexpr const char* kQuickOverPage = "PopPage_ChampionsBattleQuickOver";
/// The actor property that carries the plane code.
constexpr const char* kPlaneKey = "149";

bool SameName(const std::string& name, std::string_view expected) {
    return Realtime::SameCommandName(name, expected);
}

void Tip(const char* key) {
    if (ZarnGUI::TipsMgr* tips = ZarnGUI::TipsMgr::Inst())
        tips->Create(key, engine::Color::Clear());
}

std::string RegionName() {
    return GameConfig::Region() == ServerRegion::China ? "China" : "Global";
}

engine::Value DictValue(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

// A missing key gives a null pointer, so callers can test for the key and fetch the dictionary in
// one condition.
std::shared_ptr<engine::ValueDict> DictAt(const engine::ValueDict& map, const char* key) {
    const engine::Value* value = map.Find(key);
    return value != nullptr ? value->AsDict() : nullptr;
}

// A missing key and a value of another type both read as empty text, so a caller that must know
// whether the key was there has to ask Contains first.
std::string TextAt(const engine::ValueDict& map, const char* key) {
    const engine::Value* value = map.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

// The last decimal digit of Stage is the round within the stage: 13 and 23 both count as round
// three, 12 and 31 do not.
bool IsRoundThree(const CLGroup& record) {
    return record.Stage % 10 == 3;
}

bool InSlot(const CLGroup& record, ChampionsLeague_GroupType slot) {
    return record.GroupId == static_cast<std::int32_t>(slot);
}

// With no time manager the clock reads 0, so a record with a positive BattleTime then counts as
// still to come in GetCurrentPrepareGroup.
double ServerNow() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

/// The names of the game modes as the realtime server writes them in a quick finish.
std::optional<GameMode> LeagueModeNamed(const std::string& name) {
    // The match is exact and case-sensitive. A name outside this table yields no mode, and
    // QuickFinish then opens no result page, so a mode the server starts to send needs a row here.
    static const std::pair<const char*, GameMode> kNames[] = {
        {"Tutorial", GameMode::Tutorial},         {"PVP_1v1", GameMode::PVP_1v1},
        {"PVP_2v2", GameMode::PVP_2v2},           {"PVP_4v4", GameMode::PVP_4v4},
        {"Territory", GameMode::Territory},       {"League_Qualifying", GameMode::League_Qualifying},
        {"League_Group", GameMode::League_Group}, {"League_Final", GameMode::League_Final},
    };
    for (const auto& [text, mode] : kNames)
        if (name == text)
            return mode;
    return std::nullopt;
}

// Order and duplicates are kept. An empty vector becomes an empty list, which is not the same
// request as the empty value SubsBattleGroups sends when it has no vector at all.
engine::Value Ints(const std::vector<std::int32_t>& ids) {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::int32_t id : ids)
        list->Add(engine::Value(id));
    return engine::Value(list);
}

} // namespace

// The three handlers bind to this object's address, so whatever is added here must be removed in
// Release with the same method pointers.
void CLGroupMgr::Construct() {
    // Made at the first realtime login, in the login scene; it lives through every scene after.
    engine::Object::DontDestroyOnLoad(this);
    RealtimeMgr::OnCommandReceived.Add({this, &CLGroupMgr::ProcessCmdInMainThread});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &CLGroupMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Add({this, &CLGroupMgr::OnReconnected});
}

// The realtime events are static and do not belong to this object, so a handler left in them would
// be called on a destroyed manager. The reply to the unsubscribe can arrive after this method is
// done, which is why its callback checks Exist() again.
void CLGroupMgr::Release() {
    UnSubs();
    RealtimeMgr::OnCommandReceived.Remove({this, &CLGroupMgr::ProcessCmdInMainThread});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &CLGroupMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Remove({this, &CLGroupMgr::OnReconnected});
    OnGroupListUpdateEvent.Clear();
    OnGroupUpdateEvent.Clear();
    _unfreezeAt = -1.0;
}

// The cancel freeze runs on the main thread's real-time clock, so that its end and "StartGame"
// never race.
void CLGroupMgr::OnFrame() {
    // A negative time means that no freeze is running. PrepareToStart sets the deadline, and
    // StartGame or the unfreeze itself puts it back to -1.
    if (_unfreezeAt >= 0.0 && engine::Time::RealTimeSinceStartup() >= _unfreezeAt)
        UnfreezeCancelable();
}

// The deadline is cleared even when there is no group, because the group may have been dropped
// while the freeze ran.
void CLGroupMgr::UnfreezeCancelable() {
    _unfreezeAt = -1.0;
    if (CurrentGroup)
        CurrentGroup->Cancelable = true;
}

// Records ------------------------------------------------------------------------------------

void CLGroupMgr::Subs() {
    // Without a season table or an active season nothing is requested, and the record table stays
    // as it is.
    const auto table = CfgDataCollection::Get<ChampionsLeagueCfgData>();
    if (!table || !table->CheckActiveSeason())
        return;
    // The result can be ignored here, because SubsBattleGroups has already written a successful
    // reply into the table when the task ends.
    LoginAndSubsGroups(std::nullopt).Then([](const engine::Task<CommandResult>&) {});
}

engine::Task<CommandResult> CLGroupMgr::LoginAndSubsGroups(std::optional<std::vector<std::int32_t>> battleIds) {
    // EnsureLogin returns a value only on failure, so a filled optional is the result to hand back
    // and an empty one means go on.
    if (auto failed = co_await EnsureLogin(false))
        co_return *failed;
    co_return co_await SubsBattleGroups(std::move(battleIds));
}

engine::Task<CommandResult> CLGroupMgr::SubsBattleGroups(std::optional<std::vector<std::int32_t>> battleIds) {
    engine::ValueDict args;
    // No vector sends an empty value for battleIds, while a vector sends its ids as a list, even
    // if it has none.
    args.Set("battleIds", battleIds ? Ints(*battleIds) : engine::Value());
    args.Set("host", UserProfile::Inst().HostNameMd5());
    const CommandResult result = co_await Send("SubscribeGroup_CL", std::move(args));
    // The manager may be gone by the time the reply arrives, so the code after the wait looks it
    // up again through Exist() and Inst() and does not touch its own members. The other commands
    // in this class follow the same rule.
    if (result.Success() && Exist())
        Inst()->UpdateGroups(result.Map());
    co_return result;
}

// The records are cleared only once the server confirms. Offline, or when the server refuses, the
// table and the name cache keep their content.
void CLGroupMgr::UnSubs() {
    if (!RealtimeMgr::Exist() || !RealtimeMgr::Inst()->IsLogin())
        return;
    engine::ValueDict args;
    args.Set("lobby", std::string(LobbyName));
    Send("UnSubscribeGroup_CL", std::move(args)).Then([](const engine::Task<CommandResult>& done) {
        if (!done.Result().Success() || !Exist())
            return;
        CLGroupMgr& manager = *Inst();
        manager.Records().Clear();
        manager.ClearUserNameAndAvatarCache();
        manager.GroupListUpdate();
    });
}

// Three cases: a reply without "groups" changes nothing, a "groups" value that is no list only
// fires the list event, and a list replaces the whole table.
void CLGroupMgr::UpdateGroups(const engine::ValueDict& reply) {
    const engine::Value* groups = reply.Find("groups");
    if (groups == nullptr)
        return;
    const auto list = groups->AsList();
    if (!list) {
        GroupListUpdate();
        return;
    }
    Records().Clear();
    ClearUserNameAndAvatarCache();
    // The id is copied before the reset, because the old record object is about to be let go. With
    // "a" as the current record, a reply holding a and b moves the pointer to the new a, and a
    // reply holding only b leaves it null.
    const std::string current = CurrentCLGroup ? CurrentCLGroup->Id : std::string();
    CurrentCLGroup.reset();
    for (const engine::Value& entry : *list) {
        // An entry that cannot be read as a record is skipped, and the rest of the list still
        // loads.
        const auto record = CLGroup::FromDictionary(entry.AsDict());
        if (!record)
            continue;
        Store(record);
        if (!current.empty() && record->Id == current)
            CurrentCLGroup = record;
    }
    GroupListUpdate();
}

// The event depends on the flag that ApplyReply sets and not on the returned record, so listeners
// can be told of a change that leaves no record behind.
void CLGroupMgr::UpdateGroup(const engine::ValueDict& reply) {
    bool present = false;
    if (const auto record = Records().ApplyReply(reply, present))
        AddUserNameAndAvatar2Cache(*record);
    if (present)
        GroupListUpdate();
}

// Applies a partial push keyed by record id, where records that are not named stay untouched,
// unlike in UpdateGroups.
void CLGroupMgr::PatchGroups(const engine::ValueDict& push) {
    if (const auto groups = DictAt(push, "groups")) {
        // The id is taken once before the loop, since the loop may replace or null the pointer. If
        // the current id is "a", a patch that yields a record points to that record, an empty
        // value for a known a nulls the pointer, and an empty value for an unknown a leaves it
        // alone.
        const std::string current = CurrentCLGroup ? CurrentCLGroup->Id : std::string();
        for (const auto& entry : *groups) {
            bool known = false;
            const auto record = Records().Patch(entry.key, entry.value, known);
            if (record)
                AddUserNameAndAvatar2Cache(*record);
            // The current record follows the table's record of its id, or goes with it.
            if (entry.key == current && (record || (known && entry.value.IsNone())))
                CurrentCLGroup = record;
        }
    }
    // Fired once after the loop, so that listeners see the whole push applied and not a
    // half-patched table.
    GroupUpdate();
}

// Returns a short-lived view over the map and its order list. Changes made through the temporary
// land in both members, which keeps the two in step, so edit records through this view and not
// through the map alone.
Realtime::GroupRecords<CLGroup> CLGroupMgr::Records() {
    return {CLGroups, CLGroupOrder};
}

void CLGroupMgr::Store(std::shared_ptr<CLGroup> record) {
    if (!record)
        return;
    // The cache has to be filled first, because the next line moves the pointer away and leaves it
    // null.
    AddUserNameAndAvatar2Cache(*record);
    Records().Store(std::move(record));
}

void CLGroupMgr::Drop(const std::string& recordId) {
    Records().Drop(recordId);
}

// Routes a push by its "cmd" text. A message with no such text is dropped, and a name that matches
// no branch has no effect.
void CLGroupMgr::ProcessCmdInMainThread(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    const std::string& name = cmd->Get<std::string>();
    if (SameName(name, "UpdateGroups_CL")) {
        PatchGroups(map);
    } else if (SameName(name, "UpdateMatchGroup_CL")) {
        // The key's presence is what counts: a push with no "group" is ignored, while one whose
        // "group" holds no dictionary goes on to UpdateMatchGroup and ends the current match
        // group.
        if (map.Contains("group")) {
            UpdateMatchGroup(map);
            GroupUpdate();
        }
    } else if (SameName(name, "PrepareToStartGameMatchGroup_CL")) {
        PrepareToStart(map);
    } else if (SameName(name, "StartGame")) {
        StartGame(map);
    } else if (SameName(name, "QuickFinish_CL")) {
        QuickFinish(map);
    } else if (SameName(name, "OnChampionsRewardCanReceive")) {
        if (map.Contains("seasonRank"))
            RewardCanReceive(map);
    } else if (SameName(name, "SubsGroupBattleAgain_CL")) {
        // The push carries no records itself, so the whole set is requested again and comes in
        // through UpdateGroups.
        SubsBattleGroups(std::nullopt).Then([](const engine::Task<CommandResult>&) {});
    } else if (SameName(name, "ClearAllGroupBattle_CL")) {
        Records().Clear();
        GroupUpdate();
    } else if (SameName(name, "SyncChampionsLeagueCfgData")) {
        SyncCfgData(map);
    }
}

// The switch must be on and both keys present before the table is touched, which also makes the
// later unchecked use of the found content pointer valid.
void CLGroupMgr::SyncCfgData(const engine::ValueDict& push) {
    if (!EnableSyncChampionsLeagueCfgData || !push.Contains("host") || !push.Contains("content"))
        return;
    // The push names the host it is meant for by hash, and one for another host must not replace
    // this client's season table.
    if (TextAt(push, "host") != UserProfile::Inst().HostNameMd5())
        return;
    const engine::Value* content = push.Find("content");
    if (!content->Is<std::string>()) {
        engine::Log::Warning("champions cup: a season table that is no text was pushed; the old one stays");
        return;
    }
    // The table keeps its seasons unless the whole new text reads (ChampionsLeagueCfgData::Load).
    CfgDataCollection::Get<ChampionsLeagueCfgData>()->LoadConfig(content->Get<std::string>());
}

// The rank and the receive state are saved before the page conditions are checked, so the profile
// is up to date even when no page opens.
void CLGroupMgr::RewardCanReceive(const engine::ValueDict& push) {
    const auto profile = ProfileMgr::Get<ChampionsLeagueProfile>();
    // At relies on the dispatcher having checked for the key. A rank that does not read as a
    // number becomes 0, is stored as 0 and shows no page, since the page needs a rank of at least
    // 1.
    const std::int32_t rank = push.At("seasonRank").TryToInt32().value_or(0);
    profile->SetSeasonRank(rank);
    profile->SetReceiveState(1);
    const auto season = CfgDataCollection::Get<ChampionsLeagueCfgData>()->CheckActiveSeason();
    // The reward page needs an active season and the Level2 scene, and it does not open over a
    // quick-finish result page that is still showing.
    if (!season || ZarnGUI::PageMgr::IsPageActive(kQuickOverPage) || !Level2::Exist())
        return;
    if (ProfileMgr::LocalUserProfile()->GetChampionsRwdCanReceivePopPageShow(season->SeasonId) || rank < 1)
        return;
    const auto param = ZarnGUI::PageParam::Hash("seasonRank", rank, "isReceive", true);
    ZarnGUI::PageMgr::ShowPopPage("PopPage_ChampionsRewardShow", param.get());
}

// Fires no event itself, so a caller that needs listeners to know must raise one afterwards, as
// OnDisconnected does.
void CLGroupMgr::Clear() {
    Records().Clear();
    ClearUserNameAndAvatarCache();
    CurrentGroup.reset();
    CurrentCLGroup.reset();
}

void CLGroupMgr::OnDisconnected() {
    // The state is emptied before the event, so that listeners which read the manager find no
    // groups from the lost connection.
    Clear();
    OnDisconnectEvent.Invoke();
}

// OnDisconnected has emptied the table, so the records are fetched anew. In the Level2 scene the
// server is also asked whether the player still has a battle room to return to.
void CLGroupMgr::OnReconnected() {
    SubsBattleGroups(std::nullopt).Then([](const engine::Task<CommandResult>&) {});
    if (Level2::Exist())
        CheckGroup().Then([](const engine::Task<bool>&) {});
}

// Players --------------------------------------------------------------------------------------

void CLGroupMgr::ClearUserNameAndAvatarCache() {
    // The three maps are keyed by player id and filled from the same records, so they are emptied
    // together.
    _userAvatars.clear();
    _userNames.clear();
    _userTeamIds.clear();
}

// The last record stored for a player wins. If player 7 stands in two records and the later one
// has no name, GetPlayerName(7) gives empty text, the same answer as for a player who is not
// cached.
void CLGroupMgr::AddUserNameAndAvatar2Cache(const CLGroup& record) {
    _userAvatars[record.Attacker] = record.AttackerAvatar.value_or("");
    _userNames[record.Attacker] = record.AttackerName.value_or("");
    _userAvatars[record.Defender] = record.DefenderAvatar.value_or("");
    _userNames[record.Defender] = record.DefenderName.value_or("");
    _userTeamIds[record.Defender] = record.DefenderTeamId;
    _userTeamIds[record.Attacker] = record.AttackerTeamId;
}

std::string CLGroupMgr::GetPlayerName(std::int32_t playerId) const {
    const auto found = _userNames.find(playerId);
    return found != _userNames.end() ? found->second : std::string();
}

std::string CLGroupMgr::GetPlayerAvatar(std::int32_t playerId) const {
    const auto found = _userAvatars.find(playerId);
    return found != _userAvatars.end() ? found->second : std::string();
}

// 0 stands for a player who is not cached.
std::int32_t CLGroupMgr::GetPlayerTeamId(std::int32_t playerId) const {
    const auto found = _userTeamIds.find(playerId);
    return found != _userTeamIds.end() ? found->second : 0;
}

// Bracket queries ------------------------------------------------------------------------------

template <typename Pred>
std::vector<std::shared_ptr<CLGroup>> CLGroupMgr::Where(Pred pred) const {
    // The cast is needed because Records() is not const, as its view can also write. The returned
    // pointers share the records with the table, so changing a record through one of them changes
    // the table's record too.
    return const_cast<CLGroupMgr*>(this)->Records().Where(pred);
}

// Finds a match that is waiting or undecided, that CanJoin(0) accepts and whose battle time is
// still ahead. The time is read once, so that the records are judged against the same moment.
std::shared_ptr<CLGroup> CLGroupMgr::GetCurrentPrepareGroup() const {
    const double now = ServerNow();
    const auto found = Where([now](const CLGroup& r) {
        const auto state = static_cast<ChampionsLeague_GroupState>(r.GroupState);
        return (state == ChampionsLeague_GroupState::Waiting || state == ChampionsLeague_GroupState::Indeterminacy) &&
               r.CanJoin(0) && now < static_cast<double>(r.BattleTime);
    });
    return found.empty() ? nullptr : found.front();
}

// -1 means no match. Callers must test for that value and not for 0, because 0 passes the GroupId
// test and can be a real answer.
std::int32_t CLGroupMgr::GetMeGroupCompetitionGroupId() const {
    const auto found = Where([](const CLGroup& r) { return r.CanJoin(0) && r.GroupId <= 3; });
    return found.empty() ? -1 : found.front()->GroupId;
}

std::shared_ptr<CLGroup> CLGroupMgr::GetCLGroupByBattleId(std::int32_t battleId) const {
    const auto found = Where([battleId](const CLGroup& r) { return r.BattleId == battleId; });
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<CLGroup> CLGroupMgr::GetChampionshipsGroup() const {
    // A finals slot can hold records of several rounds, and only the one whose Stage ends in 3
    // stands for the slot here.
    const auto found = Where([](const CLGroup& r) {
        return IsRoundThree(r) && InSlot(r, ChampionsLeague_GroupType::FinalsCompetition_Championships);
    });
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<CLGroup> CLGroupMgr::GetThirdWinnerChampionshipsGroup() const {
    const auto found = Where([](const CLGroup& r) {
        return IsRoundThree(r) && InSlot(r, ChampionsLeague_GroupType::FinalsCompetition_ThirdMatch);
    });
    return found.empty() ? nullptr : found.front();
}

std::vector<std::int32_t> CLGroupMgr::GetRankIn32Players() const {
    std::vector<std::int32_t> players;
    // Ids of 0 or less are left out, and a player is listed once, in order of first appearance.
    // Records of 5 against 8 and then 8 against 0 give the list 5, 8.
    const auto add = [&](std::int32_t id) {
        if (id > 0 && std::find(players.begin(), players.end(), id) == players.end())
            players.push_back(id);
    };
    for (const auto& r : Where([](const CLGroup& r) {
             return IsRoundThree(r) && r.StageType == ChampionsLeague_StageType::GroupCompetition824;
         })) {
        add(r->Attacker);
        add(r->Defender);
    }
    return players;
}

// Takes the winners of the same round-three matches whose two sides GetRankIn32Players lists, but
// only from finished ones. While matches are still open, the list is therefore shorter than the
// full set.
std::vector<std::int32_t> CLGroupMgr::GetRankIn16Players() const {
    std::vector<std::int32_t> players;
    for (const auto& r : Where([](const CLGroup& r) {
             return IsRoundThree(r) && r.IsBattleFinished &&
                    r.StageType == ChampionsLeague_StageType::GroupCompetition824;
         }))
        if (std::find(players.begin(), players.end(), r->Winner) == players.end())
            players.push_back(r->Winner);
    return players;
}

std::vector<std::shared_ptr<CLGroup>> CLGroupMgr::GetRankIn8Groups() const {
    return Where([](const CLGroup& r) {
        return IsRoundThree(r) && r.StageType == ChampionsLeague_StageType::GroupCompetition422;
    });
}

// Returns records and not player ids. It differs from GetRankIn8Groups in leaving out matches that
// are not finished.
std::vector<std::shared_ptr<CLGroup>> CLGroupMgr::GetRankIn8Players() const {
    return Where([](const CLGroup& r) {
        return IsRoundThree(r) && r.IsBattleFinished && r.StageType == ChampionsLeague_StageType::GroupCompetition422;
    });
}

// The finals rounds are told apart by the slot in GroupId, where the group stage queries above go
// by StageType.
std::vector<std::shared_ptr<CLGroup>> CLGroupMgr::GetFinalsRankIn8Groups() const {
    return Where([](const CLGroup& r) {
        return IsRoundThree(r) && InSlot(r, ChampionsLeague_GroupType::FinalsCompetition_824);
    });
}

std::vector<std::shared_ptr<CLGroup>> CLGroupMgr::GetFinalsRankIn4Groups() const {
    return Where([](const CLGroup& r) {
        return IsRoundThree(r) && InSlot(r, ChampionsLeague_GroupType::FinalsCompetition_422);
    });
}

std::vector<std::shared_ptr<CLGroup>> CLGroupMgr::GetGroupCompetitionRankIn8Players(ChampionsLeague_StageType stageType,
                                                                                    std::int32_t groupIndex,
                                                                                    std::int32_t round) const {
    // A groupIndex of -1 accepts all groups. With round 2, a Stage of 12 or 22 passes and 13 does
    // not. Capturing by reference is fine because Where has finished its search before it returns.
    return Where([&](const CLGroup& r) {
        return r.StageType == stageType && r.Stage % 10 == round && (groupIndex == -1 || r.GroupId == groupIndex);
    });
}

// Group commands -------------------------------------------------------------------------------

engine::Task<CommandResult> CLGroupMgr::CreateGroup(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                                    engine::ValueDict actorProperty,
                                                    std::optional<engine::ValueDict> extra) {
    // Refused on the client with code -1 and without a request. A leftover group or record
    // therefore blocks new groups until AfterLeave, Clear or a push removes it.
    if (CurrentGroup || CurrentCLGroup)
        co_return CommandResult(-1, kAlreadyInGroup);
    // The caller's extra entries go in first, so the fixed entries below win when a key occurs in
    // both.
    engine::ValueDict args = extra ? std::move(*extra) : engine::ValueDict();
    args.Set("gid", groupId);
    args.Set("lobby", std::string(LobbyName));
    args.Set("host", UserProfile::Inst().HostNameMd5());
    args.Set("gameMode", gameMode);
    args.Set("actMode", actMode);
    args.Set("region", RegionName());
    args.Set("gameVersion", GameConfig::Version());
    args.Set("actorProperty", DictValue(std::move(actorProperty)));
    const engine::Value* createOnly = args.Find("createOnly");
    // Only an explicit false selects join-or-create. A missing createOnly, a true one, or one that
    // is not a boolean selects plain creation.
    const bool joinOrCreate = createOnly != nullptr && createOnly->Is<bool>() && !createOnly->Get<bool>();
    const CommandResult result =
        co_await Send(joinOrCreate ? "JoinOrCreateGroup_CL" : "CreateGroup_CL", std::move(args));
    if (result.Success() && Exist()) {
        // An exception while the reply is read or the update is announced is logged here, and the
        // caller still receives the server's successful result.
        try {
            CLGroupMgr& manager = *Inst();
            manager.CurrentGroup = Realtime::Group::FromDictionary(DictAt(result.Map(), "group"));
            // MatchedGroup is the copy kept from the previous StartGame and no longer fits once a
            // new group exists.
            manager.MatchedGroup.reset();
            manager.GroupUpdate();
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "CreateGroup_CL");
        }
    }
    co_return result;
}

engine::Task<CommandResult> CLGroupMgr::LoginAndCreateGroup(std::string groupId, std::int32_t gameMode,
                                                            std::int32_t actMode, engine::ValueDict actorProperty,
                                                            std::optional<engine::ValueDict> extra) {
    // Creating a match group asks for the full login, where subscribing and joining pass false for
    // the bare one.
    if (auto failed = co_await EnsureLogin(true))
        co_return *failed;
    co_return co_await CreateGroup(std::move(groupId), gameMode, actMode, std::move(actorProperty), std::move(extra));
}

// Chains login, creation and match start, and stops at the first failure. If only the start fails,
// the new group is left again, and the caller gets the start's error, not the outcome of leaving.
engine::Task<CommandResult> CLGroupMgr::LoginAndCreateGroupAndStart(std::string groupId, std::int32_t gameMode,
                                                                    std::int32_t actMode,
                                                                    engine::ValueDict actorProperty,
                                                                    std::optional<engine::ValueDict> extra) {
    const CommandResult created =
        co_await LoginAndCreateGroup(std::move(groupId), gameMode, actMode, std::move(actorProperty), std::move(extra));
    if (!created.Success())
        co_return created;
    const CommandResult started = co_await StartMatch();
    // A group that cannot match would refuse every later challenge as one made from inside it.
    if (!started.Success() && Exist())
        co_await Inst()->LeaveGroup(false);
    co_return started;
}

// A failed result changes nothing and fires nothing. A successful one fires the update event even
// when it brings no group or there is no current group to refresh.
void CLGroupMgr::RefreshMatchGroup(const CommandResult& result) {
    if (!result.Success())
        return;
    if (const auto group = DictAt(result.Map(), "group"); group && CurrentGroup)
        CurrentGroup->UpdateFrom(group);
    GroupUpdate();
}

engine::Task<CommandResult> CLGroupMgr::StartMatch() {
    const CommandResult result = co_await Send("StartMatch_CL", std::nullopt);
    if (Exist())
        Inst()->RefreshMatchGroup(result);
    co_return result;
}

void CLGroupMgr::CancelMatch() {
    // Cancelable is false during the freeze that PrepareToStart begins, and MatchSuccess is set by
    // StartGame, so no cancel request goes out once the match is being handed over to a room.
    if (!CurrentGroup || !CurrentGroup->Cancelable || CurrentGroup->MatchSuccess)
        return;
    Send("cancelMatch", std::nullopt).Then([](const engine::Task<CommandResult>& done) {
        const CommandResult& result = done.Result();
        // The group is checked again, because a disconnect or a push may have removed it while the
        // request was under way.
        if (!result.Success() || !Exist() || !Inst()->CurrentGroup)
            return;
        if (const auto group = DictAt(result.Map(), "group"))
            Inst()->CurrentGroup->UpdateFrom(group);
    });
}

// Merges the reply into the record table but does not select the record.
// JoinChampionsLeagueBattleGroup sets CurrentCLGroup afterwards.
engine::Task<CommandResult> CLGroupMgr::JoinGroup(std::string recordId, engine::ValueDict actorProperty) {
    engine::ValueDict args;
    args.Set("gid", recordId);
    args.Set("actorProperty", DictValue(std::move(actorProperty)));
    const CommandResult result = co_await Send("JoinGroup_CL", std::move(args));
    if (result.Success() && Exist())
        Inst()->UpdateGroup(result.Map());
    co_return result;
}

engine::Task<CommandResult> CLGroupMgr::LoginAndJoinGroup(std::string recordId, engine::ValueDict actorProperty) {
    if (auto failed = co_await EnsureLogin(false))
        co_return *failed;
    co_return co_await JoinGroup(std::move(recordId), std::move(actorProperty));
}

// A reply with a group means that the group lives on and is refreshed. A reply without one, or the
// error "GroupNotExist", means it is gone: both pointers are dropped and the leave event fires.
// Other errors keep the state, since the player may still be in the group.
void CLGroupMgr::AfterLeave(const CommandResult& result) {
    // Compares two optionals, so a result that carries no message is simply unequal and counts as
    // an ordinary failure.
    const bool gone = !result.Success() && result.ErrorMsg() == std::optional<std::string>("GroupNotExist");
    if (!result.Success() && !gone)
        return;
    if (const auto group = result.Success() ? DictAt(result.Map(), "group") : nullptr) {
        const engine::Value* mode = group->Find("gameMode");
        // The mode tells which pointer the returned group belongs to: the qualifying mode goes to
        // the match group, other modes go to the battle record.
        if (mode != nullptr && mode->TryToInt32() == kQualifyingMode) {
            if (CurrentGroup)
                CurrentGroup->UpdateFrom(group);
            else
                CurrentGroup = Realtime::Group::FromDictionary(group);
        } else if (CurrentCLGroup) {
            // Updated in place, so other holders of the same shared record see the change as well.
            CurrentCLGroup->UpdateFrom(group);
        } else {
            CurrentCLGroup = CLGroup::FromDictionary(group);
        }
        GroupUpdate();
        return;
    }
    CurrentGroup.reset();
    CurrentCLGroup.reset();
    OnLeaveGroupEvent.Invoke();
}

// forBattle is true when PrepareStartGame leaves in order to enter the room and false when a
// failed match start is given up. AfterLeave also gets failed results, because one of them counts
// as having left.
engine::Task<CommandResult> CLGroupMgr::LeaveGroup(bool forBattle) {
    engine::ValueDict args;
    args.Set("forBattle", forBattle);
    const CommandResult result = co_await Send("LeaveGroup_CL", std::move(args));
    if (Exist())
        Inst()->AfterLeave(result);
    co_return result;
}

engine::Task<CommandResult> CLGroupMgr::UpdateActorProperty(engine::ValueDict actorProperty) {
    engine::ValueDict args;
    args.Set("actorProperty", DictValue(std::move(actorProperty)));
    const CommandResult result = co_await Send("updateActorProperty_CL", std::move(args));
    if (Exist())
        Inst()->RefreshMatchGroup(result);
    co_return result;
}

engine::Task<CommandResult> CLGroupMgr::UpdateGroupProperty(engine::ValueDict groupProperty) {
    engine::ValueDict args;
    args.Set("groupProperty", DictValue(std::move(groupProperty)));
    const CommandResult result = co_await Send("updateGroupProperty", std::move(args));
    if (Exist())
        Inst()->RefreshMatchGroup(result);
    co_return result;
}

engine::Task<CommandResult> CLGroupMgr::ChangePlane(std::string planeCode) {
    // The dictionary is moved into the coroutine's by-value parameter, so the returned task does
    // not depend on this local after the function ends.
    engine::ValueDict property;
    property.Set(kPlaneKey, planeCode);
    return UpdateActorProperty(std::move(property));
}

// Sent without waiting for a reply. When there is no login the call does nothing, and the caller
// is not told.
void CLGroupMgr::ReayToStart(const std::string& groupId) {
    if (!RealtimeMgr::Exist() || !RealtimeMgr::Inst()->IsLogin())
        return;
    engine::ValueDict args;
    args.Set("gid", groupId);
    RealtimeMgr::Inst()->Connection().RunCommand("ReadyToStart_CL", std::move(args));
}

// The road into the battle ---------------------------------------------------------------------

engine::Task<CommandResult> CLGroupMgr::GroupAutoMatch(std::int32_t gameMode, std::optional<std::string> plane,
                                                       std::optional<std::string> cannon,
                                                       std::optional<std::string> missile) {
    const auto planes = ProfileMgr::Get<PlaneProfile>();
    const auto weapons = ProfileMgr::Get<WeaponProfile>();
    // A plane or weapon the caller leaves out comes from the player's current equipment, and from
    // empty text if that profile is not there.
    engine::ValueDict actor =
        Realtime::GroupUtils::GetPlayerProperties(0, plane.value_or(planes ? planes->CurrentPlane() : ""),
                                                  cannon.value_or(weapons ? weapons->ActiveCannon() : ""),
                                                  missile.value_or(weapons ? weapons->ActiveMissile() : ""), 0);
    engine::ValueDict extra;
    extra.Set("region", RegionName());
    // Input stays off across the login, create and start requests, so that a second tap cannot
    // begin another group meanwhile. It is turned on again before the result is examined, for
    // failure as well as success.
    ZarnGUI::PageHepler::SetInputEnabled(false);
    const CommandResult result = co_await InstAC()->LoginAndCreateGroupAndStart(
        Realtime::GroupMgr::NewGroupId(), gameMode, 0, std::move(actor), std::move(extra));
    ZarnGUI::PageHepler::SetInputEnabled(true);
    co_return result;
}

void CLGroupMgr::Challenge(std::int32_t gameMode, std::string plane) {
    // The plane is chosen in steps: the caller's, then the one saved for this mode. If both are
    // empty, none is passed, and GroupAutoMatch falls back to the current plane.
    if (plane.empty())
        plane = ProfileMgr::LocalUserProfile()->GetChoosePlane_ChampionsLeague(gameMode, true);
    GroupAutoMatch(gameMode, plane.empty() ? std::nullopt : std::optional(plane), std::nullopt, std::nullopt)
        .Then([](const engine::Task<CommandResult>& done) {
            const CommandResult& result = done.Result();
            if (result.Success()) {
                const auto param =
                    ZarnGUI::PageParam::Hash("AutoStart", true, "ChampionsLeagueGroupType", MatchGroupType);
                ZarnGUI::PageMgr::ShowBasePage(kVersusPage, param.get());
                return;
            }
            const std::int32_t code = result.Code();
            // These three refusals get their own text built from the code. Other failures, the
            // already-in-group refusal included, share the general connection dialog.
            if (code == LeagueCode::WrongStage || code == LeagueCode::OutsideWindow || code == LeagueCode::DailyLimit) {
                ZarnGUI::DialogPage::Show("Tip", LocalizeUtils::GetRequestResult(code, result.ErrorMsg().value_or("")),
                                          "", "Ok");
                return;
            }
            ZarnGUI::DialogPage::Show("ConnectFailed", "ConnectFailedMsg", "", "Ok");
        });
}

void CLGroupMgr::JoinChampionsLeagueBattleGroup(std::string recordId, std::int32_t gameMode) {
    std::string plane = ProfileMgr::LocalUserProfile()->GetChoosePlane_ChampionsLeague(gameMode, true);
    if (plane.empty())
        if (const auto planes = ProfileMgr::Get<PlaneProfile>())
            plane = planes->CurrentPlane();
    const auto weapons = ProfileMgr::Get<WeaponProfile>();
    engine::ValueDict actor = Realtime::GroupUtils::GetPlayerProperties(
        0, plane, weapons ? weapons->ActiveCannon() : "", weapons ? weapons->ActiveMissile() : "", 0);
    // Checked before the request, so a player who does not pass sends no join to the server.
    if (!ZarnGUI::PageHepler::CheckReputation())
        return;
    InstAC()->LoginAndJoinGroup(recordId, std::move(actor)).Then([recordId](const engine::Task<CommandResult>& done) {
        const CommandResult& result = done.Result();
        if (!result.Success()) {
            if (result.Code() == static_cast<std::int32_t>(GroupResult::GroupNotExist))
                Tip("JoinRoomFailedTip2");
            else if (result.Code() == static_cast<std::int32_t>(GroupResult::GroupIsFull))
                Tip("JoinRoomFailedTip1");
            return;
        }
        if (!Exist())
            return;
        CLGroupMgr& manager = *Inst();
        // JoinGroup has already merged the reply into the table, so the lookup finds the fresh
        // record. If the id is not there, CurrentCLGroup keeps its earlier value.
        if (const auto found = manager.CLGroups.find(recordId); found != manager.CLGroups.end())
            manager.CurrentCLGroup = found->second;
        // BattleGroupType tells the versus page that it shows a battle record, where Challenge
        // passes MatchGroupType for a match group.
        const auto param = ZarnGUI::PageParam::Hash("AutoStart", true, "ChampionsLeagueGroupType", BattleGroupType);
        ZarnGUI::PageMgr::ShowBasePage(kVersusPage, param.get());
    });
}

void CLGroupMgr::UpdateMatchGroup(const engine::ValueDict& push) {
    if (const auto group = DictAt(push, "group")) {
        if (CurrentGroup)
            CurrentGroup->UpdateFrom(group);
        else
            CurrentGroup = Realtime::Group::FromDictionary(group);
    } else {
        // The dispatcher has made sure that the key exists, so reaching this point means the
        // server sent it without a dictionary.
        CurrentGroup.reset();
    }
}

void CLGroupMgr::PrepareToStart(const engine::ValueDict& push) {
    if (!CurrentGroup) {
        engine::Log::Error("匹配成功准备开始游戏了,但是当前群组为空");
        return;
    }
    if (!push.Contains("gid"))
        return;
    // Cancelling is blocked before the ready answer is sent, so the player cannot cancel a match
    // that this client has just confirmed.
    CurrentGroup->Cancelable = false;
    ReayToStart(TextAt(push, "gid"));
    // A freeze already running is not extended by a second prepare push.
    if (_unfreezeAt < 0.0)
        _unfreezeAt = engine::Time::RealTimeSinceStartup() + kCancelFreezeSeconds;
}

void CLGroupMgr::StartGame(const engine::ValueDict& push) {
    // Ends the freeze first. Otherwise OnFrame could make the group cancelable again after its
    // match has begun.
    _unfreezeAt = -1.0;
    if (!CurrentGroup && !CurrentCLGroup)
        return;
    if (CurrentGroup) {
        CurrentGroup->MatchSuccess = true;
        // A copy is kept because leaving for the battle, further down this path, can reset
        // CurrentGroup while the match data is still wanted.
        MatchedGroup = std::make_unique<Realtime::Group>(*CurrentGroup);
    }
    engine::Log::Info("StartGame_CL " + engine::Json::Write(DictValue(push)));
    if (!push.Contains("server") || !push.Contains("roomId") || !push.Contains("data"))
        return;
    // Both fields are optional: expireAt falls back to 0 if it is missing or no integer, and
    // encrypt is on only for a real boolean true.
    const engine::Value* expire = push.Find("expireAt");
    const engine::Value* encrypt = push.Find("encrypt");
    PrepareStartGame(TextAt(push, "server"), TextAt(push, "roomId"), TextAt(push, "data"),
                     expire != nullptr && expire->IsInteger() ? expire->ToInt64() : 0,
                     encrypt != nullptr && encrypt->Is<bool>() && encrypt->Get<bool>(), false);
}

// The steps are ordered: reset the old room state, leave the group and save the new room, hold
// back the battlefield, then join. Resetting later could undo what the new join has set up.
void CLGroupMgr::PrepareStartGame(const std::string& server, const std::string& roomName, const std::string& roomData,
                                  std::int64_t expireAt, bool encrypt, bool needLogout) {
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->Reset();
    if (CurrentGroup || CurrentCLGroup) {
        // Not awaited, so the room join does not depend on the server's answer. AfterLeave handles
        // that answer whenever it comes.
        LeaveGroup(true).Then([](const engine::Task<CommandResult>&) {});
        RoomHelper::SaveLastRoom(server, roomName, expireAt);
    }
    // Set before the join starts, so that a quick join cannot load the battlefield while the
    // versus page is still up.
    if (ZarnGUI::PageMgr::IsPageActive(kVersusPage) && GameRoomMgr::Exist())
        GameRoomMgr::Inst()->SetCanLoadBattlefield(false);
    RoomHelper::JoinOrCreateRoom(server, roomName, roomData, encrypt)
        .Then([needLogout](const engine::Task<bool>& joined) {
            if (!joined.Result())
                ZarnGUI::PageHepler::ShowRoomDisconnectPage(needLogout);
        });
}

// Shows the result of a battle that the server ended by quick finish. The versus page is closed
// before the data is checked, so the player does not stay on it even if the data turns out to be
// unusable.
void CLGroupMgr::QuickFinish(const engine::ValueDict& push) {
    if (!Level2::Exist())
        return;
    if (ZarnGUI::PageMgr::IsPageActive(kVersusPage))
        ZarnGUI::PageMgr::ReturnPage();
    const auto data = DictAt(push, "data");
    if (!data || !data->Contains("Battle"))
        return;
    const auto mode = LeagueModeNamed(TextAt(*data, "GameMode"));
    if (!mode)
        return;
    // A missing or unreadable battle id becomes 0, and the result page still opens.
    const engine::Value* battle = data->Find("ChampionsLeagueBattleId");
    const std::int32_t battleId = battle != nullptr ? battle->TryToInt32().value_or(0) : 0;
    const auto param =
        ZarnGUI::PageParam::Hash("gameMode", static_cast<std::int32_t>(*mode), "championsLeagueBattleId", battleId);
    ZarnGUI::PageMgr::ShowPopPage(kQuickOverPage, param.get());
}

// Tries to bring the player back into a running battle. True means that a room was found but
// neither attempt got in, and the disconnect page is showing. False covers both a successful
// return and having no room to return to.
engine::Task<bool> CLGroupMgr::CheckGroup() {
    const CommandResult result = co_await Send("GetCLBGroup", std::nullopt);
    if (!result.Success() || !result.ContainsKey("group"))
        co_return false;
    const auto record = CLGroup::FromDictionary(result.Item("group").AsDict());
    if (!record || !record->RoomId())
        co_return false;
    RoomHelper::SetCurrentScene();
    const std::string address = record->RoomAddress().value_or(std::string());
    if (co_await RoomClient::ConnectToRoomAndRejoinRoomAsync(address, RoomHelper::Port, *record->RoomId(), false))
        co_return false;
    // The second attempt, made only after the rejoin has failed. It also passes the room data,
    // which the rejoin does not need.
    if (co_await RoomHelper::JoinOrCreateRoom(address, *record->RoomId(), record->RoomData().value_or(std::string()),
                                              true))
        co_return false;
    ZarnGUI::PageHepler::ShowRoomDisconnectPage(true);
    co_return true;
}

// True takes a current match group, an active season and a moment outside the battle window. False
// therefore does not prove that the window is open, as it is also the answer without a group or a
// season.
bool CLGroupMgr::CheckInChampionsLeagueFinalizationAndOutOfBattleTime() const {
    if (!CurrentGroup)
        return false;
    const auto season = CfgDataCollection::Get<ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (!season)
        return false;
    std::int32_t leftTime = 0;
    const auto profile = ProfileMgr::Get<ChampionsLeagueProfile>();
    return !season->IsInFinalizationBattleTime(leftTime, profile->TodayJoinedBattleIndex());
}

// The common way out for commands that wait for a reply. A missing realtime manager and a call
// that yields no result both become NotConnected, so callers need to check only Success().
engine::Task<CommandResult> CLGroupMgr::Send(std::string cmd, std::optional<engine::ValueDict> args) {
    if (!RealtimeMgr::Exist())
        co_return CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
    const Realtime::Realtime::Result result =
        co_await RealtimeMgr::Inst()->Connection().RunCommandAsync(cmd, std::move(args));
    co_return result ? *result : CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
}

// The record subscription and the join take the bare channel login; creating a match group the
// realtime manager's whole login with its after-login steps.
engine::Task<std::optional<CommandResult>> CLGroupMgr::EnsureLogin(bool full) {
    // An empty optional means logged in, and a value is the failure to return to the caller. An
    // existing login is accepted as it is, even when the full one was asked for.
    if (!RealtimeMgr::Exist())
        co_return CommandResult(-1, kNotConnected);
    RealtimeMgr& manager = *RealtimeMgr::Inst();
    if (manager.IsLogin())
        co_return std::nullopt;
    const std::string clientId = manager.ClientId.value_or(manager.MakeClientId());
    const int code =
        full ? co_await manager.LoginClientAsync(clientId) : co_await manager.Connection().LoginClientAsync(clientId);
    // The full login passes its own error code on, while the bare one reports -1 for whatever went
    // wrong: a code of 7 stays 7 in the first case and becomes -1 in the second.
    if (code != 0)
        co_return CommandResult(full ? code : -1, kNotConnected);
    co_return std::nullopt;
}

} // namespace Zarn
