/*
 * Reads the campaigns from their config text and answers whether a code may still be sent, then
 * sends it. Row parsing and the look-ups by time and id are left to ActivityPeriodFormat; only the
 * reward column is added here.
 */
#include "game/activities/gift_codes/gift_code_exchange.h"

#include "engine/base/formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"

namespace Zarn {

std::string GiftCodeExchangePeriod::ToString() const {
    return "[GiftCodeExchangePeriod: id=" + std::to_string(id) + ", tag=" + tag +
           ", startTime=" + startTime.ToString() + ", endTime=" + endTime.ToString() + ", reward=" + reward + "]";
}

void GiftCodeExchangeCfgData::Load(const std::optional<std::string>& text) {
    // Emptied first, so a reload replaces the campaigns instead of adding to them. Absent text is
    // parsed as empty text.
    allItems.clear();
    for (const auto& row : ActivityPeriodFormat::Rows(text.value_or(""), ConfigFileName())) {
        auto period = std::make_shared<GiftCodeExchangePeriod>();
        ActivityPeriodFormat::ReadBasic(*row, *period);
        period->reward = ActivityPeriodFormat::Text(*row, "rwd");
        allItems.push_back(std::move(period));
    }
}

std::shared_ptr<const GiftCodeExchangePeriod> GiftCodeExchangeCfgData::GetActivePeriod(engine::DateTime now) const {
    return ActivityPeriodFormat::ActiveOf(allItems, now);
}

std::shared_ptr<const GiftCodeExchangePeriod> GiftCodeExchangeCfgData::GetPeriod(std::int32_t id) const {
    return ActivityPeriodFormat::ById(allItems, id);
}

std::shared_ptr<GiftCodeExchangeProfile> GiftCodeExchangeProfile::Own() {
    return ProfileMgr::Get<GiftCodeExchangeProfile>();
}

bool GiftCodeExchangeProfile::CanDoExchange(const std::string& giftCode) const {
    // Without a record every code passes, and the decision falls to the server.
    return exchangeDic == nullptr || exchangeDic->Find(giftCode) == nullptr;
}

engine::Task<JsonRPCResult> GiftCodeExchangeProfile::ExchangeGiftCode(const std::string& giftCode) {
    // Leaves exchangeDic as it is: a code just used counts as used once LoadProfile gets a new
    // record.
    return Client::BlockedRequest("OALogic:ExchangeGiftCode", {engine::Value(giftCode)});
}

} // namespace Zarn
