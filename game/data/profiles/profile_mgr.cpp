/*
 * Holds the one table of profiles and defines the named accessors of the profiles whose headers it
 * includes. Each accessor forwards to `Get`, which looks its type up in that table, makes the
 * object on a miss and returns shared ownership of it. The full headers are needed because `Get`
 * checks the base class and constructs the object, while the registry's own header only
 * forward-declares the types.
 */
#include "game/data/profiles/profile_mgr.h"

#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/game_function_profile.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/profiles/timing_profile.h"
#include "game/data/profiles/user_alias_profile.h"

namespace Zarn {

// The table is a local static, built on the first call, so it is ready even for code that runs
// during static initialisation.
ProfileMgr::Map& ProfileMgr::Profiles() {
    static Map profiles = [] {
        Map map;
        map.reserve(kInitialCapacity);
        return map;
    }();
    return profiles;
}

void ProfileMgr::UnloadAll() {
    Profiles().clear();
}

std::shared_ptr<GameEtcProfile> ProfileMgr::GameEtcProfile() {
    // `Zarn::` is required: inside the class the bare name finds this accessor, not the profile
    // type.
    return Get<Zarn::GameEtcProfile>();
}
std::shared_ptr<GameFunctionProfile> ProfileMgr::GameFunctionProfile() {
    return Get<Zarn::GameFunctionProfile>();
}
std::shared_ptr<LocalSettings> ProfileMgr::LocalSettings() {
    return Get<Zarn::LocalSettings>();
}
std::shared_ptr<LocalUserProfile> ProfileMgr::LocalUserProfile() {
    return Get<Zarn::LocalUserProfile>();
}
std::shared_ptr<MiscResProfile> ProfileMgr::MiscResProfile() {
    return Get<Zarn::MiscResProfile>();
}
std::shared_ptr<PageRecordProfile> ProfileMgr::PageRecordProfile() {
    return Get<Zarn::PageRecordProfile>();
}
std::shared_ptr<ProgressAccProfile> ProfileMgr::ProgressAccProfile() {
    return Get<Zarn::ProgressAccProfile>();
}
std::shared_ptr<ReputationProfile> ProfileMgr::ReputationProfile() {
    return Get<Zarn::ReputationProfile>();
}
std::shared_ptr<TimingProfile> ProfileMgr::TimingProfile() {
    return Get<Zarn::TimingProfile>();
}
std::shared_ptr<UserAliasProfile> ProfileMgr::UserAliasProfile() {
    return Get<Zarn::UserAliasProfile>();
}

} // namespace Zarn
