/*
 * Polls two things from one throttled frame call: how near the next cup battle is, and whether the
 * league day has turned. Notices already given are remembered as keys in a static list, shared by
 * all notifiers, while the last seen day belongs to the instance. Listeners learn of a notice
 * through the messenger, which carries no data.
 */
#include "game/league/battle/champions_league_notifier.h"

#include "game/core/base/messenger.h"
#include "game/core/time/game_env.h"
#include "game/core/time/invoker.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/profile_utils.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group_mgr.h"

#include "engine/base/date_time.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Zarn {
namespace {

bool Raised(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

void ChampionsLeagueNotifier::OnFrame() {
    const double now = engine::Time::GameTime();
    if (now <= _nextCheckTime)
        return;
    _nextCheckTime = now + 1.0;
    CheckTBBattle();
    CheckNewDay();
}

void ChampionsLeagueNotifier::CheckTBBattle() {
    if (!GameEnv::IsInGarage() || !CLGroupMgr::Exist() || !TimeManager::Exist())
        return;
    const auto record = CLGroupMgr::Inst()->GetCurrentPrepareGroup();
    // A battle is announced once both sides are known and its state is settled.
    if (!record || record->Attacker == 0 || record->Defender == 0 ||
        record->GroupState == static_cast<std::int32_t>(ChampionsLeague_GroupState::Indeterminacy))
        return;
    const double left = static_cast<double>(record->BattleTime) - TimeManager::Inst()->ServerTimestamp();
    // The bounds are strict and the nearer one is tested first: 300 s left raises nothing, 250 s
    // or exactly 120 s gives the "_5" key, and 100 s gives "_2".
    if (left < NotifyTime_2) {
        const std::string key = record->Id + "_2";
        if (Raised(_notifiedRecord, key))
            return;
        // The five-minute notice cannot follow the two-minute one.
        if (!Raised(_notifiedRecord, record->Id + "_5"))
            _notifiedRecord.push_back(record->Id + "_5");
        _notifiedRecord.push_back(key);
    } else if (left < NotifyTime_5) {
        const std::string key = record->Id + "_5";
        if (Raised(_notifiedRecord, key))
            return;
        _notifiedRecord.push_back(key);
    } else {
        return;
    }
    // Reached only when a new key was recorded above.
    Messenger<>::Broadcast("MSG_HasNewChampionsLeagueNotice", MessengerMode::DontRequireListener);
}

void ChampionsLeagueNotifier::CheckNewDay() {
    if (!TimeManager::Exist())
        return;
    // The offset moves the day's boundary: with 28800, a stamp of 57600 becomes 86400, the start
    // of the next day.
    const double shifted = TimeManager::Inst()->ServerTimestamp() + TimeUtil::GetServerLogicZoneOffset();
    const std::int32_t day = engine::DateTime::FromUnixSeconds(shifted).Day();
    // The first check just records the day. Testing for a difference, not an increase, also
    // catches the 31st turning to the 1st.
    if (lastDay != -1 && day != lastDay) {
        ProfileMgr::Get<ChampionsLeagueProfile>()->SetTodayJoinedBattleIndex(0);
        Invoker::Inst()->InvokeDelay(Invoker::Callback(&ChampionsLeagueNotifier::delay2SyncUserprofile), kSyncDelay, 0);
    }
    lastDay = day;
}

// Static, so the delayed callback needs no notifier instance.
void ChampionsLeagueNotifier::delay2SyncUserprofile() {
    ProfileUtils::RequestUpdateUserProfile();
}

} // namespace Zarn
