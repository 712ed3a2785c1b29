/*
 * Follows how far the player has come with each achievement and queues notices for newly reached
 * ones. Load fills the state map from the profile's JSON, and CalcAchievementDetail compares live
 * counters with the table and marks reached entries in that map. RefreshAchievement does this for
 * the whole table and then compares the star counts with a cached copy of the states. The cache
 * and the notices are static, so they outlive a profile object until UnloadAchievementCache clears
 * them.
 */
#include "game/missions/tasks/achievement_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/field/battle_manager.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/mail/battle_record_profile.h"
#include "game/net/client.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/season/medal_profile.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/map_building_profile.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Zarn {

// Empty until the first comparison, which tells "nothing seen yet" apart from "seen, with no
// states".
std::optional<std::map<std::int32_t, std::int32_t>> AchievementProfile::_achievementsStateCache;
std::vector<UnlockAchievementInfo> AchievementProfile::_notices;

namespace {

// GetAchievement returns null for this tag; the counting methods still go through it if the table
// has it.
constexpr const char* kHiddenGroup = "S2";

std::shared_ptr<AchievementCfgData> Table() {
    return CfgDataCollection::Get<AchievementCfgData>();
}

using Counter = std::function<std::int32_t()>;

// Fetches the profile at each call, so a counter reads the current record and holds on to no
// profile object.
std::int32_t Record(std::int32_t (BattleRecordProfile::*counter)() const) {
    return (ProfileMgr::Get<BattleRecordProfile>().get()->*counter)();
}

// Maps an achievement tag to the function that reads its progress. The map is built once, but the
// values are read when a counter is called. TotalTime is rounded up, so 2.1 counts as 3, and Team
// is 1 or 0, which suits a condition of 1.
const std::map<std::string, Counter>& Counters() {
    static const std::map<std::string, Counter> counters{
        {"PVP1WinCount", [] { return Record(&BattleRecordProfile::PVP1WinCount); }},
        {"PVP2WinCount", [] { return Record(&BattleRecordProfile::PVP2WinCount); }},
        {"PVP1KillCnt", [] { return Record(&BattleRecordProfile::PVP1KillCnt); }},
        {"PVP2KillCnt", [] { return Record(&BattleRecordProfile::PVP2KillCnt); }},
        {"TeamworkWinCnt", [] { return Record(&BattleRecordProfile::TeamworkWinCnt); }},
        {"TeamBattleCnt", [] { return Record(&BattleRecordProfile::TeamBattleCnt); }},
        {"NormalLevWinCnt", [] { return Record(&BattleRecordProfile::NormalLevWinCnt); }},
        {"GenKillCnt", [] { return Record(&BattleRecordProfile::GenKillCnt); }},
        {"CritCnt", [] { return Record(&BattleRecordProfile::CritCnt); }},
        {"SpendPxCnt", [] { return Record(&BattleRecordProfile::SpendPxCnt); }},
        {"SpendAXCnt", [] { return Record(&BattleRecordProfile::SpendAXCnt); }},
        {"FreeBonusPkgCnt", [] { return Record(&BattleRecordProfile::FreeBonusPkgCnt); }},
        {"PvpBonusPkgCnt", [] { return Record(&BattleRecordProfile::PvpBonusPkgCnt); }},
        {"ReclEpicCnt", [] { return Record(&BattleRecordProfile::ReclEpicCnt); }},
        {"TBWCnt", [] { return Record(&BattleRecordProfile::TerritoryBattleWinCnt); }},
        {"TotalTime",
         [] { return static_cast<std::int32_t>(std::ceil(ProfileMgr::Get<BattleRecordProfile>()->TotalTime())); }},
        {"Team", [] { return UserProfile::Inst().TeamId() > 0 ? 1 : 0; }},
        {"Level", [] { return UserProfile::Inst().Level(); }},
        {"BossKill", [] { return static_cast<std::int32_t>(ProfileMgr::Get<MapBuildingProfile>()->KilledBossNum()); }},
        {"FriendCnt",
         [] { return static_cast<std::int32_t>(ProfileMgr::Get<FriendSysProfile>()->GetFriendList().size()); }},
        {"Medal", [] { return ProfileMgr::Get<MedalProfile>()->GetMaxMedalInHistory(); }},
        {"Tech", [] { return AchievementProfile::GetFullTechCount(true); }},
        {"A", [] { return AchievementProfile::GetPlaneCount(PlaneCategory::A, true); }},
        {"S", [] { return AchievementProfile::GetPlaneCount(PlaneCategory::S, true); }},
    };
    return counters;
}

} // namespace

// An id without a stored state counts as Working.
AchievementState AchievementProfile::GetAchievementState(std::int32_t id) const {
    const auto found = _achievementsState.find(id);
    return found != _achievementsState.end() ? static_cast<AchievementState>(found->second) : AchievementState::Working;
}

// Goes by the stored states alone. A counter that has just met its condition adds a star only
// after CalcAchievementDetail has marked it.
std::int32_t AchievementProfile::GetStarNum(const std::string& tag) {
    std::int32_t stars = 0;
    for (const Achievement& achievement : Table()->GetAchievementList(tag))
        stars += IsReachAchievement(GetAchievementState(achievement.id)) ? 1 : 0;
    return stars;
}

// Returns the first achievement in id order whose reward is not yet taken. With ids 10, 11 and 12,
// and only 10 received, it gives 11. Once the whole group is received it stays on the last, 12,
// and an empty group gives -1.
std::int32_t AchievementProfile::GetActiveAchievementId(const std::string& tag) {
    const auto& group = Table()->GetAchievementList(tag);
    for (const Achievement& achievement : group)
        if (GetAchievementState(achievement.id) != AchievementState::Received)
            return achievement.id;
    return group.empty() ? -1 : group.back().id;
}

const Achievement* AchievementProfile::GetAchievement(const std::string& tag) {
    if (tag == kHiddenGroup)
        return nullptr;
    const std::int32_t id = GetActiveAchievementId(tag);
    return id == -1 ? nullptr : Table()->GetAchievement(id);
}

void AchievementProfile::CalcAchievementDetail(std::int32_t id, AchievementState& state, std::int32_t& target,
                                               std::int32_t& current, float& progress) {
    // The outputs are set before the lookup, so an unknown id still leaves defined values.
    state = AchievementState::Working;
    target = 0;
    current = 0;
    progress = 0.0f;
    const Achievement* achievement = Table()->GetAchievement(id);
    if (achievement == nullptr)
        return;
    state = GetAchievementState(id);
    target = achievement->condition;
    // A reached achievement shows as full without asking its counter. Leaving a team or losing a
    // friend later therefore does not take it back.
    if (IsReachAchievement(state)) {
        current = target;
        progress = 1.0f;
        return;
    }
    current = GetAchievementCurrentValue(achievement->tag);
    // With a target of 50 and a count of 20 the progress is 0.4. A target of 0 skips the division,
    // yet the comparison below still treats it as reached for a count of 0.
    progress = target == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(target);
    if (current >= target) {
        state = AchievementState::WaitReceive;
        // Writing the state back lets GetStarNum and CompareAchievements see the new star. The
        // mark lives in this map only, and the next Load drops it unless the loaded text has it as
        // well.
        _achievementsState[id] = STATE_WaitReceive;
    }
}

std::int32_t AchievementProfile::GetAchievementCurrentValue(const std::string& tag) const {
    const auto found = Counters().find(tag);
    // A tag without a counter reads 0.
    return found != Counters().end() ? found->second() : 0;
}

namespace {

/// The planes the player holds, and with `sold` those he sold and no longer holds.
std::vector<std::string> PlanesEverHeld(bool sold) {
    std::vector<std::string> planes = ProfileMgr::Get<PlaneProfile>()->GetAllOwnedPlanes();
    if (!sold)
        return planes;
    // A plane that was sold and later acquired again can be in both lists, so sold planes are
    // added only if absent; otherwise it would count twice. No list of sold planes is treated as
    // an empty one.
    for (const std::string& plane :
         ProfileMgr::GameEtcProfile()->GetAllSelledPlane().value_or(std::vector<std::string>{}))
        if (std::find(planes.begin(), planes.end(), plane) == planes.end())
            planes.push_back(plane);
    return planes;
}

} // namespace

// With includeSellPlane a fully teched plane still counts after its sale, so selling does not
// lower the progress.
std::int32_t AchievementProfile::GetFullTechCount(bool includeSellPlane) {
    const auto tech = ProfileMgr::TechProfile();
    std::int32_t count = 0;
    for (const std::string& plane : PlanesEverHeld(includeSellPlane))
        count += tech->IsFullTech(plane) ? 1 : 0;
    return count;
}

// Someone who holds two planes of the category and has sold a third gets 3 with includeSellPlane
// and 2 without.
std::int32_t AchievementProfile::GetPlaneCount(PlaneCategory category, bool includeSellPlane) {
    std::int32_t count = 0;
    for (const std::string& plane : PlanesEverHeld(includeSellPlane))
        count += PlaneLookup::GetPlaneCategory(plane) == category ? 1 : 0;
    return count;
}

// Does more than count: the CalcAchievementDetail calls also mark newly reached achievements in
// the state map, and RefreshAchievement depends on that.
std::int32_t AchievementProfile::GetWaitReceiveAchiCnt() {
    std::int32_t count = 0;
    for (const std::string& tag : Table()->GetAllAchievementTag()) {
        for (const Achievement& achievement : Table()->GetAchievementList(tag)) {
            AchievementState state{};
            std::int32_t target = 0, current = 0;
            float progress = 0.0f;
            CalcAchievementDetail(achievement.id, state, target, current, progress);
            // Tests the state that came back from the call, so an achievement reached just now is
            // included.
            count += state == AchievementState::WaitReceive ? 1 : 0;
        }
    }
    return count;
}

void AchievementProfile::RefreshAchievement() {
    // Called for its marking, with the count ignored. It must come before the comparison, which
    // would otherwise miss stars reached since the last refresh.
    GetWaitReceiveAchiCnt();
    CompareAchievements();
}

void AchievementProfile::CompareAchievements() {
    // The first comparison takes the present states as its baseline, so achievements reached
    // earlier are not announced.
    if (!_achievementsStateCache)
        _achievementsStateCache = _achievementsState;
    const auto table = Table();
    for (const std::string& tag : table->GetAllAchievementTag()) {
        const auto& group = table->GetAchievementList(tag);
        // Counts the stars from the cached states, to be set against the current count from
        // GetStarNum.
        std::int32_t before = 0;
        for (const Achievement& achievement : group) {
            const auto seen = _achievementsStateCache->find(achievement.id);
            before += seen != _achievementsStateCache->end() &&
                              IsReachAchievement(static_cast<AchievementState>(seen->second))
                          ? 1
                          : 0;
        }
        const std::int32_t now = GetStarNum(tag);
        // One notice covers the whole rise of a group: going from 1 star to 3 queues a single
        // entry with 1 and 3. A group with one achievement reports 3 instead of 1, so its entry
        // holds 0 and 3.
        if (before < now)
            _notices.push_back({LocalizeUtils::GetAchievementName(tag), before, group.size() == 1 ? 3 : now});
    }
    // Merges rather than replaces, so ids missing from the current map keep their cached state. A
    // star already announced is then not announced again when a reload loses its mark and the next
    // refresh restores it.
    for (const auto& [id, state] : _achievementsState)
        (*_achievementsStateCache)[id] = state;
    // Tests the whole queue, not just this round's additions. Notices queued while the page could
    // not be shown stay there and can open it at a later comparison.
    if (!_notices.empty() && NeedPopAchievementUI())
        ZarnGUI::PageMgr::ShowTipPage("PopPage_Achieve");
}

// Sends the request and returns its result; the stored state is not changed here.
engine::Task<JsonRPCResult> AchievementProfile::ReceiveAchievement(std::int32_t id) {
    return Client::BlockedRequest("TaskLogic:ReceiveAchievementReward", {engine::Value(id)});
}

// The next comparison then starts from a new baseline. Without this, another profile's states
// would be compared with the old cache.
void AchievementProfile::UnloadAchievementCache() {
    _achievementsStateCache.reset();
    _notices.clear();
}

bool AchievementProfile::NeedPopAchievementUI() {
    return Level2::Exist() || BattleManager::Exist();
}

std::vector<UnlockAchievementInfo> AchievementProfile::TakeNotices() {
    // Hands the queue over and leaves it empty, so a notice is delivered once.
    return std::exchange(_notices, {});
}

void AchievementProfile::Load(const std::optional<std::string>& jsonContent) {
    // Cleared before parsing, so text that is absent or no object leaves no states and each
    // achievement reads as Working.
    _achievementsState.clear();
    const auto root = ParseOrNone(jsonContent).AsDict();
    if (root == nullptr)
        return;
    try {
        for (const auto& [idText, state] : *root) {
            const auto id = engine::NumberParse::TryParseInt32(idText);
            if (!id)
                throw std::runtime_error("\"" + idText + "\" is not an achievement id");
            _achievementsState[*id] = state.ToInt32();
        }
    } catch (const std::exception& error) {
        // States read before the bad entry are kept, while the rest of the text is skipped.
        engine::Log::Exception(error, "Achievements");
    }
}

std::shared_ptr<AchievementProfile> AchievementProfile::Shared() {
    return ProfileMgr::Get<AchievementProfile>();
}

} // namespace Zarn
