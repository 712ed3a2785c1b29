/*
 * Turns the exchange table's text into festivals, each with its window and its offers, and looks
 * them up by time or by id. Load replaces the whole list, reading the shared period fields first
 * and then the offers under "vc". Lookups hand out shared pointers to const festivals, so one that
 * a caller holds outlives a later Load. The ToString methods write nested lists as JSON texts.
 */
#include "game/activities/festival/festival_exchange_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn {
namespace {

std::string ItemsText(const std::vector<RewardContentItem>& items) {
    auto list = std::make_shared<engine::ValueList>();
    for (const RewardContentItem& item : items)
        list->Add(engine::Value(item.ToString()));
    return engine::Json::Write(engine::Value(list));
}

} // namespace

std::string FestivalExchangeVoucher::ToString() const {
    return engine::Format("[FestivalExchangeVoucher: voucherId={0}, maxExchangeTimes={1}, fromRes={2}, toRes={3}]",
                          voucherId, maxExchangeTimes, ItemsText(fromRes), ItemsText(toRes));
}

// The result points into voucherList, so it is valid only while the period lives and its list is
// unchanged; a caller has to hold the period for as long as it uses the offer.
const FestivalExchangeVoucher* FestivalExchangePeriod::GetFestivalExchangeVoucher(std::int32_t voucherId) const {
    for (const FestivalExchangeVoucher& voucher : voucherList) {
        if (voucher.voucherId == voucherId)
            return &voucher;
    }
    return nullptr;
}

std::string FestivalExchangePeriod::ToString() const {
    auto vouchers = std::make_shared<engine::ValueList>();
    for (const FestivalExchangeVoucher& voucher : voucherList)
        vouchers->Add(engine::Value(voucher.ToString()));
    return engine::Format("[FestivalExchangePeriod: id={0}, tag={1}, startTime={2}, endTime={3}, voucherList={4}]", id,
                          tag, startTime.ToString(), endTime.ToString(), engine::Json::Write(engine::Value(vouchers)));
}

std::shared_ptr<const FestivalExchangePeriod> FestivalExchangeCfgData::GetActivePeriod(engine::DateTime now) const {
    return ActivityPeriodFormat::ActiveOf(allItems, now);
}

std::shared_ptr<const FestivalExchangePeriod> FestivalExchangeCfgData::GetPeriod(std::int32_t id) const {
    return ActivityPeriodFormat::ById(allItems, id);
}

void FestivalExchangeCfgData::Load(const std::optional<std::string>& text) {
    // The old festivals go before the text is looked at, so an absent text leaves an empty table.
    allItems.clear();
    if (!text)
        return;
    for (const auto& row : ActivityPeriodFormat::Rows(*text, ConfigFileName())) {
        auto period = std::make_shared<FestivalExchangePeriod>();
        ActivityPeriodFormat::ReadBasic(*row, *period);
        const engine::Value* offers = row->Find("vc");
        const auto list = offers != nullptr ? offers->AsList() : nullptr;
        if (list == nullptr)
            throw engine::FormatError("an exchange festival lacks its list \"vc\"");
        for (const engine::Value& element : *list) {
            const auto object = element.AsDict();
            if (object == nullptr)
                throw engine::FormatError("an exchange offer is no object");
            FestivalExchangeVoucher voucher;
            voucher.voucherId = DataUtil::TryGetInt(*object, "vid", 0);
            // An offer without "m" gets the limit 0 and can never be taken, since its count of 0
            // already reaches that limit. A missing "vid" likewise reads as offer 0 and does not
            // fail the load.
            voucher.maxExchangeTimes = DataUtil::TryGetInt(*object, "m", 0);
            voucher.fromRes = CfgDataUtils::ParseRewardList(ActivityPeriodFormat::Text(*object, "f"));
            voucher.toRes = CfgDataUtils::ParseRewardList(ActivityPeriodFormat::Text(*object, "t"));
            period->voucherList.push_back(std::move(voucher));
        }
        // A festival joins the list only once all its offers are read. If the second of three
        // festivals has a broken offer, the error leaves the first in the list and the other two
        // out.
        allItems.push_back(std::move(period));
    }
}

} // namespace Zarn
