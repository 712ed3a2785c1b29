// The catalogue's answers that depend on the player: what is unlocked, what can be bought and at
// which price, and which pushed planes are on offer. Kept apart from the table's reading.
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/medal_profile.h"
#include "game/store/festival_plane/festival_plane_iap_pack_data.h"
#include "game/world/map/map_building_profile.h"

#include <algorithm>
#include <utility>

namespace Zarn {

namespace {

// Fetches a row that must exist and throws otherwise, so CanAdvanceBuy and IsPlaneUnlocked need no
// null test. The reference outlives the local pointer because the catalogue's own list shares the
// row; do not hold it across a reload of the table.
const PlaneEtcInfo& RowOf(const PlaneEtcInfoCfgData& catalogue, const std::string& code) {
    const auto row = catalogue.GetPlaneEtcInfo(code);
    if (!row)
        throw engine::NullReferenceError("planeEtcInfo has no row for " + code);
    return *row;
}

// The medal unlocks compare the medals of the season running now.
std::int32_t CurrentSeasonMedals() {
    return ProfileMgr::Get<MedalProfile>()->GetCurrentSeasonMedal();
}

bool IsBossBeaten(std::int32_t boss) {
    return ProfileMgr::Get<MapBuildingProfile>()->IsKilledBoss(boss);
}

bool IsOfferedByFestivalPacks(const std::string& code) {
    return CfgDataCollection::GetTextCfg<FestivalPlaneIapPackData>()->IsAddPushPlaneList(code);
}

} // namespace

bool PlaneEtcInfoCfgData::IsPlaneUnlocked(const std::string& code) const {
    return IsPlaneUnlockedByInfo(RowOf(*this, code));
}

// UnlockArg changes meaning with the unlock type: a player level, a boss number or a medal count.
// Levels and medals are enough at equality, so level 10 opens a plane with argument 10. For dates
// the row is asked instead and the argument is not passed.
bool PlaneEtcInfoCfgData::IsPlaneUnlockedByInfo(const PlaneEtcInfo& info) {
    switch (info.UnlockType) {
    case PlaneUnlockType::level:
        return UserProfile::Inst().Level() >= info.UnlockArg;
    // This type does not unlock through the row, yet GetCurrentUnlockedAndOwnedPlane can still
    // list such a plane once it is owned.
    case PlaneUnlockType::achi:
        return false;
    case PlaneUnlockType::boss:
        return IsBossBeaten(info.UnlockArg);
    // The five medal types share one test; the letter in the type plays no part here.
    case PlaneUnlockType::medal:
    case PlaneUnlockType::medalC:
    case PlaneUnlockType::medalB:
    case PlaneUnlockType::medalA:
    case PlaneUnlockType::medalS:
        return CurrentSeasonMedals() >= info.UnlockArg;
    case PlaneUnlockType::date:
        return info.IsAfterUnlockDate();
    }
    // Reached by a number outside the cases above; the plane then counts as locked.
    engine::Log::Error("飞机解锁错误" + info.ID.value_or("") + "    " +
                       std::to_string(static_cast<std::int32_t>(info.UnlockType)));
    return false;
}

bool PlaneEtcInfoCfgData::CanAdvanceBuy(const std::string& code) const {
    const PlaneEtcInfo& info = RowOf(*this, code);
    if (info.AvailableLimt != PlaneAvailableLimit::unlock || info.UnlockType != PlaneUnlockType::level)
        return false;
    // The first plane of the sequence gets its own code back, which is why equality below means
    // that no earlier plane is needed. With level arguments 5, 10 and 15, the plane at 10 requires
    // owning the one at 5.
    const std::string before = FindPreSameUnlockTypePlane(code);
    if (before.empty())
        return false;
    return before == code || ProfileMgr::PlaneProfile()->IsPlaneOwned(before);
}

// The order of the tests picks the kind. For a plane that is not pushed, needs level 10 and whose
// predecessor is owned, a level 7 player gets kind 2 with AdvCost, and a level 10 player gets kind
// 1 with Cost. Whether the plane itself is already owned is not tested.
void PlaneEtcInfoCfgData::GetPurchaseInfo(const std::string& code, std::int32_t& flag, ResCost& cost) const {
    flag = 0;
    const auto row = GetPlaneEtcInfo(code);
    if (!row)
        return;
    // A pushed plane is priced without asking whether it is unlocked or on offer.
    if (IsPushPlane(code)) {
        const bool sold = ProfileMgr::GameEtcProfile()->IsSelledPlane(code);
        const ResCost& price = sold ? row->SecBuyCost : row->Cost;
        cost.SetValue(price.CostType, price.CostValue);
        flag = sold ? 3 : 1;
    } else if (IsPlaneUnlockedByInfo(*row)) {
        cost.SetValue(row->Cost.CostType, row->Cost.CostValue);
        flag = 1;
    } else if (CanAdvanceBuy(code)) {
        cost.SetValue(row->AdvCost.CostType, row->AdvCost.CostValue);
        flag = 2;
    }
}

std::vector<std::string> PlaneEtcInfoCfgData::GetCurrentUnlockedAndOwnedPlane(std::int32_t level) const {
    const auto planes = ProfileMgr::PlaneProfile();
    std::vector<std::string> codes;
    for (const RowPtr& row : GetPlaneEtcInfoList()) {
        if (!row || !row->ID || !row->IsOpen || row->AvailableLimt != PlaneAvailableLimit::unlock)
            continue;
        // The given level can add planes but not remove them. With the player at level 10, an
        // argument of 20 adds a plane needing 15, while an argument of 5 keeps one needing 8,
        // because the next test reads the player's real level.
        const bool byLevel = row->UnlockType == PlaneUnlockType::level && level >= row->UnlockArg;
        if (byLevel || IsPlaneUnlockedByInfo(*row) || planes->IsPlaneOwned(*row->ID))
            codes.push_back(*row->ID);
    }
    return codes;
}

void PlaneEtcInfoCfgData::GetCurrentUnlockedPushPlane(std::vector<std::string>* c, std::vector<std::string>* b,
                                                      std::vector<std::string>* a, std::vector<std::string>* s) const {
    for (std::vector<std::string>* list : {c, b, a, s}) {
        if (list)
            list->clear();
    }
    const auto planes = ProfileMgr::PlaneProfile();
    const auto etc = ProfileMgr::GameEtcProfile();
    std::vector<RowPtr> offered;
    for (const RowPtr& row : GetPlaneEtcInfoList()) {
        if (!row || !row->ID || !row->IsOpen)
            continue;
        const std::string& code = *row->ID;
        if (!IsPushPlaneByInfo(row.get()) || !IsPlaneUnlockedByInfo(*row) || planes->IsPlaneOwned(code) ||
            !planes->IsAddSpecialPlaneToPushList(code) || !IsOfferedByFestivalPacks(code) || etc->IsSelledPlane(code))
            continue;
        offered.push_back(row);
    }
    // Each class lists its planes by push order, catalogue order among equals.
    std::vector<std::size_t> order(offered.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The index as second key rules out ties, so std::sort, which is not stable, still keeps
    // catalogue order: PushOrd values 2, 1, 2 give the indexes 1, 0, 2.
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return std::pair(offered[x]->PushOrd, x) < std::pair(offered[y]->PushOrd, y);
    });
    std::vector<RowPtr> sorted;
    for (std::size_t i : order)
        sorted.push_back(offered[i]);
    offered = std::move(sorted);
    for (const RowPtr& row : offered) {
        std::vector<std::string>* list = nullptr;
        switch (row->Category) {
        case PlaneCategory::C:
            list = c;
            break;
        case PlaneCategory::B:
            list = b;
            break;
        case PlaneCategory::A:
            list = a;
            break;
        case PlaneCategory::S:
            list = s;
            break;
        // S2 and other classes have no list, so their planes are logged and left out.
        default:
            engine::Log::Error("unkowned PlaneCategory:" + std::string(PlaneCategoryName(row->Category)));
            continue;
        }
        // A null list is allowed; the planes of its class are passed over.
        if (list)
            list->push_back(*row->ID);
    }
}

std::vector<PlaneEtcInfoCfgData::RowPtr> PlaneEtcInfoCfgData::GetCurrentUnlockedAndDontOwnedPlane() const {
    const auto planes = ProfileMgr::PlaneProfile();
    std::vector<RowPtr> rows;
    for (const RowPtr& row : GetPlaneEtcInfoList()) {
        // Availability excludes gift here, whereas GetCurrentUnlockedAndOwnedPlane demands unlock.
        if (!row || !row->ID || IsPushPlaneByInfo(row.get()) || !row->IsOpen || !IsPlaneUnlockedByInfo(*row) ||
            planes->IsPlaneOwned(*row->ID) || row->AvailableLimt == PlaneAvailableLimit::gift)
            continue;
        rows.push_back(row);
    }
    return rows;
}

std::int32_t PlaneEtcInfoCfgData::GetOwnedPlaneCount(PlaneCategory category) const {
    const auto planes = ProfileMgr::PlaneProfile();
    std::int32_t count = 0;
    for (const std::string& code : GetPlaneList(category)) {
        if (planes->IsPlaneOwned(code))
            ++count;
    }
    return count;
}

} // namespace Zarn
