/*
 * Keeps the ordered list of owned planes and derives from it what the player may fly, what the
 * hangar marks count and how a plane scores. Load rebuilds the list through AddPlaneToOwnerPlanes,
 * so the same filter applies to loaded and added planes. Ownership and usability differ: a plane
 * on season trial is usable without being in the list, and each method picks the test it needs.
 * The selected planes are kept in the local user profile and checked again whenever they are read.
 */
#include "game/planes/progression/plane_profile.h"

#include "game/activities/sign_in/sign_in_reward_profile.h"

#include "engine/base/errors.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_availability.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/tech_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/pages/marks/mark_storage.h"

#include <algorithm>

namespace Zarn {
namespace {

bool IsOnSeasonTrial(std::string_view planeCode) {
    return ProfileMgr::Get<SeasonManualProfile>()->IsPlaneExperiencing(std::string(planeCode));
}

bool Seen(const std::vector<std::string>& seenUnlockPlanes, const std::string& code) {
    return std::ranges::find(seenUnlockPlanes, code) != seenUnlockPlanes.end();
}

} // namespace

void PlaneProfile::UpdateCategoryLockedPlaneCount(const std::vector<std::string>& seenUnlockPlanes, std::int32_t& c,
                                                  std::int32_t& b, std::int32_t& a, std::int32_t& s) const {
    // The counters are reset here, so the caller's earlier values do not add to the result. Planes
    // of categories other than the four below are left out.
    c = b = a = s = 0;
    for (const auto& row : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetCurrentUnlockedAndDontOwnedPlane()) {
        if (!row || !row->ID || Seen(seenUnlockPlanes, *row->ID))
            continue;
        switch (row->Category) {
        case PlaneCategory::C:
            ++c;
            break;
        case PlaneCategory::B:
            ++b;
            break;
        case PlaneCategory::A:
            ++a;
            break;
        case PlaneCategory::S:
            ++s;
            break;
        default:
            break;
        }
    }
}

const std::array<std::int32_t, 14>& PlaneProfile::NoSeePlaneCnt(const std::vector<std::string>& seenUnlockPlanes) {
    _noSeeArr.fill(0);
    // Without a mark storage, `marks` stays null and only the ordinary planes are counted.
    const MarkStorage* marks = MarkStorage::Exist() ? MarkStorage::Inst() : nullptr;
    for (const auto& row : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfoList()) {
        if (!row || !row->ID || row->Category == PlaneCategory::None || Seen(seenUnlockPlanes, *row->ID))
            continue;
        const bool ordinary = PlaneEtcInfoCfgData::IsPlaneUnlockedByInfo(*row) && row->IsOpen &&
                              !PlaneEtcInfoCfgData::IsPushPlaneByInfo(row.get()) &&
                              row->AvailableLimt != PlaneAvailableLimit::gift;
        // Testing `!ordinary` first skips the ownership and mark lookups for a plane that already
        // counts; a plane adds one at most.
        const bool ownedUnviewed = !ordinary && IsPlaneOwned(*row->ID) && marks && marks->NeedMultipleClick(*row->ID);
        const auto slot = static_cast<std::size_t>(row->Category);
        // The category's numeric value is the index, so a value beyond the 14 slots is dropped
        // instead of written outside the array.
        if ((ordinary || ownedUnviewed) && slot < _noSeeArr.size())
            ++_noSeeArr[slot];
    }
    return _noSeeArr;
}

void PlaneProfile::AddPlaneToOwnerPlanes(const std::string& planeCode) {
    // Skipping a code already listed keeps its first position, so the indexes from
    // GetOwnedPlaneIdx do not shift and the owned count holds no duplicates.
    if (planeCode.empty() || IsPlaneOwned(planeCode) || !PlaneLookup::IsValidPlane(planeCode))
        return;
    _ownerPlanes.push_back(planeCode);
}

bool PlaneProfile::IsPlaneOwned(std::string_view plane) const {
    return GetOwnedPlaneIdx(plane) >= 0;
}

std::int32_t PlaneProfile::GetOwnedPlaneIdx(std::string_view planeCode) const {
    const auto found = std::ranges::find(_ownerPlanes, planeCode);
    return found != _ownerPlanes.end() ? static_cast<std::int32_t>(found - _ownerPlanes.begin()) : -1;
}

std::vector<std::string> PlaneProfile::GetOwnedPlanes(PlaneCategory category) const {
    std::vector<std::string> planes;
    for (const auto& code : _ownerPlanes) {
        if (PlaneLookup::GetPlaneCategory(code) == category)
            planes.push_back(code);
    }
    return planes;
}

// Appends to what the list already holds; a caller that wants only the owned planes must pass an
// empty one.
void PlaneProfile::BackupOwnedPlane(std::vector<std::string>* list) const {
    if (list != nullptr)
        list->insert(list->end(), _ownerPlanes.begin(), _ownerPlanes.end());
}

bool PlaneProfile::IsPlaneUsable(std::string_view planeCode) const {
    return IsPlaneOwned(planeCode) || IsOnSeasonTrial(planeCode);
}

std::string PlaneProfile::CurrentPlane() const {
    // The fallback is returned but not stored. When a trial ends, the base plane is answered while
    // the stored code stays, and it counts again once that plane is usable. The base plane itself
    // is not checked for ownership.
    auto stored = ProfileMgr::LocalUserProfile()->CurrentPlane();
    return IsPlaneUsable(stored) ? stored : std::string(BasePlaneName);
}

void PlaneProfile::SetCurrentPlane(const std::string& value) {
    if (!IsPlaneUsable(value))
        return;
    ProfileMgr::LocalUserProfile()->SetCurrentPlane(value);
    // This call tests ownership itself, so choosing a plane on trial changes the overall selection
    // and leaves the category's plane as it was.
    SetCurrentCategoryPlane(value);
}

void PlaneProfile::SetCurrentCategoryPlane(const std::string& planeCode) {
    if (!IsPlaneOwned(planeCode))
        return;
    const auto category = PlaneLookup::CategoryName(PlaneLookup::GetPlaneCategory(planeCode));
    ProfileMgr::LocalUserProfile()->SetCurrentPlane(category, planeCode);
}

std::string PlaneProfile::GetCurrentCategoryPlane(PlaneCategory category) const {
    auto stored = ProfileMgr::LocalUserProfile()->GetCurrentPlane(PlaneLookup::CategoryName(category));
    // The stored code can outlive a sale or a change of category in the catalogue, so both are
    // checked at each read.
    if (stored.empty() || !IsPlaneOwned(stored) || PlaneLookup::GetPlaneCategory(stored) != category)
        return {};
    return stored;
}

bool PlaneProfile::HaveFirstPurchasePlane() const {
    const auto etc = ProfileMgr::GameEtcProfile();
    return std::ranges::any_of(FirstPurchasePlaneCode,
                               [&](std::string_view code) { return IsPlaneOwned(code) || etc->IsSelledPlane(code); });
}

bool PlaneProfile::CanReceiveFirstPurchaseReward() const {
    return ProfileMgr::GameEtcProfile()->IsBuyIAPAfterVersion160() && !HaveFirstPurchasePlane();
}

// Only four codes carry a condition; no code at all, or another one, is allowed.
bool PlaneProfile::IsAddSpecialPlaneToPushList(const std::optional<std::string>& planeCode) const {
    if (!planeCode)
        return true;
    if (*planeCode == "B114" || *planeCode == "A103") {
        const double registerTime = ProfileMgr::Get<RegisterRewardProfile>()->GetRegisterTime();
        const TimeManager* clock = TimeManager::Inst();
        const double now = clock != nullptr ? clock->ServerTime() : 0.0;
        // The wait of 950400 seconds is 11 days, and it must be exceeded: registered at 1000000, a
        // plane is held back at 1950400 and offered just after. Without a clock `now` is 0, which
        // keeps the result false for a registration time of 0 or more.
        return kAfterPushPlaneTime - (now - registerTime) < 0.0;
    }
    // These are the first-purchase planes themselves, offered here only once one of the two has
    // been owned or sold.
    if (*planeCode == "A301" || *planeCode == "A302")
        return ProfileMgr::GameEtcProfile()->IsBuyIAPAfterVersion160() && HaveFirstPurchasePlane();
    return true;
}

void PlaneProfile::Load(const std::optional<std::string>& jsonContent) {
    const auto list = ParseOrNone(jsonContent).AsList();
    if (list == nullptr)
        return;
    // Cleared only after the text proved to be a list, so an unreadable text keeps the planes
    // already known. A null member throws midway, and the list then holds the accepted planes that
    // came before it.
    _ownerPlanes.clear();
    for (std::size_t i = 0; i < list->Count(); ++i) {
        const auto& member = (*list)[i];
        if (member.IsNone())
            throw engine::NullReferenceError("OwnerPlanes: a member is null");
        AddPlaneToOwnerPlanes(member.ToString());
    }
}

PlaneRequest PlaneProfile::PurchasePlane(const std::string& planeCode, std::int32_t flag) {
    return {"PlaneLogic:PurchasePlane", {planeCode, flag}};
}

PlaneRequest PlaneProfile::PurchasePushPlane(const std::string& planeCode, std::int32_t flag) {
    return {"PlaneLogic:PurchasePushPlane",
            {planeCode, flag, static_cast<std::int32_t>(PlaneLookup::GetPlaneCategory(planeCode))}};
}

PlaneRequest PlaneProfile::SellPlane(const std::string& planeCode) {
    return {"PlaneLogic:SellPlane", {planeCode}};
}

// One calculator serves each call and is set anew, so both branches set technology, equipment,
// level and character ratio. Leaving one out of a branch would let the previous plane's value leak
// into this score.
float PlaneProfile::GetPlaneScore(const std::string& planeCode, PlaneAttrCalc** calc, bool useDispLevel,
                                  PlaneScoreType type) {
    constexpr float kStrengthenModulus = 2.0f;
    _calc->SetPlane(planeCode);
    const auto levels = ProfileMgr::PlaneLevelProfile();
    if (IsPlaneUsable(planeCode)) {
        _calc->SetTech(&ProfileMgr::TechProfile()->GetTechRecordDic(planeCode));
        _calc->SetEquipment(&ProfileMgr::EquipProfile()->GetAllActiveEquipments(planeCode), nullptr,
                            kStrengthenModulus);
        _calc->SetPlaneLevel(useDispLevel ? levels->GetDisplayPlaneLevel(planeCode) : levels->GetPlaneLevel(planeCode));
        _calc->SetCharacterScoreRatio(false);
    } else {
        _calc->SetTech(nullptr);
        _calc->SetEquipment(nullptr, nullptr, kStrengthenModulus);
        // A plane the player cannot use is scored at its initial level, which includes the
        // season's gain for a theme plane, and `useDispLevel` has no effect on it.
        _calc->SetPlaneLevel(levels->GetPlaneInitLevel(planeCode));
        _calc->SetCharacterScoreRatio(std::nullopt);
    }
    // `_calc` keeps ownership, so the caller must not delete the pointer, and must read from it
    // before another score is asked for.
    if (calc)
        *calc = _calc.get();
    return _calc->GetPlaneScore(type);
}

// Uses the displayed level, so a usable theme plane is scored with its season gain; a score of
// 1234.9 gives 1234.
std::int32_t PlaneProfile::GetPlaneScore(const std::string& planeCode) {
    return static_cast<std::int32_t>(GetPlaneScore(planeCode, nullptr, true, PlaneScoreType::All));
}

} // namespace Zarn
