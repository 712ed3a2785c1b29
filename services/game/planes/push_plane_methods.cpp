// The plane pushed to a player each day: the client chooses it from the catalogue's push planes and
// the server records the choice ("PushPlaneData"), once a player-zone day, or again at any time for
// the paid refresh's diamonds. A pushed plane that was not bought can be bought while it is listed.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/profile_json.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include <array>

namespace Zarn::Services {
namespace {

// Each of these three codes belongs to one method: the first to the daily push, the second to the
// purchase, the third to the paid refresh.
constexpr std::int32_t kAlreadyPushedToday = -80110;
constexpr std::int32_t kNotPushed = -80111;
constexpr std::int32_t kAlreadyPushed = -80112;
constexpr std::int32_t kBuyAtPrice = 1;
constexpr std::int32_t kBuyBackSold = 3;
constexpr std::int32_t kManualFreshDiamonds = 20;
// Each class name is also a key in the push data. "C" lists pushed planes not yet bought, while
// the same name behind an "S", as in "SC", is the rotation list that the daily push fills.
constexpr std::array<const char*, 4> kCategories{"C", "B", "A", "S"};

// Reads the push data into a dictionary the methods can change freely. Missing text, text that
// does not parse and JSON that is no object all give an empty start.
engine::ValueDict Stored(const PlayerRecord& player) {
    const engine::Value* text = player.profile.Find("PushPlaneData");
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    engine::ValueDict data = parsed && parsed->AsDict() ? *parsed->AsDict() : engine::ValueDict();
    // Every list the client expects is there, so that it never warns of a missing key.
    for (const char* category : kCategories) {
        for (const std::string& key : {std::string(category), std::string("S") + category}) {
            // A value that is no list is replaced as well, because Lists and Remove use the list
            // without testing it.
            if (data.Find(key) == nullptr || data.At(key).AsList() == nullptr)
                data.Set(key, engine::Value(std::make_shared<engine::ValueList>()));
        }
    }
    if (data.Find("alreadyBuyPlanes") == nullptr)
        data.Set("alreadyBuyPlanes", engine::Value(std::make_shared<engine::ValueList>()));
    return data;
}

// The counterpart of Stored: the whole dictionary goes back as one JSON text. Changes made to the
// data are kept only once this has run.
void Store(GameCall& call, engine::ValueDict data) {
    call.SetProfile("PushPlaneData", engine::Value(engine::Json::Write(
                                         engine::Value(std::make_shared<engine::ValueDict>(std::move(data))))));
}

// The key must hold a list, which Stored ensures for the class and rotation keys.
bool Lists(const engine::ValueDict& data, const std::string& key, const std::string& code) {
    for (const engine::Value& entry : *data.At(key).AsList()) {
        if (entry.ToString() == code)
            return true;
    }
    return false;
}

// Takes out each occurrence of the code, changing the list in place.
void Remove(engine::ValueDict& data, const std::string& key, const std::string& code) {
    const auto list = data.At(key).AsList();
    // Walking backwards means a removal shifts only entries already visited. For X, Y, X it
    // removes index 2, then index 0, and leaves Y. An empty list ends the loop at once, without
    // the unsigned index being used.
    for (std::size_t i = list->Count(); i-- > 0;) {
        if ((*list)[i].ToString() == code)
            list->RemoveAt(i);
    }
}

// Looks through the class lists only; being in a rotation list does not put a plane on offer.
bool IsPushedNotBought(const engine::ValueDict& data, const std::string& code) {
    for (const char* category : kCategories) {
        if (Lists(data, category, code))
            return true;
    }
    return false;
}

/// The row of a plane the player may be pushed now: a push plane of the catalogue, of the named
/// class, not owned.
std::shared_ptr<PlaneEtcInfo> Pushable(GameCall& call, const std::string& code, const std::string& category) {
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(code);
    const double playerNow =
        static_cast<double>(call.Server().Clock().NowSeconds()) + PlayerDay::ZoneOffset(call.Player());
    // Whether a plane is a push plane depends on the time, so it is tested on the player's own
    // clock. The null test guards the two after it.
    if (info == nullptr || !info->IsOpen || !info->IsPushPlaneAt(playerNow))
        Fail(GameCode::kGoodsNotExist, "plane " + code + " is no push plane");
    // The class comes from the request and becomes a key in the push data, so it has to match the
    // catalogue's class for the plane.
    if (PlaneCategoryName(info->Category) != category)
        Fail(GameCode::kDataError, "plane " + code + " is not of class " + category);
    if (OwnedPlanes::Owns(call.Player(), code))
        Fail(GameCode::kPlaneAlreadyOwn, "plane " + code + " is owned already");
    return info;
}

// Shared by the free and the paid push. Both therefore stamp the time, so a paid refresh also uses
// up the free push of that day if it has not been made yet.
void Push(GameCall& call, engine::ValueDict& data, const std::string& code, const std::string& category) {
    data.Set("code", code);
    data.Set("nextPlaneCode", std::string());
    data.Set("time", call.Server().Clock().NowSeconds());
    // A plane pushed again while still unbought keeps its single entry.
    if (!Lists(data, category, code))
        data.At(category).AsList()->Add(code);
}

void FreshPushPlane(GameCall& call) {
    const std::string& code = call.TextArg(0);
    const std::string& category = call.TextArg(1);
    const bool clear = call.TextArg(2) == "1";
    Pushable(call, code, category);
    engine::ValueDict data = Stored(call.Player());
    const auto now = static_cast<double>(call.Server().Clock().NowSeconds());
    const engine::Value* time = data.Find("time");
    // Days are compared, not hours passed: two pushes 20 minutes apart on either side of the
    // player's day change are both allowed. Data without a time or with an empty code counts as
    // never pushed.
    if (time != nullptr && !data.At("code").ToString().empty() &&
        PlayerDay::DayOf(call.Player(), time->ToDouble()) == PlayerDay::DayOf(call.Player(), now))
        Fail(kAlreadyPushedToday, "today's plane is pushed already");
    const std::string rotation = "S" + category;
    // Empties the rotation of this class alone. It must come before the code is added, or the new
    // round would lose its first plane.
    if (clear)
        data.Set(rotation, engine::Value(std::make_shared<engine::ValueList>()));
    if (!Lists(data, rotation, code))
        data.At(rotation).AsList()->Add(code);
    Push(call, data, code, category);
    Store(call, std::move(data));
}

void ManualFreshPushPlane(GameCall& call) {
    const std::string& code = call.TextArg(0);
    const std::string& category = call.TextArg(1);
    Pushable(call, code, category);
    engine::ValueDict data = Stored(call.Player());
    // Comes before the payment, so repeating a paid refresh is refused instead of charged again:
    // the first one has put the code in its class list.
    if (IsPushedNotBought(data, code))
        Fail(kAlreadyPushed, "plane " + code + " is pushed already");
    // There is no day check here, and the rotation lists are left as they are.
    ServerWallet(call).Pay({{"diamond", kManualFreshDiamonds}}, false);
    Push(call, data, code, category);
    Store(call, std::move(data));
}

void PurchasePushPlane(GameCall& call) {
    const std::string& code = call.TextArg(0);
    const auto kind = call.Int32Arg(1);
    engine::ValueDict data = Stored(call.Player());
    // A plane stays on offer after the day it was pushed, until a purchase takes it off the class
    // lists.
    if (!IsPushedNotBought(data, code))
        Fail(kNotPushed, "plane " + code + " is not on offer");
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(code);
    if (info == nullptr)
        Fail(GameCode::kGoodsNotExist, "no plane " + code);
    const engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    const engine::Value* sold = etc.Find("sellPlane");
    // A missing "sellPlane" entry, or one that is no dictionary, counts as not sold.
    const bool wasSold = sold != nullptr && sold->AsDict() != nullptr && sold->AsDict()->Contains(code);
    // The price follows what the player did with the plane, whatever kind the request names.
    if (kind != (wasSold ? kBuyBackSold : kBuyAtPrice))
        Fail(GameCode::kDataError, "plane " + code + " is not bought with kind " + std::to_string(kind));
    // A plane sold before needs kind 3 and costs its second price; any other needs kind 1 and
    // costs the normal one.
    ServerWallet(call).Pay({wasSold ? info->SecBuyCost : info->Cost}, true);
    ServerGoods::Grant(call, "FJ", code, 1);
    ServerGoods::Grant(call, "LT", code, info->GiveBlueprint);
    // Clearing the code from the four class lists ends the offer, so a repeated request fails as
    // not pushed.
    for (const char* category : kCategories)
        Remove(data, category, code);
    if (!Lists(data, "alreadyBuyPlanes", code))
        data.At("alreadyBuyPlanes").AsList()->Add(code);
    const engine::Value* bought = data.Find("pushBuyPlaneCnt");
    // A missing counter reads as 0, so the first purchase stores 1.
    data.Set("pushBuyPlaneCnt", (bought != nullptr ? bought->ToInt32() : 0) + 1);
    Store(call, std::move(data));
    call.Reply().Set("PlaneCode", code);
}

const GameMethod kFreshPushPlane("PlaneLogic:FreshPushPlane", &FreshPushPlane);
const GameMethod kManualFreshPushPlane("PlaneLogic:ManualFreshPushPlane", &ManualFreshPushPlane);
const GameMethod kPurchasePushPlane("PlaneLogic:PurchasePushPlane", &PurchasePushPlane);

} // namespace
} // namespace Zarn::Services
