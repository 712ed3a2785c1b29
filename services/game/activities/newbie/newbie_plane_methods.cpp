// "OALogic:SelectNewbiePlane": each newbie gift bought lets the player choose one plane of the
// newbie list, free. The choice is kept in the package record's "NewbieGift" as the store's pages
// read it: the planes chosen so far ("spc"), the last one ("sp") and when ("rt").
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/store_records.h"
#include "services/server_context.h"

#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/store/records/iap_record_profile.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoChoiceLeft = -62201;
constexpr std::int32_t kPlaneOwned = -62202;

std::int64_t IntOf(const engine::ValueDict& dict, const std::string& key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? value->TryToInt64().value_or(0) : 0;
}

// [the plane's place in the newbie list, from 0]
void SelectNewbiePlane(GameCall& call) {
    const std::int32_t index = call.Int32Arg(0);
    const std::vector<std::string> planes =
        DataUtil::ParseStringList(CfgDataCollection::GetMiscCfgData()->NewbieOptionalPlane(), ',');
    if (index < 0 || static_cast<std::size_t>(index) >= planes.size() ||
        planes[static_cast<std::size_t>(index)].empty())
        Fail(GameCode::kDataError, "no such newbie plane");
    const std::string& code = planes[static_cast<std::size_t>(index)];

    StoreRecords records(call);
    const std::int64_t bought =
        IntOf(records.Section("BuyCount"), std::to_string(IAPRecordProfile::newbieOptionalGift));
    engine::ValueDict& gift = records.Section("NewbieGift");
    const std::int64_t chosen = IntOf(gift, "spc");
    if (chosen >= bought)
        Fail(kNoChoiceLeft, "no newbie gift is waiting for its plane");
    if (OwnedPlanes::Owns(call.Player(), code))
        Fail(kPlaneOwned, "the plane " + code + " is owned already");

    ServerGoods::Grant(call, "FJ", code, 1);
    gift.Set("spc", chosen + 1);
    gift.Set("sp", code);
    gift.Set("rt", call.Server().Clock().NowSeconds());
    records.Save();
}

const GameMethod kSelectNewbiePlane("OALogic:SelectNewbiePlane", &SelectNewbiePlane);

} // namespace
} // namespace Zarn::Services
