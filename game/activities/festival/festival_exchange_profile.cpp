/*
 * Keeps how often each exchange offer was taken, together with the id of the festival those counts
 * belong to. Reads compare that id with the festival open at that moment, and Refresh moves the
 * record to the open festival when the two differ. An exchange checks the offer, its limit and the
 * player's holdings, raises the count and sends the claim; the callback passed along restores the
 * count.
 */
#include "game/activities/festival/festival_exchange_profile.h"

#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>

namespace Zarn {
namespace {

std::shared_ptr<const FestivalExchangePeriod> ActivePeriod() {
    const engine::DateTime now =
        TimeManager::Exist() ? TimeManager::Inst()->ClientTrustyNowTime() : engine::DateTime::UnixEpoch();
    return CfgDataCollection::Get<FestivalExchangeCfgData>()->GetActivePeriod(now);
}

} // namespace

std::string FestivalExchangeProfile::ResId(const RewardContentItem& item) {
    return item.k1 + "-" + item.k2;
}

bool FestivalExchangeProfile::CanAfford(const FestivalExchangeVoucher& voucher) {
    const auto holdings = ProfileMgr::Get<MiscResProfile>();
    // An offer with an empty cost list counts as affordable, because all_of is true for no
    // elements.
    return std::all_of(voucher.fromRes.begin(), voucher.fromRes.end(),
                       [&](const RewardContentItem& cost) { return holdings->IsResEnough(ResId(cost), cost.amount); });
}

void FestivalExchangeProfile::LoadProfile(const engine::ValueDict* object) {
    Touch();
    _id = 0;
    exchangeTimesDic.clear();
    if (object != nullptr) {
        try {
            _id = DataUtil::TryGetInt(*object, "id", 0);
            if (const auto counts = DataUtil::TryGetDictionary(object, "et")) {
                for (const auto& [key, value] : *counts) {
                    const auto voucher = engine::NumberParse::TryParseInt32(key);
                    // The first key that is not a number ends the loop: the counts before it stay
                    // and the keys after it are not read.
                    if (!voucher)
                        break;
                    exchangeTimesDic[*voucher] = value.ToInt32();
                }
            }
        } catch (const std::exception&) {
            // A malformed count ends the reading; the counts read so far stay.
        }
    }
    // The counts are kept as the server sent them: a login hands this record over before the
    // server's planned tables have replaced the shipped ones, so moving it to "the open
    // festival" here could empty it for a festival that is not the one running. The reads below
    // judge the festival when they are made.
}

void FestivalExchangeProfile::Refresh() {
    const auto period = ActivePeriod();
    // With no festival open the counts are left alone, and so are counts that already belong to
    // the open one.
    if (period == nullptr || period->id == _id)
        return;
    Touch();
    _id = period->id;
    exchangeTimesDic.clear();
}

std::int32_t FestivalExchangeProfile::GetExchangeTimes(std::int32_t voucherId) const {
    const auto period = ActivePeriod();
    // The id is compared only while a festival is open; with none open, the stored counts are
    // returned as they are.
    if (period != nullptr && period->id != _id)
        return 0;
    const auto found = exchangeTimesDic.find(voucherId);
    return found != exchangeTimesDic.end() ? found->second : 0;
}

void FestivalExchangeProfile::AddExchangeTime(std::int32_t voucherId) {
    const auto found = exchangeTimesDic.find(voucherId);
    if (found != exchangeTimesDic.end())
        ++found->second;
}

void FestivalExchangeProfile::FestivalExchange(std::int32_t voucherId) {
    const auto period = ActivePeriod();
    if (period == nullptr)
        return;
    voucherId = std::max(voucherId, 0);
    // The offer lies inside the period, which the local shared pointer keeps alive until this
    // method returns.
    const FestivalExchangeVoucher* voucher = period->GetFestivalExchangeVoucher(voucherId);
    if (voucher == nullptr)
        return;
    // This has to come before the count is written: otherwise the new count would be stored under
    // the earlier festival's id and read back as 0.
    Refresh();
    const std::int32_t done = GetExchangeTimes(voucherId);
    // With a limit of 3, a count of 2 lets one more exchange through and makes it 3; the next call
    // stops here.
    if (done >= voucher->maxExchangeTimes || !CanAfford(*voucher))
        return;
    // An absent count and a stored 0 both read as 0, but AddExchangeTime raises only a stored one.
    // Putting things back therefore erases an entry that was not there before and resets one that
    // was.
    const bool hadCount = exchangeTimesDic.contains(voucherId);
    exchangeTimesDic[voucherId] = done + 1;
    const auto self = ProfileMgr::Get<FestivalExchangeProfile>();
    ActivityClaim::Send("OALogic:FestivalExchange", {engine::Value(period->id), engine::Value(voucherId)}, self,
                        [self, voucherId, done, hadCount] {
                            if (hadCount)
                                self->exchangeTimesDic[voucherId] = done;
                            else
                                self->exchangeTimesDic.erase(voucherId);
                        });
}

} // namespace Zarn
