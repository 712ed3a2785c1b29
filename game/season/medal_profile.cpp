/*
 * Reads the player's league medals from a JSON record, answers questions about them and finds the
 * ladder rewards that can be claimed. Load fills the season records, the ladder counts and the
 * flags, then checks the current season against the running one and notes the outcome in the local
 * prefs. The reward searches go through GetLadderStageState, which joins the received counts of
 * the record with the rows of the reward table. The current season's medals read as 0 while there
 * is no such season.
 */
#include "game/season/medal_profile.h"

#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>

namespace Zarn {

namespace {

std::shared_ptr<LeagueMedalStageRewardCfgData> StageRewards() {
    return CfgDataCollection::GetTextCfg<LeagueMedalStageRewardCfgData>();
}

std::int32_t IntOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToInt32() : 0;
}

// "sb" and "hmm" read anything that is not a number as nothing.
std::int32_t LenientIntOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr)
        return 0;
    // Anything but a number goes through its text, so "7" reads as 7 and "x" as 0.
    if (value->IsNumber())
        return value->ToInt32();
    return engine::NumberParse::TryParseInt32(value->ToString()).value_or(0);
}

} // namespace

// Null gives null, so an entry that is no dictionary means no season at all, not a season of
// zeros.
std::shared_ptr<SeasonRecord> MedalProfile::ParseSeason(const engine::ValueDict* record) {
    if (record == nullptr)
        return nullptr;
    auto season = std::make_shared<SeasonRecord>();
    season->T = IntOf(*record, "T");
    season->max = IntOf(*record, "max");
    if (const engine::Value* start = record->Find("startAt"); start != nullptr && !start->IsNone())
        season->startAt = start->ToString();
    season->rank = IntOf(*record, "rank");
    season->hasChestReward = LenientIntOf(*record, "sb") == 1;
    return season;
}

void MedalProfile::Load(const std::optional<std::string>& jsonContent) {
    // Content that is no dictionary leaves the fields as they were; only the season check still
    // runs.
    if (const std::shared_ptr<engine::ValueDict> record = ParseOrNone(jsonContent).AsDict()) {
        const auto season = [&record](const char* key, std::shared_ptr<SeasonRecord>& field) {
            // A missing key keeps the season loaded before, while a key whose value is no
            // dictionary clears it.
            if (const engine::Value* value = record->Find(key))
                field = ParseSeason(value->AsDict().get());
        };
        season("best", _bestSeason);
        season("last", _lastSeason);
        season("cur", _currentSeason);
        if (record->Contains("medal"))
            _generalMedal = IntOf(*record, "medal");
        if (const engine::Value* ladder = record->Find("ladder"); ladder != nullptr && ladder->AsDict())
            LoadLadder(*ladder->AsDict());
        // Unlike the medal count above, the flag does not keep its old value: without the key it
        // turns false.
        _openGeneralMedal = record->Contains("open") && IntOf(*record, "open") == 1;
        const PlayerPrefsWithKeyWrapper& prefs = ProfileMgr::LocalUserProfile()->Prefs();
        // Written only while the key is absent, so a value already stored, even false, survives
        // later loads.
        if (_openGeneralMedal && !prefs.HasKey("GeneralMedalOpen"))
            prefs.SetBool("GeneralMedalOpen", true);
        _historyMaxMedal = LenientIntOf(*record, "hmm");
    }
    // Must come last, as it judges the current season that was just read.
    CheckSeason();
}

// A player whose record falls out of the running season has the season reset for them once.
void MedalProfile::CheckSeason() const {
    const PlayerPrefsWithKeyWrapper& prefs = ProfileMgr::LocalUserProfile()->Prefs();
    const bool inSeason = IsInSeason();
    // The stored flag still tells the previous check's result, so it has to be read before it is
    // overwritten below. Only the change from true to false marks a reset; the next check finds
    // false and does nothing more.
    if (!inSeason && prefs.GetBool("IsInLeague", false)) {
        prefs.SetBool("IsSeasonReset", true);
        prefs.SetBool("IsEnterLeague", false);
    }
    prefs.SetBool("IsInLeague", inSeason);
}

// A node's number is its position in the list: counts [1, 0] give node 0 received once and node 1
// not yet. A value that is no list gives the stage no nodes, and stages not named here keep the
// ones they had.
void MedalProfile::LoadLadder(const engine::ValueDict& ladder) {
    for (const auto& [key, value] : ladder) {
        std::vector<MedalLadderStageRecord> nodes;
        if (const std::shared_ptr<engine::ValueList> counts = value.AsList()) {
            std::int32_t node = 0;
            for (const engine::Value& count : *counts)
                nodes.push_back({node++, count.ToInt32()});
        }
        _ladderData[engine::Value(key).ToInt32()] = std::move(nodes);
    }
}

bool MedalProfile::IsInSeason() const {
    if (!_currentSeason)
        return false;
    const std::string& seasonStart = ProfileMgr::Get<SeasonProfile>()->StartAt();
    // A record without a start is in season only while no season start is known either.
    if (!_currentSeason->startAt)
        return seasonStart.empty();
    // Compared as text, so both starts must be written in the same form to match.
    return *_currentSeason->startAt == seasonStart;
}

std::int32_t MedalProfile::GetCurrentSeasonMedal() const {
    return _currentSeason ? _currentSeason->T : 0;
}

std::int32_t MedalProfile::GetCurrentSeasonMaxMedal() const {
    // UpdateMedal changes T alone, so T can pass the stored maximum: with max 500 and T raised to
    // 520, this gives 520.
    return _currentSeason ? std::max(_currentSeason->T, _currentSeason->max) : 0;
}

std::string MedalProfile::GetBestSeasonTime() const {
    return _bestSeason ? _bestSeason->startAt.value_or(std::string{}) : std::string{};
}

std::string MedalProfile::GetLastSeasonTime() const {
    return _lastSeason ? _lastSeason->startAt.value_or(std::string{}) : std::string{};
}

std::int32_t MedalProfile::GetMilitaryRank() const {
    return CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(GetCurrentSeasonMedal());
}

std::int32_t MedalProfile::GetMaxMedalInHistory() const {
    return std::max({GetCurrentSeasonMedal(), GetCurrentSeasonMaxMedal(), GetBestSeasonMaxMedal(), _historyMaxMedal});
}

void MedalProfile::UpdateMedal(std::int32_t addPoint) {
    if (!_currentSeason)
        return;
    // Medals stop at 0: 10 medals with -30 points give 0, not -20.
    _currentSeason->T = std::max(0, _currentSeason->T + addPoint);
    SetDirty();
}

// The result points into the ladder data, so it must not be kept across a Load, which replaces the
// nodes.
const MedalLadderStageRecord* MedalProfile::GetLadderRecordItem(std::int32_t stage, std::int32_t node) const {
    const auto nodes = _ladderData.find(stage);
    if (nodes == _ladderData.end())
        return nullptr;
    for (const MedalLadderStageRecord& record : nodes->second) {
        if (record.node == node)
            return &record;
    }
    return nullptr;
}

MedalProfile::NodeState MedalProfile::GetLadderStageState(std::int32_t stage, std::int32_t node) const {
    const MedalLadderStageRecord* record = GetLadderRecordItem(stage, node);
    // Checked before the table, so a received reward stays received whatever its row says.
    if (record != nullptr && record->receivedCnt > 0)
        return NodeState::Received;
    const std::optional<LeagueMedalStageRewardItem> row = StageRewards()->GetRewardItem(stage, node);
    // A row that is missing or pays nothing can never be claimable. Callers rely on this when they
    // dereference the row of a claimable node.
    if (!row || row->reward.empty())
        return NodeState::Unreached;
    // The season's maximum decides, so a loss takes no reward away: with 300 needed, a maximum of
    // 320 and 280 now, it stays claimable.
    return GetCurrentSeasonMaxMedal() >= row->needMedal ? NodeState::Claimable : NodeState::Unreached;
}

std::int32_t MedalProfile::GetMinStageHasReward() const {
    const std::shared_ptr<LeagueMedalStageRewardCfgData> table = StageRewards();
    for (std::int32_t stage = LeagueMedalStageRewardCfgData::kFirstStage; stage <= table->MaxStage(); ++stage) {
        for (const LeagueMedalStageRewardItem& row : table->GetRewardItemInStage(stage)) {
            if (GetLadderStageState(row.stage, row.node) == NodeState::Claimable)
                return stage;
        }
    }
    // Reached when no stage holds a claimable reward.
    return 0;
}

std::vector<LeagueMedalStageRewardItem> MedalProfile::GetAllCanReceiveItem() const {
    std::vector<LeagueMedalStageRewardItem> rows;
    for (const LeagueMedalStageRewardItem& row : StageRewards()->GetAllRewardItem()) {
        if (GetLadderStageState(row.stage, row.node) == NodeState::Claimable)
            rows.push_back(row);
    }
    return rows;
}

void MedalProfile::SearchMinStageAndIndexCanReceive(
    std::int32_t& stage, std::optional<std::vector<LeagueMedalStageRewardItem>>& nodes) const {
    stage = 0;
    nodes.reset();
    const std::shared_ptr<LeagueMedalStageRewardCfgData> table = StageRewards();
    // The walk ends at the stage of the present medals, not of the season's maximum.
    const std::int32_t top = table->GetStageByMedal(GetCurrentSeasonMedal());
    for (std::int32_t key = 1; key <= top; ++key) {
        const auto list = _ladderData.find(key);
        if (list == _ladderData.end())
            continue;
        std::vector<LeagueMedalStageRewardItem> found;
        // Goes by the nodes in the player's record, not by those in the table.
        for (std::int32_t node = 0; node < static_cast<std::int32_t>(list->second.size()); ++node) {
            if (GetLadderStageState(key, node) == NodeState::Claimable)
                found.push_back(*table->GetRewardItem(key, node));
        }
        if (!found.empty()) {
            stage = key;
            nodes = std::move(found);
            return;
        }
        // With nothing to claim in this stage, the next stage's first node is offered under this
        // stage's number: if node 0 of stage 4 is claimable, stage becomes 3 while the row in
        // nodes belongs to stage 4.
        if (_ladderData.contains(key + 1) && GetLadderStageState(key + 1, 0) == NodeState::Claimable) {
            stage = key;
            nodes = std::vector<LeagueMedalStageRewardItem>{*table->GetRewardItem(key + 1, 0)};
            return;
        }
    }
}

// Only sends the claim. The ladder data is not changed here, so the node still counts as claimable
// until a record with the new count is loaded.
engine::Task<JsonRPCResult> MedalProfile::ReceiveLadderStageReward(std::int32_t stage, std::int32_t node) {
    return Client::BlockedRequest("ReceiveLeagueMedalStageReward", {engine::Value(stage), engine::Value(node)});
}

} // namespace Zarn
