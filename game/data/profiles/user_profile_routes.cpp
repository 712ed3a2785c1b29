#include "game/data/profiles/user_profile_routes.h"

#include "game/chests/battle_chest_profile.h"
#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/game_function_profile.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/profiles/timing_profile.h"
#include "game/data/profiles/user_alias_profile.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/raw_mat_profile.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/parts_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/season/medal_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/world/map/map_building_profile.h"

#include <optional>
#include <string>
#include <utility>

namespace Zarn {
namespace {

/// A reply value as the text a profile parses; a JSON null is no text at all.
std::optional<std::string> TextOf(const engine::Value& value) {
    if (value.IsNone())
        return std::nullopt;
    return value.ToString();
}

template <typename T>
void LoadJson(const engine::Value& value) {
    ProfileMgr::Get<T>()->LoadProfile(TextOf(value));
}

// The equipment records replace their lists whole; a null value is an empty record.
void LoadEquipment(const engine::Value& value) {
    ProfileMgr::EquipProfile()->LoadActiveEquipmentsRecord(TextOf(value).value_or(""));
}

void LoadSpareEquipment(const engine::Value& value) {
    ProfileMgr::EquipProfile()->LoadSpareSlotRecord(TextOf(value).value_or(""));
}

void LoadGameFunction(const engine::Value& value) {
    ProfileMgr::GameFunctionProfile()->LoadProfile(TextOf(value));
}

constexpr std::pair<std::string_view, UserProfileRoutes::Route> kRoutes[] = {
    {"UserAliasData", &LoadJson<UserAliasProfile>},
    {"Timing", &LoadJson<TimingProfile>},
    {"GameEtc", &LoadJson<GameEtcProfile>},
    {"MiscRes", &LoadJson<MiscResProfile>},
    {"Reputation", &LoadJson<ReputationProfile>},
    {"ProAcc", &LoadJson<ProgressAccProfile>},
    {"GameFunction", &LoadGameFunction},
    {"Weapon", &LoadJson<WeaponProfile>},
    {"Premiums", &LoadJson<PremiumsProfile>},
    {"Parts", &LoadJson<PartsProfile>},
    {"Blueprint", &LoadJson<BlueprintProfile>},
    {"PlaneLevel", &LoadJson<PlaneLevelProfile>},
    {"OwnerPlanes", &LoadJson<PlaneProfile>},
    {"SznMan", &LoadJson<SeasonManualProfile>},
    {"MedalRecord", &LoadJson<MedalProfile>},
    {"TutorialStage", &LoadJson<TutorialProfile>},
    {"OwnerTechnology", &LoadJson<TechProfile>},
    {"OwnerPlaneCharacter", &LoadJson<PlaneCharacterProfile>},
    {"RawMat", &LoadJson<RawMatProfile>},
    {"MapStatus", &LoadJson<MapBuildingProfile>},
    {"Equipment", &LoadEquipment},
    {"SpareEquipment", &LoadSpareEquipment},
    {"BattleChest", &LoadJson<BattleChestProfile>},
    {"KeyBonusPkg", &LoadJson<KeyBonusPkgProfile>},
    {"RndBonusPkg", &LoadJson<RndBonusPkgProfile>},
    // PENDING(store): "PushPlaneData", "MarketCurList", "MarketCurID", "IAPRecord", "BlueprintGift", "ExchangeGift",
    // "Vip". PENDING(missions): "PvpBonusPkg", "ScoreChest", "FreeChest", the rewards of the daily task page.
    // PENDING(social): "BattleRecord", and the avatar profile behind "OwnAvatar".
    // PENDING(teams): "TeamEtc".
    // PENDING(activities): "OAProfile", "QWRecommendWV6". PENDING(missions): "Achievements", "ActivityMode",
    // "CommonTask".
};

} // namespace

UserProfileRoutes::Route UserProfileRoutes::Find(std::string_view key) {
    for (const auto& [name, route] : kRoutes) {
        if (name == key)
            return route;
    }
    return nullptr;
}

} // namespace Zarn
