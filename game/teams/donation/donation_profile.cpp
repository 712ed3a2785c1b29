/*
 * Keeps a member's donation record in two forms: the raw nested dictionary, and counters read out
 * of it on loading. CanDonation weighs the counters and the dictionary against the player's rank,
 * the plane's category and his stock, while Donation writes a gift into both forms. Donation does
 * not repeat the checks of CanDonation, so a caller has to ask that first. The period's count is
 * cleared lazily, on loading and when the cooling time is asked for, and not by a timer.
 */
#include "game/teams/donation/donation_profile.h"

#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/json_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/teams/team_profile.h"
#include "game/teams/team_record.h"

#include <cmath>

namespace Zarn {
namespace {

std::int32_t PeriodLength() {
    return CfgDataCollection::GetMiscCfgData()->DonationDuration();
}

engine::Value NewDict() {
    return engine::Value(std::make_shared<engine::ValueDict>());
}

/// The object under a key, made empty when the key is absent; null when the key holds something
/// else, which the caller treats as a record it cannot write into.
std::shared_ptr<engine::ValueDict> ChildOrMake(engine::ValueDict& parent, const std::string& key) {
    // The returned pointer shares the dictionary stored in the parent, so writing through it
    // changes the record itself.
    if (!parent.Contains(key))
        parent.Set(key, NewDict());
    return parent.Find(key)->AsDict();
}

} // namespace

void DonationProfile::LoadProfile(const std::optional<std::string>& text) {
    const engine::Value parsed = JsonProfile::ParseOrNone(text);
    // The raw record is replaced before the check, so unreadable text leaves it null; Donation has
    // a branch of its own for that state.
    _record = parsed.AsDict();
    if (_record == nullptr)
        return;
    const double now = TeamRecord::ServerNow();
    DonationTime = DataUtil::TryGetLong(*_record, "dt");
    DonationNum = DataUtil::TryGetInt(*_record, "dn");
    TotalDonationNum = DataUtil::TryGetInt(*_record, "tdn");
    TeamDonationNum = 0;
    if (const auto weekly = DataUtil::TryGetDictionary(_record.get(), "twdn")) {
        TeamDonationNum = DataUtil::TryGetInt(*weekly, "n");
        // A count from before the last reset of the team's cycle no longer counts.
        const double counted = DataUtil::TryGetDouble(*weekly, "t");
        const double reset = DataUtil::TryGetDouble(*weekly, "rt");
        // Both conditions are needed: the count predates the reset, and the reset has already
        // happened. With a count at 100 and a reset at 200, it still stands at time 150 and
        // becomes 0 at time 201.
        if (TeamDonationNum != 0 && counted < reset && now > reset)
            TeamDonationNum = 0;
    }
    ExpirePeriod(now);
}

void DonationProfile::ExpirePeriod(double now) {
    // The comparison is strict: when exactly one period has passed since DonationTime, the count
    // still stands.
    if (now - static_cast<double>(DonationTime) > PeriodLength())
        DonationNum = 0;
}

std::int32_t DonationProfile::GetDonationCount(std::int32_t requesterId, std::int64_t requestTime,
                                               const std::string& planeCode) const {
    // The path runs requester id, request time, plane code. Both numbers are turned into decimal
    // text, the same form Donation uses for its keys, so the two must change together.
    const auto byRequester = DataUtil::TryGetDictionary(_record.get(), std::to_string(requesterId));
    const auto byRequest = DataUtil::TryGetDictionary(byRequester.get(), std::to_string(requestTime));
    if (byRequest == nullptr)
        return 0;
    return DataUtil::TryGetInt(*byRequest, planeCode);
}

bool DonationProfile::CanDonation(std::int32_t requesterId, std::int64_t requestTime, const std::string& planeCode,
                                  std::int32_t& reason) const {
    const auto refuse = [&reason](std::int32_t why) {
        reason = why;
        return false;
    };
    reason = 0;
    const std::int32_t myId = UserProfile::Inst().id();
    if (requesterId == myId)
        return refuse(kOwnRequest);
    const double now = TeamRecord::ServerNow();
    const std::int64_t joined = ProfileMgr::Get<TeamProfile>()->GetJoinTime(myId);
    if (now < static_cast<double>(joined + CfgDataCollection::GetMiscCfgData()->NewTeamDonationLimit()))
        return refuse(kNewMember);

    const auto ranks = CfgDataCollection::GetTextCfg<RankEtcCfgData>();
    const std::int32_t rank = ProfileMgr::Get<MedalProfile>()->GetMilitaryRank();
    const std::int32_t allowance = ranks->GetDonateLimit(rank);
    // This check needs no plane, so a used-up allowance is reported even for a plane code the
    // catalogue does not know.
    if (DonationNum >= allowance)
        return refuse(kPeriodUsedUp);
    // A plane the catalogue does not know has no class a rank could be allowed to give.
    const auto plane = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    if (plane == nullptr)
        return refuse(kCategoryNotAllowed);
    const std::int32_t perRequest = ranks->GetBpDonateLimit(rank, plane->Category);
    if (perRequest < 1)
        return refuse(kCategoryNotAllowed);
    const std::int32_t weight = CfgDataCollection::Get<PlaneUpgradeCfgData>()->GetDonationEqualNum(plane->Category);
    // A gift can be too heavy although some allowance is left: with an allowance of 10, a count of
    // 9 and a weight of 2, the sum of 11 is refused, while a weight of 1 just fits.
    if (DonationNum + weight > allowance)
        return refuse(kExceedsAllowance);
    // This limit applies to one plane within one request, unlike the allowance above, which covers
    // the whole period.
    if (GetDonationCount(requesterId, requestTime, planeCode) >= perRequest)
        return refuse(kRequestLimitReached);
    if (ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode) == 0)
        return refuse(kNoBlueprint);
    return true;
}

bool DonationProfile::Donation(const std::string& planeCode, std::int32_t requesterId, std::int64_t requestTime) {
    const std::string requester = std::to_string(requesterId);
    const std::string request = std::to_string(requestTime);
    const auto blueprints = ProfileMgr::BlueprintProfile();
    // Without a raw record the whole path from requester to plane is built here. The blueprint is
    // taken first, so a failure returns before the record or the counters change.
    if (_record == nullptr) {
        if (!blueprints->SubBlueprint(planeCode, 1))
            return false;
        auto planes = std::make_shared<engine::ValueDict>();
        planes->Set(planeCode, engine::Value(1));
        auto requests = std::make_shared<engine::ValueDict>();
        requests->Set(request, engine::Value(planes));
        _record = std::make_shared<engine::ValueDict>();
        _record->Set(requester, engine::Value(requests));
        _record->Set("dn", engine::Value(1));
        _record->Set("tdn", engine::Value(1));
        ++DonationNum;
        ++TotalDonationNum;
        return true;
    }
    const auto requests = ChildOrMake(*_record, requester);
    if (requests == nullptr)
        return false;
    if (!requests->Contains(request)) {
        auto planes = std::make_shared<engine::ValueDict>();
        // Starting at 0 lets the common step below raise the count to 1. If the stock then
        // refuses, the 0 left behind reads the same as a missing entry in GetDonationCount.
        planes->Set(planeCode, engine::Value(0));
        requests->Set(request, engine::Value(planes));
    }
    const auto planes = requests->Find(request)->AsDict();
    // The stock comes last in this chain on purpose: a blueprint is taken only when the record has
    // a place to count it.
    if (planes == nullptr || !planes->Contains(planeCode) || !blueprints->SubBlueprint(planeCode, 1))
        return false;
    planes->Set(planeCode, engine::Value(DataUtil::TryGetInt(*planes, planeCode) + 1));
    ++DonationNum;
    ++TotalDonationNum;
    return true;
}

std::int64_t DonationProfile::DonationCoolingTime() {
    const double now = std::floor(TeamRecord::ServerNow());
    ExpirePeriod(now);
    const double secondsOfDay = TimeManager::Exist() ? std::floor(TimeManager::Inst()->SecondsOfDayServer()) : 0.0;
    // The time left is counted from the start of the server's day, not from DonationTime. With a
    // period of 86400 and 3600 seconds into the day, 82800 remain; without a time manager the full
    // period is returned.
    return PeriodLength() - static_cast<std::int64_t>(secondsOfDay);
}

} // namespace Zarn
