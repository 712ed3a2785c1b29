/*
 * Turns one member object of a team record into a TeamMember and answers small questions about it.
 * FromRecord starts from a new object, so a key absent from the record leaves the default, not the
 * value from an earlier load. Several values are JSON texts nested in the record, which
 * TeamRecord::Text extracts before they are parsed.
 */
#include "game/teams/team_member.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/json_profile.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/teams/team_record.h"

namespace Zarn {
namespace {

/// Titles of old records count 1, 2 and 3; the ladder's own values start at 10.
constexpr std::int32_t kOldTitleScale = 10;

/// This season's medals from a member's "MedalRecord" text; 0 without a current season.
std::int32_t SeasonMedals(const std::optional<std::string>& text) {
    const engine::Value parsed = JsonProfile::ParseOrNone(text);
    const auto record = parsed.AsDict();
    const auto current = DataUtil::TryGetDictionary(record.get(), "cur");
    try {
        // A null season, like a failed parse, counts as 0 medals.
        const auto season = MedalProfile::ParseSeason(current.get());
        return season == nullptr ? 0 : season->T;
    } catch (const std::exception& error) {
        // One member's record that does not read costs that member's medals, not the team.
        engine::Log::Exception(error, "TeamMember: a medal record that does not read");
        return 0;
    }
}

} // namespace

TeamMember TeamMember::FromRecord(std::int32_t id, const engine::ValueDict* record) {
    TeamMember member;
    member.id = id;
    // A null record still yields a member, with the id set and the rest at defaults, so the player
    // keeps his place in the list.
    if (record == nullptr)
        return member;
    const engine::ValueDict& r = *record;
    member.UserAlias = DataUtil::TryGetString(r, "UserAlias");
    member.Exp = DataUtil::TryGetInt(r, "Exp");
    // Level is derived from Exp and is not read from the record; without "Exp" it stays 0 and the
    // level table is not asked.
    if (r.Contains("Exp"))
        member.Level = CfgDataCollection::GetExpCfgData()->GetLevel(member.Exp);
    if (r.Contains("MedalRecord"))
        member.VSPoint = SeasonMedals(TeamRecord::Text(r, "MedalRecord"));
    if (r.Contains("TeamEtc")) {
        const engine::Value parsed = JsonProfile::ParseOrNone(TeamRecord::Text(r, "TeamEtc"));
        // Both join times stay 0 when the text does not parse to an object.
        if (const auto times = parsed.AsDict()) {
            member.JoinTeamTime = DataUtil::TryGetLong(*times, "jt");
            member.RealyJoinTeamTime = DataUtil::TryGetLong(*times, "rjt");
        }
    }
    const std::int32_t title = DataUtil::TryGetInt(r, "T");
    // Brings both scales to one, so titles can be compared with TeamTitleEnum: an old 2 becomes
    // 20, a 20 stays 20, and a missing title stays 0.
    member.TeamTitle = title < kOldTitleScale ? title * kOldTitleScale : title;
    member.Reward = DataUtil::TryGetInt(r, "R");
    if (r.Contains("DR"))
        member.DonationRequestProfile.LoadProfile(TeamRecord::Text(r, "DR"));
    if (r.Contains("DN"))
        member.DonationProfile.LoadProfile(TeamRecord::Text(r, "DN"));
    member.Vip = DataUtil::TryGetLong(r, "Vip");
    member.HasSeasonManualPrivilege = DataUtil::TryGetInt(r, "SMT") == 1;
    return member;
}

bool TeamMember::IsVip() const {
    // The last second still counts as VIP; before a TimeManager exists nobody is VIP.
    return TimeManager::Exist() && TimeManager::Inst()->ServerTimestamp() <= static_cast<double>(Vip);
}

std::string TeamMember::ToString() const {
    return "TeamMember : " + std::to_string(id) + " , " + UserAlias + " , title " + std::to_string(TeamTitle);
}

} // namespace Zarn
