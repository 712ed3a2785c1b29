#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// One gold package: the diamonds it costs and the gold it gives.
struct GoldExchange {
    std::int32_t diamond = 0;
    std::int32_t gold = 0;
    std::int32_t index = 0;
};

/// The gold packages ("goldExchangeData"), in the order of the file: one JSON object whose members
/// are packages keyed by id, each with "Diamond", "Gold" and "index". A package that cannot be
/// read is logged with its id and skipped.
class GoldExchangeCfgData : public TextCfgData {
public:
    using ExchangeList = std::vector<std::pair<std::string, GoldExchange>>;

    std::string ConfigFileName() const override { return "goldExchangeData"; }
    const ExchangeList& GetExchangeData() const { return _exchangeData; }
    /// None for an unknown id.
    const GoldExchange* Find(const std::string& id) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    ExchangeList _exchangeData;
};

} // namespace Zarn
