/*
 * Turns the return-player event into a struct and back, and keeps the rules for when it runs, what
 * its diamond store offers and when the investment can be bought. A caller takes a copy with Read,
 * changes it and stores the whole of it with Write, so a copy held across another write of the
 * record would put old values back. ClientObject builds the part that both stored places share,
 * and Write adds the server's own fields to the profile's copy alone.
 */
#include "services/game/activities/return/return_record.h"

#include "services/game/activities/oa_record.h"
#include "services/game/profile_json.h"
#include "services/game/store/player_day.h"
#include "services/server_context.h"

#include "engine/base/value_list.h"
#include "game/activities/return/return_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Zarn::Services {
namespace {

// An absent or unconvertible value reads as 0, which is also what a new record starts with, so a
// player with nothing stored reads as one without an event.
std::int64_t Long(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt64().value_or(0) : 0;
}

std::int32_t Int(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

float Float(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToSingle().value_or(0.0F) : 0.0F;
}

// Answers a copy, empty when the key is absent or holds no object, so nested reads fall back to
// their defaults without checks.
engine::ValueDict Member(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    const auto inner = value != nullptr ? value->AsDict() : nullptr;
    return inner != nullptr ? *inner : engine::ValueDict();
}

engine::Value Dict(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

// JSON keys are text, while the record's maps use numbers; text that is no number becomes key 0.
std::int32_t Key(const std::string& text) {
    return engine::Value(text).TryToInt32().value_or(0);
}

} // namespace

// The keys must match those ClientObject and Write set, or a field is lost at the next read and
// write.
ReturnRecord ReturnRecord::Read(const PlayerRecord& player) {
    const engine::ValueDict stored = ProfileJson::ReadObject(player.profile, kReturnEventKey);
    ReturnRecord record;
    record.startTime = Long(stored, "stm");
    record.lastLogin = Long(stored, "lastLogin");
    record.countedDay = Long(stored, "countedDay");
    record.loginDay = Long(stored, "loginDay");
    const engine::ValueDict login = Member(stored, "sumLogin");
    record.loginNum = Int(login, "amt");
    record.loginRcv = Int(login, "rcv");
    const engine::ValueDict task = Member(stored, "task");
    for (const auto& [kind, amount] : Member(task, "amt"))
        record.taskAmt[kind] = amount.TryToInt32().value_or(0);
    for (const auto& [list, bits] : Member(task, "rcv"))
        record.taskRcv[Key(list)] = bits.TryToInt32().value_or(0);
    const engine::ValueDict fortune = Member(stored, "goodFortune");
    record.fortuneOpen = Int(fortune, "open") == 1;
    record.fortuneOpenTime = Long(fortune, "openTime");
    // "rcvTime" is the number of payouts taken; the time of the last one is "rtm".
    record.fortuneRcvTimes = Int(fortune, "rcvTime");
    record.fortuneRcvTime = Long(fortune, "rtm");
    const engine::ValueDict store = Member(stored, "store");
    for (const auto& [storeId, rows] : Member(store, "buy")) {
        auto& times = record.storeBuy[Key(storeId)];
        if (const auto byRow = rows.AsDict())
            for (const auto& [rowId, count] : *byRow)
                times[Key(rowId)] = count.TryToInt32().value_or(0);
    }
    record.refreshCnt = Int(store, "rCnt");
    if (const engine::Value* goods = store.Find("goods"))
        if (const auto list = goods->AsList())
            for (const engine::Value& id : *list)
                record.goods.push_back(id.TryToInt32().value_or(0));
    const engine::ValueDict recharge = Member(stored, "sumRecharge");
    record.rechargeRcv = Int(recharge, "rcv");
    record.rechargeCNY = Float(recharge, "amtCNY");
    record.rechargeEN = Float(recharge, "amtEN");
    return record;
}

// An event that has run out keeps its start time, so its object is still built until Start
// replaces it.
engine::Value ReturnRecord::ClientObject() const {
    if (startTime == 0)
        return {};
    engine::ValueDict object;
    object.Set("stm", startTime);
    engine::ValueDict amounts, received;
    for (const auto& [kind, amount] : taskAmt)
        amounts.Set(kind, amount);
    for (const auto& [list, bits] : taskRcv)
        received.Set(std::to_string(list), bits);
    engine::ValueDict task;
    task.Set("amt", Dict(std::move(amounts)));
    task.Set("rcv", Dict(std::move(received)));
    object.Set("task", Dict(std::move(task)));
    engine::ValueDict login;
    login.Set("amt", loginNum);
    login.Set("rcv", loginRcv);
    object.Set("sumLogin", Dict(std::move(login)));
    engine::ValueDict fortune;
    fortune.Set("open", fortuneOpen ? 1 : 0);
    fortune.Set("rcvTime", fortuneRcvTimes);
    fortune.Set("rtm", fortuneRcvTime);
    fortune.Set("openTime", fortuneOpenTime);
    object.Set("goodFortune", Dict(std::move(fortune)));
    engine::ValueDict bought;
    for (const auto& [storeId, rows] : storeBuy) {
        engine::ValueDict byRow;
        for (const auto& [rowId, count] : rows)
            byRow.Set(std::to_string(rowId), count);
        bought.Set(std::to_string(storeId), Dict(std::move(byRow)));
    }
    engine::ValueDict store;
    store.Set("buy", Dict(std::move(bought)));
    store.Set("rCnt", refreshCnt);
    auto offered = std::make_shared<engine::ValueList>();
    for (const std::int32_t id : goods)
        offered->Add(engine::Value(id));
    store.Set("goods", engine::Value(offered));
    object.Set("store", Dict(std::move(store)));
    engine::ValueDict recharge;
    recharge.Set("rcv", rechargeRcv);
    recharge.Set("amtCNY", rechargeCNY);
    recharge.Set("amtEN", rechargeEN);
    object.Set("sumRecharge", Dict(std::move(recharge)));
    return Dict(std::move(object));
}

void ReturnRecord::Write(GameCall& call) const {
    const engine::Value client = ClientObject();
    // A copy, so the three fields set below do not reach the client's object. Before a first event
    // they are all that is stored: the last login has to be kept even then, as the next login
    // measures the days away from it.
    engine::ValueDict stored = client.AsDict() ? *client.AsDict() : engine::ValueDict();
    stored.Set("lastLogin", lastLogin);
    stored.Set("countedDay", countedDay);
    stored.Set("loginDay", loginDay);
    ProfileJson::Write(call, kReturnEventKey, std::move(stored));
    // The client reads the event as the activity centre's member "Return".
    OARecord centre(call);
    centre.Member("Return") = client.AsDict() ? *client.AsDict() : engine::ValueDict();
    centre.Write();
}

// Counts changes of the calendar day, not spans of 24 hours: a start shortly before the day
// changes gives 1 shortly after it.
std::int32_t ReturnRecord::PassDays(const PlayerRecord& player, double now) const {
    return static_cast<std::int32_t>(PlayerDay::DayOf(player, now) -
                                     PlayerDay::DayOf(player, static_cast<double>(startTime)));
}

bool ReturnRecord::IsActive(const PlayerRecord& player, double now) const {
    // The first day counts as day one, hence the + 1: with a duration of 7 the event runs while
    // PassDays is 0 to 6 and is over at 7.
    return startTime != 0 && CfgDataCollection::Get<ReturnCfgData>()->GetDuration() >= PassDays(player, now) + 1;
}

// Clears the claims, counts and purchases of an earlier event; only the last login outlives the
// reset.
void ReturnRecord::Start(const PlayerRecord& player, double now) {
    const std::int64_t keptLogin = lastLogin;
    *this = ReturnRecord();
    lastLogin = keptLogin;
    startTime = static_cast<std::int64_t>(now);
    // Comes last because the draw is seeded with the start time and the refresh count, which the
    // reset has put back to 0.
    DrawGoods(player);
}

// Replaces the offer with row numbers that count from 1, the numbers BuyInStore looks for in it. A
// refresh must raise refreshCnt first, as ManualRefreshStore does, or the same seed draws the same
// rows again.
void ReturnRecord::DrawGoods(const PlayerRecord& player) {
    const auto& rows = CfgDataCollection::Get<ReturnCfgData>()->GetStoreGoods(0);
    std::vector<std::int32_t> ids(rows.size());
    std::iota(ids.begin(), ids.end(), 1);
    // One draw per refresh of one event: the same record always offers the same rows.
    std::mt19937 draw(static_cast<std::uint32_t>(player.playerId * 7919 + startTime + refreshCnt * 104729));
    std::shuffle(ids.begin(), ids.end(), draw);
    // A shelf shows each good once: of the rows that sell the same thing, the first drawn stands.
    std::vector<std::int32_t> shelf;
    std::vector<std::string> shown;
    for (const std::int32_t id : ids) {
        const std::string& good = rows[static_cast<std::size_t>(id - 1)].resId;
        // If rows 4, 2 and 9 are drawn in that order and 4 and 9 sell the same good, 9 is passed
        // over. With fewer than kOfferedRows different goods in the table the shelf stays shorter.
        if (shelf.size() >= kOfferedRows || std::find(shown.begin(), shown.end(), good) != shown.end())
            continue;
        shown.push_back(good);
        shelf.push_back(id);
    }
    goods = std::move(shelf);
}

// With a GoodFortuneDay of 3 the sale is open while PassDays is 0, 1 or 2. The day's tasks are not
// rolled here: countedDay goes back as it was read, so the next count still starts the new day.
void ReturnRecord::BuyInvestment(GameCall& call) {
    ReturnRecord record = Read(call.Player());
    const double now = static_cast<double>(call.Server().Clock().NowSeconds());
    if (!record.IsActive(call.Player(), now) ||
        record.PassDays(call.Player(), now) >= CfgDataCollection::Get<ReturnCfgData>()->GoodFortuneDay())
        Fail(kInvestmentClosed, "the investment is not on sale");
    if (record.fortuneOpen)
        Fail(kInvestmentClosed, "the investment was bought already");
    record.fortuneOpen = true;
    record.fortuneOpenTime = static_cast<std::int64_t>(now);
    record.Write(call);
}

} // namespace Zarn::Services
