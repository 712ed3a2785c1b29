/*
 * Hands goods to a player by routing each kind to where it is held: resources, parts, modules and
 * activity items go through ServerWallet, while rounds, blueprints, planes and equipment are kept
 * as JSON in the profile. Profile holdings are read whole, changed and written back. Grant picks
 * the route by kind and uses GrantEquipment for single pieces; ShownKey names the same goods for
 * replies.
 */
#include "services/game/store/server_goods.h"

#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/store/res_helper.h"

#include <algorithm>
#include <cctype>

namespace Zarn::Services {
namespace {

/// The kind of the activity centre's own items.
const std::string kActivityItem = "_R";

// Adds to one member of a JSON object kept as a profile key, capped inside 32 bits.
void AddToMember(GameCall& call, const std::string& key, const std::string& member, std::int32_t amount) {
    engine::ValueDict dict = ProfileJson::ReadObject(call.Player().profile, key);
    const engine::Value* held = dict.Find(member);
    // A missing, unreadable or negative amount counts as 0. The sum is made in 64 bits, so
    // 2147483000 + 1000 is capped at 2147483647 instead of overflowing.
    const std::int64_t before = held != nullptr ? std::max<std::int64_t>(held->TryToInt32().value_or(0), 0) : 0;
    dict.Set(member, static_cast<std::int32_t>(std::min<std::int64_t>(before + amount, INT32_MAX)));
    ProfileJson::Write(call, key, std::move(dict));
}

// The player's own "EquipRep" wins when it is readable; otherwise the table's initial volume
// applies.
std::int32_t StorageCapacity(const PlayerRecord& player) {
    const engine::ValueDict etc = ProfileJson::ReadObject(player.profile, "GameEtc");
    const engine::Value* rep = etc.Find("EquipRep");
    const auto shipped = CfgDataCollection::GetMiscCfgData()->EquipRepInitVolume();
    return rep != nullptr ? rep->TryToInt32().value_or(shipped) : shipped;
}

} // namespace

void ServerGoods::GrantEquipment(GameCall& call, const std::string& equipmentId) {
    engine::ValueList spare = ProfileJson::ReadList(call.Player().profile, "SpareEquipment");
    // Tested before adding: with a capacity of 20, the twentieth piece fits and the next one
    // fails.
    if (static_cast<std::int32_t>(spare.Count()) >= StorageCapacity(call.Player()))
        Fail(kStorageFull, "the equipment storage is full");
    spare.Add(equipmentId);
    ProfileJson::Write(call, "SpareEquipment", std::move(spare));
}

void ServerGoods::Grant(GameCall& call, const std::string& k1, const std::string& id, std::int32_t amount) {
    // Returns before the kind is looked at, so an amount of 0 does nothing even for an unknown
    // kind.
    if (amount < 1)
        return;
    if (k1 == "R" || k1 == "LJ" || k1 == "MK") {
        // The wallet may turn the gain into gold or blueprints when a blueprint prop is already at
        // its limit.
        ServerWallet(call).Add({ResHelper::UnifyResId(id), amount});
        return;
    }
    if (k1 == "JP" || k1 == "DD") {
        if (CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponProperty(id) == nullptr)
            Fail(GameCode::kGoodsNotExist, "no weapon " + id);
        AddToMember(call, "Weapon", id, amount);
        return;
    }
    if (k1 == "LT" || k1 == "FJ") {
        if (CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(id) == nullptr)
            Fail(GameCode::kGoodsNotExist, "no plane " + id);
        if (k1 == "LT") {
            AddToMember(call, "Blueprint", id, amount);
            return;
        }
        // Planes are a list of ids, not counts: one entry is added whatever the amount, and a
        // plane already owned fails the call.
        engine::ValueList planes = ProfileJson::ReadList(call.Player().profile, "OwnerPlanes");
        for (const engine::Value& owned : planes) {
            if (owned.ToString() == id)
                Fail(GameCode::kPlaneAlreadyOwn, "plane " + id + " is owned already");
        }
        planes.Add(id);
        ProfileJson::Write(call, "OwnerPlanes", std::move(planes));
        return;
    }
    if (k1 == kActivityItem) {
        // The activity centre's own items (a festival's tokens) are held with the other
        // resources, under the kind and the id.
        if (id.empty() || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
            Fail(GameCode::kGoodsNotExist, "no activity item " + id);
        // The wallet key comes from ShownKey ("_R-" and the id), so changing that form would also
        // change where these items are held.
        ServerWallet(call).Add({ShownKey(k1, id), amount});
        return;
    }
    if (k1 == "E") {
        // The id is checked once, before the first piece is stored; GrantEquipment then checks the
        // room for each piece.
        if (!EquipmentRecordIndexDetail::DissectToDetail(id).isValid)
            Fail(GameCode::kGoodsNotExist, "no equipment " + id);
        for (std::int32_t i = 0; i < amount; ++i)
            GrantEquipment(call, id);
        return;
    }
    Fail(GameCode::kGoodsNotExist, "goods of kind " + k1 + " cannot be handed out");
}

// Kinds without a prefix of their own, resources among them, are shown under the plain id.
std::string ServerGoods::ShownKey(const std::string& k1, const std::string& id) {
    if (k1 == "LT")
        return "BP_" + id;
    if (k1 == "FJ")
        return "FJ_" + id;
    if (k1 == "E")
        return "EQP_" + id;
    if (k1 == "JP" || k1 == "DD")
        return "W_" + id;
    if (k1 == kActivityItem)
        return k1 + "-" + id;
    return id;
}

} // namespace Zarn::Services
