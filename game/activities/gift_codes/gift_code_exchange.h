#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/activities/activity_periods.h"
#include "game/data/profiles/iprofile.h"
#include "game/net/json_rpc_result.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A gift-code campaign: a period of the shared format and the campaign's reward text.
struct GiftCodeExchangePeriod : BasicActivityCfgPeriod {
    std::string reward;

    std::string ToString() const;
};

/// The gift-code campaigns, file "giftCodeExchange": periods {"id", "tag", "s", "h", "rwd"}.
/// While one runs the activity centre shows the tab where a code is typed; the server holds the
/// codes themselves.
class GiftCodeExchangeCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "giftCodeExchange"; }

    std::shared_ptr<const GiftCodeExchangePeriod> GetActivePeriod(engine::DateTime now) const;
    std::shared_ptr<const GiftCodeExchangePeriod> GetPeriod(std::int32_t id) const;
    const std::vector<std::shared_ptr<const GiftCodeExchangePeriod>>& GetAllPeriod() const { return allItems; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const GiftCodeExchangePeriod>> allItems;
};

/// The codes this player has used, the "GiftCode" member of "OAProfile": only its keys count.
class GiftCodeExchangeProfile : public IProfile {
public:
    static constexpr const char* kReplyKey = "GiftCode";

    /// None until a record came.
    std::shared_ptr<engine::ValueDict> exchangeDic;

    /// The signed-in player's record.
    static std::shared_ptr<GiftCodeExchangeProfile> Own();

    void LoadProfile(std::shared_ptr<engine::ValueDict> record) { exchangeDic = std::move(record); }
    /// Not among the used codes (an exact comparison, letter case included).
    bool CanDoExchange(const std::string& giftCode) const;
    static engine::Task<JsonRPCResult> ExchangeGiftCode(const std::string& giftCode);
};

} // namespace Zarn
