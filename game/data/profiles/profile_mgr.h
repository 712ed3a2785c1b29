#pragma once

#include "game/data/profiles/iprofile.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Zarn {

class BlueprintProfile;
class EquipProfile;
class PlaneCharacterProfile;
class RawMatProfile;
class TechProfile;
class TeamProfile;
class TerritoryProfile;
class DailyPeriodRwdProfile;
class DailyShareProfile;
class FestivalShareProfile;
class FestivalLoginRwdProfile;
class FestivalExchangeProfile;
class TeamPvpBonusProfile;
class GameEtcProfile;
class GameFunctionProfile;
class LocalSettings;
class LocalUserProfile;
class MiscResProfile;
class PageRecordProfile;
class PartsProfile;
class PlaneLevelProfile;
class PlaneProfile;
class PremiumsProfile;
class ProgressAccProfile;
class ReputationProfile;
class TimingProfile;
class UserAliasProfile;
class WeaponProfile;

/// The registry through which every subsystem reaches the player's profiles: one object per
/// profile type, made on first use and dropped, all together, before each login. Profiles are
/// shared, so a page that still holds one after the drop keeps a valid (if stale) object; fresh
/// data always comes through the accessors.
class ProfileMgr {
public:
    static constexpr std::size_t kInitialCapacity = 50;

    /// The one profile of type T, made with its default constructor when absent.
    template <typename T>
    static std::shared_ptr<T> Get() {
        static_assert(std::is_base_of_v<IProfile, T>, "the registry holds profiles only");
        auto& slot = Profiles()[std::type_index(typeid(T))];
        if (slot == nullptr)
            slot = InstanceProfile<T>();
        return std::static_pointer_cast<T>(slot);
    }
    template <typename T>
    static bool Exist() {
        return Profiles().contains(std::type_index(typeid(T)));
    }
    template <typename T>
    static std::shared_ptr<T> InstanceProfile() {
        return std::make_shared<T>();
    }
    template <typename T>
    static void Unload() {
        Profiles().erase(std::type_index(typeid(T)));
    }
    static void UnloadAll();

    // The accessors of the profiles that exist so far; each is `Get` of its class.
    static std::shared_ptr<Zarn::BlueprintProfile> BlueprintProfile();
    static std::shared_ptr<Zarn::EquipProfile> EquipProfile();
    static std::shared_ptr<Zarn::PlaneCharacterProfile> PlaneCharacterProfile();
    static std::shared_ptr<Zarn::RawMatProfile> RawMatProfile();
    static std::shared_ptr<Zarn::TechProfile> TechProfile();
    static std::shared_ptr<Zarn::GameEtcProfile> GameEtcProfile();
    static std::shared_ptr<Zarn::GameFunctionProfile> GameFunctionProfile();
    static std::shared_ptr<Zarn::LocalSettings> LocalSettings();
    static std::shared_ptr<Zarn::LocalUserProfile> LocalUserProfile();
    static std::shared_ptr<Zarn::MiscResProfile> MiscResProfile();
    static std::shared_ptr<Zarn::PageRecordProfile> PageRecordProfile();
    static std::shared_ptr<Zarn::PartsProfile> PartsProfile();
    static std::shared_ptr<Zarn::PlaneLevelProfile> PlaneLevelProfile();
    static std::shared_ptr<Zarn::PlaneProfile> PlaneProfile();
    static std::shared_ptr<Zarn::PremiumsProfile> PremiumsProfile();
    static std::shared_ptr<Zarn::ProgressAccProfile> ProgressAccProfile();
    static std::shared_ptr<Zarn::ReputationProfile> ReputationProfile();
    static std::shared_ptr<Zarn::TimingProfile> TimingProfile();
    static std::shared_ptr<Zarn::UserAliasProfile> UserAliasProfile();
    static std::shared_ptr<Zarn::WeaponProfile> WeaponProfile();
    // The player's own team and his part of its chest; defined beside them, in game/teams.
    static std::shared_ptr<Zarn::TeamProfile> TeamProfile();
    static std::shared_ptr<Zarn::TeamPvpBonusProfile> TeamPvpBonusProfile();
    // The territory war's regions; defined beside them, in game/world/territory/data.
    static std::shared_ptr<Zarn::TerritoryProfile> TerritoryProfile();
    // The activity centre's daily, share and festival records; defined beside them, in
    // game/activities/reward_tasks.
    static std::shared_ptr<Zarn::DailyPeriodRwdProfile> DailyPeriodRwdProfile();
    static std::shared_ptr<Zarn::DailyShareProfile> DailyShareRwdProfile();
    static std::shared_ptr<Zarn::FestivalShareProfile> FestivalShareRwdProfile();
    static std::shared_ptr<Zarn::FestivalLoginRwdProfile> FestivalLoginRwdProfile();
    static std::shared_ptr<Zarn::FestivalExchangeProfile> FestivalExchangeProfile();

private:
    using Map = std::unordered_map<std::type_index, std::shared_ptr<IProfile>>;
    static Map& Profiles();
};

} // namespace Zarn
