/*
 * Holds the state of every region the server has sent and derives from it what a squadron owns,
 * bids for, fights over and may collect. Rows from replies and pushes are checked as a batch,
 * written into shared records and then announced by a broadcast; the queries scan those records
 * and join them with the region table and the war's rules. Weeks are identified by a number made
 * from the date of their Monday at the PRC offset, and bids, battles and rewards are matched by
 * comparing these numbers. The requests at the end only send, and the records change when rows are
 * loaded.
 */
#include "game/world/territory/data/territory_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/teams/team_profile.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Zarn {

namespace {

// Only the capacity set aside at the first load; further regions still fit.
constexpr std::size_t kInitialRecords = 210;
// A row has either 13 elements or at least 15, the last two being the bidder's squadron name and
// avatar.
constexpr std::size_t kShortRow = 13;
constexpr std::size_t kLongRow = 15;
constexpr double kSecondsPerWeek = TimeUtil::SecondsPerWeek;
constexpr float kSecondsPerHour = 3600.0f;

std::shared_ptr<RealTerritoryCfgData> Regions() {
    return CfgDataCollection::Get<RealTerritoryCfgData>();
}

/// An integer element: a number or a numeric text; null reads 0.
std::int64_t Integer(const engine::Value& value, std::size_t index) {
    if (value.IsNone())
        return 0;
    if (value.IsInteger())
        return value.ToInt64();
    if (value.Is<std::string>())
        if (const auto parsed = engine::NumberParse::TryParseInt64(value.Get<std::string>()))
            return *parsed;
    // A number not stored as an integer passes only if it converts to one.
    if (value.IsNumber())
        if (const auto whole = value.TryToInt64())
            return *whole;
    // The exception abandons the whole batch, not just this row.
    throw std::invalid_argument(fmt::format("element {} of a region row is no integer: {}", index, value.ToString()));
}

std::int32_t Int32(const engine::Value& value, std::size_t index) {
    const std::int64_t whole = Integer(value, index);
    // Checked before the cast, which would otherwise silently change a value too large for 32
    // bits.
    if (whole < INT32_MIN || whole > INT32_MAX)
        throw std::invalid_argument(fmt::format("element {} of a region row is out of range: {}", index, whole));
    return static_cast<std::int32_t>(whole);
}

std::optional<std::string> Text(const engine::Value& value) {
    // Null and other non-texts become nullopt, which stays distinct from an empty text.
    return value.Is<std::string>() ? std::optional<std::string>(value.Get<std::string>()) : std::nullopt;
}

/// The abandonment element: a text holding {"team", "abSeq"}; (0, 0) for anything else.
std::pair<std::int32_t, std::int32_t> Abandonment(const engine::Value& value) {
    if (!value.Is<std::string>())
        return {0, 0};
    const auto parsed = engine::Json::TryParse(value.Get<std::string>());
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (dict == nullptr)
        return {0, 0};
    const engine::Value* team = dict->Find("team");
    const engine::Value* seq = dict->Find("abSeq");
    if (team == nullptr || seq == nullptr)
        return {0, 0};
    // Each part falls back to 0 by itself, so an unreadable sequence does not discard a readable
    // team.
    return {team->TryToInt32().value_or(0), seq->TryToInt32().value_or(0)};
}

/// One row read into a copy of its record, so that a later bad row leaves every record as it was.
TerritoryRegionRecord ReadRow(const engine::Value& rowValue, TerritoryRegionRecord record) {
    const auto row = rowValue.AsList();
    if (row == nullptr)
        throw std::invalid_argument("a region row is no list: " + rowValue.ToString());
    const std::size_t count = row->Count();
    // Refuses fewer than 13 elements and exactly 14, which would bring a bidder's name without the
    // avatar. Elements beyond the fifteenth are ignored.
    if (count < kShortRow || count == kShortRow + 1)
        throw std::invalid_argument(fmt::format("a region row has {} elements", count));
    const auto& at = *row;
    record.id = Int32(at[0], 0);
    record.owner = Int32(at[1], 1);
    record.bidPrice = Int32(at[2], 2);
    record.bidCnt = Int32(at[3], 3);
    record.bidder = Int32(at[4], 4);
    record.btSeq = Int32(at[5], 5);
    // The number is not checked against the enumerators. GetTerritoryBattleStatusDetailAt handles
    // an unknown state in its default branch, and ToString prints it as a number.
    record.btState = static_cast<TerritoryBtState>(Int32(at[6], 6));
    record.bTime = static_cast<double>(Integer(at[7], 7));
    record.tTime = static_cast<double>(Integer(at[8], 8));
    std::tie(record.abandonByTeam, record.abandonSeq) = Abandonment(at[9]);
    record.TeamName = Text(at[10]);
    record.TeamAvatar = Int32(at[11], 11);
    record.ColorId = Int32(at[12], 12);
    // A short row leaves the bidder's name and avatar as they were in the record passed in, which
    // is why reading starts from the known record and not from an empty one.
    if (count >= kLongRow) {
        record.BidderTeamName = Text(at[13]);
        record.BidderTeamAvatar = Int32(at[14], 14);
    }
    return record;
}

// Year 24, month 5, day 6 gives 24 * 10000 + 5 * 100 + 6 = 240506. Within a century a later week
// has a larger key, so keys may be compared with less-than, but the distance between two keys
// means nothing.
std::int32_t WeekKey(const engine::DateTime& monday) {
    return (monday.Year() % 100) * 10000 + monday.Month() * 100 + monday.Day();
}

} // namespace

double TerritoryProfile::Now() {
    return TimeManager::InstAC()->ServerTimestamp();
}

// Each section is optional. An exception is logged and ends the reading, so the sections after it
// are skipped while those already applied stay.
void TerritoryProfile::LoadProfile(const engine::ValueDict& reply) {
    try {
        if (const engine::Value* rows = reply.Find("#Territory")) {
            LoadTerritoryData(rows->AsList());
            // Read after the rows, so that a bad row leaves the old number standing and newer data
            // can still be accepted.
            if (const engine::Value* sn = reply.Find("_sn"))
                _sn = sn->ToInt64();
        }
        auto team = ProfileMgr::Get<TeamProfile>();
        if (const engine::Value* score = reply.Find("#mTTS"))
            team->TerritoryScore = score->ToInt32();
        if (const engine::Value* fightScore = reply.Find("#mTFS"))
            team->TerritoryFightScore = fightScore->ToInt32();
        if (const engine::Value* money = reply.Find("#mMNY"))
            team->Money = money->ToInt32();
        if (const engine::Value* replaced = reply.Find("#replaceDeclare")) {
            // The value is a text that itself holds JSON: region ids as keys, each with a list
            // whose first element is a week key and whose second is kept as text. In week 240506
            // the entry "17": [240506, "x"] queues (17, "x").
            const auto declarations = engine::Json::Parse(replaced->ToString()).AsDict();
            if (declarations == nullptr)
                throw std::invalid_argument("#replaceDeclare holds no object");
            const std::int32_t week = GetThisWeekBidSeq();
            for (const auto& entry : *declarations) {
                const auto detail = entry.value.AsList();
                if (detail == nullptr || detail->Count() < 2)
                    continue;
                const auto region = engine::NumberParse::TryParseInt32(entry.key);
                // Declarations of another week are passed over, as are keys that are no number.
                // New entries are appended behind those already queued.
                if (region && (*detail)[0].TryToInt32() == week)
                    _replaceQueue.emplace_back(*region, (*detail)[1].ToString());
            }
            Messenger<>::Broadcast(kReplaceDeclare);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "TerritoryProfile");
    }
}

// Works in two passes: the first builds complete new records aside and may throw, the second
// stores them. A null list changes nothing and sends no broadcast.
void TerritoryProfile::LoadTerritoryData(const std::shared_ptr<engine::ValueList>& rows) {
    if (rows == nullptr)
        return;
    // Every row is read before any is applied.
    std::vector<TerritoryRegionRecord> read;
    read.reserve(rows->Count());
    for (const engine::Value& row : *rows) {
        const auto first = row.AsList();
        // A row without a readable list gets id 0 here just to get past the lookup; ReadRow then
        // rejects it.
        const std::int32_t id = first != nullptr && !first->Empty() ? Int32((*first)[0], 0) : 0;
        // Searches from the back for the newest pending copy of the same region. If a batch holds
        // a 15-element row and then a 13-element row for region 8, the second builds on the first
        // and keeps its bidder name.
        const auto pending = std::find_if(read.rbegin(), read.rend(), [id](const auto& r) { return r.id == id; });
        TerritoryRegionRecord base;
        if (pending != read.rend())
            base = *pending;
        else if (const auto known = GetTerritoryRegionRecord(id))
            base = *known;
        read.push_back(ReadRow(row, std::move(base)));
    }
    if (_records.empty())
        _records.reserve(kInitialRecords);
    for (TerritoryRegionRecord& record : read) {
        // The map and the list share one object per region, so a new region must enter both. An
        // existing one is overwritten in place, which lets holders of the pointer see the new
        // values and keeps the list's order.
        auto& slot = _byId[record.id];
        if (slot == nullptr) {
            slot = std::make_shared<TerritoryRegionRecord>();
            _records.push_back(slot);
        }
        *slot = std::move(record);
    }
    // Sent after the last record is written, so listeners never see half a batch.
    Messenger<>::Broadcast(kTerritoryUpdate);
}

// Hands out the live record, not a copy; null for a region no row has named yet.
std::shared_ptr<TerritoryRegionRecord> TerritoryProfile::GetTerritoryRegionRecord(std::int32_t regionId) const {
    const auto found = _byId.find(regionId);
    return found == _byId.end() ? nullptr : found->second;
}

std::vector<std::int32_t> TerritoryProfile::GetOwnTerritory(std::int32_t teamId) const {
    std::vector<std::int32_t> ids;
    // Owner 0 marks an unowned region, so team 0 must not be matched against the records.
    if (teamId == 0)
        return ids;
    for (const auto& record : _records)
        if (record->owner == teamId)
            ids.push_back(record->id);
    return ids;
}

std::int32_t TerritoryProfile::OwnTerritoryCount(std::int32_t teamId) const {
    return static_cast<std::int32_t>(GetOwnTerritory(teamId).size());
}

bool TerritoryProfile::IsOwnTerritory(std::int32_t regionId, std::int32_t teamId) const {
    const auto owned = GetOwnTerritory(teamId);
    return std::find(owned.begin(), owned.end(), regionId) != owned.end();
}

std::vector<std::int32_t> TerritoryProfile::BidTerritoryList(std::int32_t teamId) const {
    std::vector<std::int32_t> ids;
    if (teamId == 0)
        return ids;
    const std::int32_t week = GetThisWeekBidSeq();
    // Regions the squadron already owns are left out, so adding this list's size to the owned
    // count in OverflowTerritoryLimit counts no region twice.
    for (const auto& record : _records)
        if (record->GetCurrentBidder(week) == teamId && record->owner != teamId)
            ids.push_back(record->id);
    return ids;
}

std::shared_ptr<TerritoryProfile> TerritoryProfile::Own() {
    return ProfileMgr::Get<TerritoryProfile>();
}

std::int32_t TerritoryProfile::BidTerritoryCount(std::int32_t teamId) const {
    return static_cast<std::int32_t>(BidTerritoryList(teamId).size());
}

// Reads the stored bidder directly, whatever week the bid belongs to, unlike BidTerritoryList.
std::vector<std::int32_t> TerritoryProfile::GetRelateCityIds(std::int32_t teamId) const {
    std::vector<std::int32_t> ids;
    for (const auto& record : _records)
        if (record->owner == teamId || record->bidder == teamId)
            ids.push_back(record->id);
    return ids;
}

std::int32_t TerritoryProfile::GetOwnTerritoryCountInArea(std::int32_t teamId, std::int32_t areaTag) const {
    const auto regions = Regions();
    std::int32_t count = 0;
    for (std::int32_t id : GetOwnTerritory(teamId))
        if (const auto row = regions->GetTerritoryCfgItem(id); row != nullptr && row->tag == areaTag)
            ++count;
    return count;
}

std::int32_t TerritoryProfile::GetOwnTerritoryCountByLev(std::int32_t teamId, std::int32_t level) const {
    const auto regions = Regions();
    std::int32_t count = 0;
    for (std::int32_t id : GetOwnTerritory(teamId))
        if (const auto row = regions->GetTerritoryCfgItem(id); row != nullptr && row->level == level)
            ++count;
    return count;
}

bool TerritoryProfile::HasAnyOwnTerritoryLinkTo(std::int32_t teamId, std::int32_t regionId) const {
    const auto regions = Regions();
    const auto target = regions->GetTerritoryCfgItem(regionId);
    if (target == nullptr || target->linkOthers.empty())
        return false;
    for (std::int32_t id : GetOwnTerritory(teamId)) {
        const auto owned = regions->GetTerritoryCfgItem(id);
        // The link is looked up in the owned region's list. The target's own list only has to be
        // non-empty.
        if (owned != nullptr &&
            std::find(owned->linkOthers.begin(), owned->linkOthers.end(), regionId) != owned->linkOthers.end())
            return true;
    }
    return false;
}

bool TerritoryProfile::OverflowTerritoryLimit(std::int32_t teamId, std::int32_t) const {
    const auto rules = CfgDataCollection::Get<TerritoryCfgData>();
    const std::int32_t bids = BidTerritoryCount(teamId);
    // True as soon as a limit is reached, not only beyond it: with a maximum of 5, three owned
    // regions and two running bids already give true. The number of bids has its own limit as
    // well.
    return OwnTerritoryCount(teamId) + bids >= rules->MaxOwnTerritoryCount() || bids >= rules->BidCntLimit();
}

std::vector<std::int32_t> TerritoryProfile::GetCanAttackTerritoryList(std::int32_t teamId) const {
    const auto regions = Regions();
    std::map<std::int32_t, std::int32_t> ownedInArea;
    // Counted once per area up front, so the loop over the regions need not recount for each row.
    for (std::int32_t area : regions->AllArea())
        ownedInArea[area] = GetOwnTerritoryCountInArea(teamId, area);
    std::vector<std::int32_t> ids;
    for (const auto& row : regions->GetAllTerritoryCfg()) {
        if (IsOwnTerritory(row->id, teamId))
            continue;
        const bool holdsInArea = ownedInArea[row->tag] > 0;
        // Where the squadron already holds land in the area, a region must be linked to one it
        // owns. Where it holds none, only regions of level 1 or below are open, as a way in.
        if (holdsInArea ? HasAnyOwnTerritoryLinkTo(teamId, row->id) : row->level <= 1)
            ids.push_back(row->id);
    }
    return ids;
}

// Fills the owners in the order of the ids even when the answer is false, with 0 for an unknown
// region. Owners 7, 7, 7 give true; 7, 7, 0 and 0, 0 give false, and so does an empty list.
bool TerritoryProfile::IsSameTeam(std::vector<std::int32_t>& owners, const std::vector<std::int32_t>& regionIds) const {
    owners.clear();
    for (std::int32_t id : regionIds) {
        const auto record = GetTerritoryRegionRecord(id);
        owners.push_back(record != nullptr ? record->owner : 0);
    }
    if (owners.empty() || owners.front() == 0)
        return false;
    return std::all_of(owners.begin(), owners.end(), [&](std::int32_t owner) { return owner == owners.front(); });
}

std::vector<std::int32_t> TerritoryProfile::AllBattleInSeq(std::int32_t teamId, std::int32_t seq) const {
    // Battles at one time keep the records' order.
    std::vector<std::pair<double, std::size_t>> battles;
    for (std::size_t i = 0; i < _records.size(); ++i) {
        const auto& record = _records[i];
        if (record->btSeq == seq && (record->owner == teamId || record->bidder == teamId))
            battles.emplace_back(record->bTime, i);
    }
    // Pairs compare by time first and by record index second.
    std::sort(battles.begin(), battles.end());
    std::vector<std::int32_t> ids;
    for (const auto& [time, index] : battles)
        ids.push_back(_records[index]->id);
    return ids;
}

std::int32_t TerritoryProfile::RemainTerritoryBattleCnt() const {
    const std::int32_t team = UserProfile::Inst().TeamId();
    if (team == 0)
        return 0;
    const std::int32_t week = GetThisWeekBidSeq();
    const double now = Now();
    std::int32_t count = 0;
    // An arranged battle whose time has come is left out, in line with
    // GetTerritoryBattleStatusDetailAt, which reports it as fighting.
    for (const auto& record : _records)
        if (record->btSeq == week && record->btState == TerritoryBtState::Arranged &&
            (record->owner == team || record->bidder == team) && record->bTime > now)
            ++count;
    return count;
}

bool TerritoryProfile::HasAnyBattleForPrepare(std::int32_t teamId) const {
    // Walks the table's ids, not the records. A region without a record comes back as
    // InvalidRecord and does not count.
    for (std::int32_t id : Regions()->GetAllTerritoryId())
        if (GetTerritoryBattleStatus(teamId, id) == TerritoryBattleStatus::WaitBattle)
            return true;
    return false;
}

TerritoryBattleStatus TerritoryProfile::GetTerritoryBattleStatus(std::int32_t teamId, std::int32_t regionId) const {
    double seconds = 0;
    return GetTerritoryBattleStatusDetail(teamId, regionId, seconds);
}

TerritoryBattleStatus TerritoryProfile::GetTerritoryBattleStatusDetail(std::int32_t teamId, std::int32_t regionId,
                                                                       double& seconds) const {
    return GetTerritoryBattleStatusDetailAt(teamId, regionId, Now(), seconds);
}

// The tests run from the general to the particular, and their order decides the answer: table row,
// record, week, participation, bidder, bid window and last the battle state. The state is trusted
// only once the window is over.
TerritoryBattleStatus TerritoryProfile::GetTerritoryBattleStatusDetailAt(std::int32_t teamId, std::int32_t regionId,
                                                                         double now, double& seconds) const {
    seconds = 0;
    const auto row = Regions()->GetTerritoryCfgItem(regionId);
    if (row == nullptr)
        return TerritoryBattleStatus::InvalidCfg;
    const auto record = GetTerritoryRegionRecord(regionId);
    if (record == nullptr)
        return TerritoryBattleStatus::InvalidRecord;
    const std::int32_t week = BidSeqAt(now);
    // The record's last bid or battle belongs to an earlier week, so nothing is going on now,
    // whatever its state says.
    if (record->btSeq < week)
        return TerritoryBattleStatus::NoBidder;
    const std::int32_t bidder = record->GetCurrentBidder(week);
    // Comes before the bidder test, so in a week without a bidder the owner is told NoBidder while
    // an uninvolved squadron is told NotParticipant.
    if (teamId != bidder && teamId != record->owner)
        return TerritoryBattleStatus::NotParticipant;
    if (bidder <= 0)
        return TerritoryBattleStatus::NoBidder;
    if (CfgDataCollection::Get<TerritoryCfgData>()->IsTerritoryInBidPeriod(record.get(), row->tag, now, seconds))
        return TerritoryBattleStatus::InBidPeriod;
    // The call above sets seconds even when it returns false. A positive value then is the time
    // until the window opens; after the final close it is negative.
    if (seconds > 0)
        return TerritoryBattleStatus::WaitBid;
    switch (record->btState) {
    case TerritoryBtState::Fighting:
        return TerritoryBattleStatus::IsFighting;
    case TerritoryBtState::Arranged:
        // Replaces the window's seconds with the time to the battle. With bTime 1000, a now of 900
        // gives 100 and WaitBattle, and a now of 1000 gives 0 and IsFighting.
        seconds = record->bTime - now;
        return now < record->bTime ? TerritoryBattleStatus::WaitBattle : TerritoryBattleStatus::IsFighting;
    case TerritoryBtState::Completed:
        return TerritoryBattleStatus::IsClosed;
    default:
        return TerritoryBattleStatus::WaitArrange;
    }
}

// Tells whether some late bid is holding the bidding open past the nominal close, and for how
// long.
bool TerritoryProfile::AnyTerritoryInBidDefer(std::int32_t areaTag, double timestamp, double& seconds) const {
    seconds = 0;
    double start = 0, close = 0, finalClose = 0;
    if (!CfgDataCollection::Get<TerritoryCfgData>()->GetBidWindow(areaTag, timestamp, start, close, finalClose))
        return false;
    // Only a bid after this moment can extend the window, so no extension can be running before
    // it, nor after the final close.
    const double lateFrom = close - TerritoryCfgData::kLateBidSeconds;
    if (timestamp <= lateFrom || timestamp >= finalClose)
        return false;
    for (const auto& record : _records) {
        if (record->bTime <= lateFrom || record->bTime >= timestamp)
            continue;
        const double extension = TerritoryCfgData::BidExtension(record->bTime, finalClose);
        // Take a nominal close at 6000, a later final close and a bid at 5970. The extension runs
        // to the second minute after the bid's, 6060, so at 6010 the result is true with 50
        // seconds left. An extension that does not pass the nominal close is no deferral. The scan
        // stops at the first record that qualifies.
        if (timestamp < extension && extension > close) {
            seconds = extension - timestamp;
            return true;
        }
    }
    return false;
}

std::optional<std::string> TerritoryProfile::ConvertToColor(std::int32_t colourIndex) const {
    return CfgDataCollection::Get<TerritoryCfgData>()->GetTerritoryCLR(colourIndex);
}

// Gives the player's chosen plane only while it can still be flown: owned or on trial, and not yet
// used in this week's territory battles. The category is set in each case, even when there is no
// plane to return.
std::optional<std::string> TerritoryProfile::GetUsefulPlane(std::int32_t regionId, PlaneCategory& category) const {
    category = Regions()->GetTerritoryPlaneCategory(regionId);
    const std::string chosen =
        ProfileMgr::LocalUserProfile()->GetChoosePlane(kPlaneMode, PlaneCategoryName(category), true);
    if (chosen.empty())
        return std::nullopt;
    std::vector<std::string> usable = ProfileMgr::Get<PlaneProfile>()->GetAllOwnedPlanes();
    // Trial planes join the owned ones, skipping those already listed.
    for (const std::string& trial : ProfileMgr::Get<SeasonManualProfile>()->GetExperiencingPlaneList())
        if (std::find(usable.begin(), usable.end(), trial) == usable.end())
            usable.push_back(trial);
    if (std::find(usable.begin(), usable.end(), chosen) == usable.end())
        return std::nullopt;
    if (ProfileMgr::GameEtcProfile()->IsUsePlaneInTerritoryBattle(GetThisWeekBidSeq(), chosen))
        return std::nullopt;
    return chosen;
}

std::int32_t TerritoryProfile::BidSeqAt(double timestamp) {
    // The same offset finds the Monday and reads its date. Monday 00:00 at UTC+8 is still Sunday
    // 16:00 in UTC, so a different offset in the second step would put the wrong day into the key.
    const double zone = TimeManager::PRCZoneOffsetSeconds();
    const double monday = TimeUtil::GetMondayTimestamp(timestamp, zone);
    return WeekKey(TimeUtil::GetDateTimeAtZone(monday, zone));
}

std::int32_t TerritoryProfile::GetThisWeekBidSeq() {
    return BidSeqAt(Now());
}

std::int32_t TerritoryProfile::GetLastWeekBidSeq() {
    // Goes back in time rather than subtracting from the key: the week before 240506 is 240429,
    // not 240499.
    return BidSeqAt(Now() - kSecondsPerWeek);
}

double TerritoryProfile::IssueRwdTimestampAt(double timestamp) {
    const double monday = TimeUtil::GetMondayTimestamp(timestamp, TimeManager::PRCZoneOffsetSeconds());
    const float hours = CfgDataCollection::Get<TerritoryCfgData>()->WeeklyRwdTimeOffsetHours();
    // An offset of 20.5 hours puts the issue 73800 seconds after Monday 00:00.
    return monday + static_cast<double>(hours * kSecondsPerHour);
}

engine::DateTime TerritoryProfile::GetThisWeekIssueRwdDateTime() {
    return TimeUtil::GetDateTimeAtZone(GetThisWeekIssueRwdTimestamp(), TimeManager::PRCZoneOffsetSeconds());
}

double TerritoryProfile::GetThisWeekIssueRwdTimestamp() {
    return IssueRwdTimestampAt(Now());
}

// In both cases seconds is the time to the next issue. If this week's was 1000 seconds ago, the
// next is 604800 - 1000 = 603800 seconds away.
bool TerritoryProfile::IsRewardProducedThisWeek(double& seconds) {
    const double now = Now();
    const double issue = IssueRwdTimestampAt(now);
    if (now < issue) {
        seconds = issue - now;
        return false;
    }
    seconds = issue - now + kSecondsPerWeek;
    return true;
}

// Maps each region with something to collect to 1 or 2 rewards, this week's and last week's.
// Regions with nothing due are left out.
std::map<std::int32_t, std::int32_t> TerritoryProfile::CanReceivedRwdRegion() const {
    std::map<std::int32_t, std::int32_t> rewards;
    // Without a squadron, team 0 would match every unowned region; without the player's own member
    // record there is no join time to judge the weeks by.
    const std::int32_t team = UserProfile::Inst().TeamId();
    if (team == 0 || _records.empty())
        return rewards;
    const TeamMember* me = ProfileMgr::Get<TeamProfile>()->GetTeamMember(UserProfile::Inst().id());
    if (me == nullptr)
        return rewards;
    const double joined = static_cast<double>(me->RealyJoinTeamTime);
    const std::int32_t thisWeek = GetThisWeekBidSeq();
    const std::int32_t lastWeek = GetLastWeekBidSeq();
    const double issue = GetThisWeekIssueRwdTimestamp();
    const double lastIssue = issue - kSecondsPerWeek;
    double seconds = 0;
    const bool produced = IsRewardProducedThisWeek(seconds);
    const auto regions = Regions();
    const auto etc = ProfileMgr::GameEtcProfile();
    for (const auto& record : _records) {
        if (record->owner != team || regions->GetTerritoryCfgItem(record->id) == nullptr)
            continue;
        // The week key of the last reward taken for this region. In week 240506 a stored 240429
        // leaves at most this week's reward, while 240422 leaves room for both.
        const std::int32_t received = etc->GetReceivedTerritoryRewardSeq(record->id);
        std::int32_t count = 0;
        // This week's reward needs the issue to have passed and the player to have joined before
        // it.
        if (produced && issue > joined && received < thisWeek)
            ++count;
        // Last week's reward also needs the record's tTime to lie before that issue.
        if (record->tTime < lastIssue && lastIssue > joined && received < lastWeek)
            ++count;
        if (count != 0)
            rewards.emplace(record->id, count);
    }
    return rewards;
}

std::int32_t TerritoryProfile::GetCanReceiveReward() const {
    std::int32_t total = 0;
    for (const auto& [region, count] : CanReceivedRwdRegion())
        total += count;
    return total;
}

// Sends the bid and hands the pending reply to the caller. No record is altered here, so the lists
// above show the bid only once new rows are loaded.
engine::Task<JsonRPCResult> TerritoryProfile::BidTerritory(std::int32_t regionId, std::int32_t price) {
    return Client::BlockedRequest("TerritoryLogic:BidTerritory", {regionId, price});
}

void TerritoryProfile::AbandonTerritory(std::int32_t regionId) {
    // The empty continuation discards the reply, so the caller has nothing to wait for or check.
    Client::BlockedRequest("TerritoryLogic:AbandonTerritory", {regionId}).Then([](const auto&) {});
}

engine::Task<JsonRPCResult> TerritoryProfile::ReceiveTerritoryReward(std::int32_t regionId) {
    return Client::BlockedRequest("TerritoryLogic:ReceiveTerritoryReward", {regionId});
}

std::string TerritoryRegionRecord::ToString() const {
    // Indexed by the numeric state, so the names must stay in the order of the values of
    // TerritoryBtState. A state outside 0 to 4 is printed as its number.
    static constexpr const char* kStates[] = {"Idle", "Bid", "Arranged", "Fighting", "Completed"};
    const auto state = static_cast<std::int32_t>(btState);
    const std::string stateName = state >= 0 && state < 5 ? kStates[state] : std::to_string(state);
    return fmt::format("id = {},owner = {},btSeq = {},btState = {},bidder = {},bidPrice = {},bidCnt = {},bTime = "
                       "{},tTime = {},abandonByTeam = {},abandonSeq = {}",
                       id, owner, btSeq, stateName, bidder, bidPrice, bidCnt, bTime, tTime, abandonByTeam, abandonSeq);
}

} // namespace Zarn
