/*
 * Reads a league record from a dictionary and answers questions about it and its series.
 * FromDictionary sets the id and leaves the other fields to UpdateFrom. Questions about one round
 * use those fields directly, while questions about the series go through Round, which works out a
 * sibling's id and looks it up in the caller's table. Siblings are not stored in the record, so a
 * series answer reflects whatever table is passed in.
 */
#include "game/league/groups/cl_group.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/data/profiles/user_profile.h"

#include <array>
#include <cmath>

namespace Zarn {
namespace {

// A missing key and a value that does not convert both give 0, which the rest of the class reads
// as "none" for players, winner and riser.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

// Keeps absent or None apart from an empty string. Callers for whom both mean the same use
// IsEmpty.
std::optional<std::string> TextOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return std::nullopt;
    return value->ToString();
}

bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

// States whose result may enter the series score. BattleInvalid is left out here, although
// UpdateFrom does treat it as finished.
bool Counted(std::int32_t state) {
    return state == static_cast<std::int32_t>(ChampionsLeague_GroupState::BattleFinish) ||
           state == static_cast<std::int32_t>(ChampionsLeague_GroupState::QuickFinish);
}

constexpr std::int32_t kInBattle = static_cast<std::int32_t>(ChampionsLeague_GroupState::InBattle);
constexpr std::int32_t kLastGroupSlot = static_cast<std::int32_t>(ChampionsLeague_GroupType::GroupCompetition_D);

} // namespace

std::shared_ptr<CLGroup> CLGroup::FromDictionary(const std::shared_ptr<engine::ValueDict>& dict) {
    if (dict == nullptr)
        return nullptr;
    const engine::Value* id = dict->Find("id");
    if (id == nullptr || id->IsNone())
        return nullptr;
    auto group = std::make_shared<CLGroup>();
    // The id must be set before UpdateFrom, which rejects a dictionary whose id differs from the
    // record's.
    group->Id = id->ToString();
    group->UpdateFrom(dict);
    return group;
}

void CLGroup::UpdateFrom(const std::shared_ptr<engine::ValueDict>& dict) {
    if (dict == nullptr)
        return;
    // Checked before any field is written, so a rejected dictionary leaves the record as it was.
    const engine::Value* id = dict->Find("id");
    if (id == nullptr || id->ToString() != Id) {
        engine::Log::Error("错误的群组更新信息 " + engine::Json::Write(engine::Value(dict)));
        return;
    }
    // The dictionary is shared, not copied. Raw reads the room values from it later, as they have
    // no fields of their own.
    RawDict = dict;
    // Every field follows the dictionary: an update replaces the record, it never merges.
    const engine::ValueDict& d = *dict;
    BattleId = IntOf(d, "bId");
    GroupId = IntOf(d, "group");
    Stage = IntOf(d, "stg");
    GameMode = IntOf(d, "gm");
    GroupState = IntOf(d, "state");
    Attacker = IntOf(d, "aId");
    AttackerName = TextOf(d, "aNm");
    AttackerAvatar = TextOf(d, "aAv");
    AttackerTeamId = IntOf(d, "aTid");
    AttackerPlaneCode = TextOf(d, "aPl");
    Defender = IntOf(d, "dId");
    DefenderName = TextOf(d, "dNm");
    DefenderAvatar = TextOf(d, "dAv");
    DefenderTeamId = IntOf(d, "dTid");
    DefenderPlaneCode = TextOf(d, "dPl");
    Winner = IntOf(d, "gW");
    Riser = IntOf(d, "rs");
    BattleTime = IntOf(d, "btm");
    constexpr std::int32_t kGroup824First = 82400;
    constexpr std::int32_t kGroup824Last = 82499;
    constexpr std::int32_t kGroup422First = 42200;
    constexpr std::int32_t kGroup422Last = 42299;
    // Both stage range and group slot must fit: stage 82403 with group 2 is GroupCompetition824,
    // but with group 4 it falls through to Null.
    if (Stage >= kGroup824First && Stage <= kGroup824Last && GroupId <= kLastGroupSlot)
        StageType = ChampionsLeague_StageType::GroupCompetition824;
    else if (Stage >= kGroup422First && Stage <= kGroup422Last && GroupId <= kLastGroupSlot)
        StageType = ChampionsLeague_StageType::GroupCompetition422;
    else
        StageType = ChampionsLeague_StageType::Null;
    IsBattleFinished =
        Counted(GroupState) || GroupState == static_cast<std::int32_t>(ChampionsLeague_GroupState::BattleInvalid);
    // An empty set of members arrives as an empty list.
    ActorProperties.Clear();
    // A member whose value is not a map is kept with a null value, so it still counts in
    // GetPlayerCount and Contain.
    if (const engine::Value* aps = d.Find("aps"); aps != nullptr && aps->AsDict())
        for (const auto& entry : *aps->AsDict())
            ActorProperties.Set(entry.key, entry.value.AsDict() ? entry.value : engine::Value());
}

std::string CLGroup::ToString() const {
    return engine::Format("id:{0}", Id);
}

std::optional<std::string> CLGroup::Raw(const char* key) const {
    return RawDict ? TextOf(*RawDict, key) : std::nullopt;
}

bool CLGroup::CanJoin(std::int32_t playerId) const {
    const std::int32_t id = playerId == 0 ? UserProfile::Inst().id() : playerId;
    return id == Attacker || id == Defender;
}

std::int32_t CLGroup::GetLeftTime(double serverNow) const {
    // With a battle at 100 and the clock at 98.5 this gives 2. At 100.5 it gives 0, and it turns
    // negative only from a full second after the start.
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(BattleTime) - serverNow));
}

bool CLGroup::IsAttackerGiveUp() const {
    // Both sides must be set, so a seat with no opponent is not taken for a forfeit. An absent
    // plane code is what marks the side that did not come.
    return IsBattleFinished && Attacker != 0 && Defender != 0 && IsEmpty(AttackerPlaneCode);
}

bool CLGroup::IsDefenderGiveUp() const {
    return IsBattleFinished && Defender != 0 && Attacker != 0 && IsEmpty(DefenderPlaneCode);
}

bool CLGroup::IsGroupBattleJoined() const {
    // One side with a plane is enough, but a winner must already be set, so a battle still running
    // does not count.
    return Winner != 0 && Defender != 0 && Attacker != 0 &&
           (!IsEmpty(AttackerPlaneCode) || !IsEmpty(DefenderPlaneCode));
}

std::shared_ptr<CLGroup> CLGroup::Round(const CLGroupTable& table, std::int32_t round) const {
    const std::int32_t own = Stage % 10;
    // The record's own round is looked up as well, so the result is the table's record, or null if
    // the table does not hold this id.
    if (own == round) {
        const auto self = table.find(Id);
        return self != table.end() ? self->second : nullptr;
    }
    // The siblings' stages, by this record's round digit: the first, the second, or any other.
    std::int32_t target = 0;
    // The last digit of the stage is the round, so siblings lie one or two apart: from 82403,
    // round 1 is 82401 and round 2 is 82402.
    if (round == 1)
        target = own == 2 ? Stage - 1 : Stage - 2;
    else if (round == 2)
        target = own == 1 ? Stage + 1 : Stage - 1;
    else
        target = own == 1 ? Stage + 2 : Stage + 1;
    std::string sibling = Id;
    const std::string stage = std::to_string(Stage);
    const std::string replacement = std::to_string(target);
    // Every occurrence of the stage in the id is replaced. The search resumes behind the inserted
    // text, so the loop cannot match its own replacement.
    for (std::size_t at = sibling.find(stage); at != std::string::npos;
         at = sibling.find(stage, at + replacement.size()))
        sibling.replace(at, stage.size(), replacement);
    const auto found = table.find(sibling);
    return found != table.end() ? found->second : nullptr;
}

bool CLGroup::IsAttackerGiveUpAllGroup(const CLGroupTable& table) const {
    // A round missing from the table is passed over; only a record that is present and not
    // forfeited makes the answer false.
    for (std::int32_t round = 1; round <= 3; ++round)
        if (const auto record = Round(table, round); record && !record->IsAttackerGiveUp())
            return false;
    return true;
}

bool CLGroup::IsDefenderGiveUpAllGroup(const CLGroupTable& table) const {
    for (std::int32_t round = 1; round <= 3; ++round)
        if (const auto record = Round(table, round); record && !record->IsDefenderGiveUp())
            return false;
    return true;
}

bool CLGroup::IsAnyGroupBattleJoined(const CLGroupTable& table) const {
    // Unlike the forfeit checks, this needs all three records: one missing round gives false even
    // if another was joined.
    const std::array rounds{Round(table, 1), Round(table, 2), Round(table, 3)};
    for (const auto& record : rounds)
        if (!record)
            return false;
    for (const auto& record : rounds)
        if (record->IsGroupBattleJoined())
            return true;
    return false;
}

void CLGroup::GetDefenderScore2AttackerScoreIn3Group(const CLGroupTable& table, std::int32_t& defenderScore,
                                                     std::int32_t& attackerScore, bool& inBattle) const {
    defenderScore = 0;
    attackerScore = 0;
    inBattle = false;
    const auto count = [&](const CLGroup& round) {
        // The test for a side above 0 keeps a winner of 0 from matching an empty seat. A winner
        // without a plane code scores nothing.
        if (round.Winner == round.Defender && round.Defender > 0 && !IsEmpty(round.DefenderPlaneCode))
            ++defenderScore;
        if (round.Winner == round.Attacker && round.Attacker > 0 && !IsEmpty(round.AttackerPlaneCode))
            ++attackerScore;
    };
    if (const auto first = Round(table, 1)) {
        // A finished first round without both sides leaves the series unscored.
        if (Counted(first->GroupState) && (first->Defender == 0 || first->Attacker == 0))
            return;
        if (Counted(first->GroupState))
            count(*first);
        inBattle = first->GroupState == kInBattle;
    }
    // Rounds 2 and 3 add to the first. If the defender won round 1 with a plane and round 2 is
    // being fought, the result is 1 to 0 with inBattle true.
    for (const std::int32_t round : {2, 3})
        if (const auto record = Round(table, round)) {
            if (Counted(record->GroupState))
                count(*record);
            inBattle = inBattle || record->GroupState == kInBattle;
        }
}

} // namespace Zarn
