/*
 * Builds a package from one catalogue row and searches the rewards it holds. Fields are found by
 * column name through the header map, so the order of columns is free. Reward queries read Res
 * first; only a package with an empty Res depends on the daily rewards kept by IAPProductHelper.
 */
#include "game/store/catalogue/iap_product.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/store/catalogue/iap_product_helper.h"

#include <typeindex>

namespace Zarn {
namespace {

// Members run from 0 to 13 without gaps, so one upper bound is enough. A kind added after
// EquipGift must move this bound, or its rows are refused.
constexpr std::int64_t kLastKind = static_cast<std::int64_t>(IAPType::EquipGift);

/// The field of a column: nothing when the header lacks the column or the row is too short.
std::optional<std::string> Field(const std::vector<std::string>& fields,
                                 const std::map<std::string, std::size_t>& header, const char* column) {
    // A column absent from the header throws, whatever the row holds. Only a row that ends before
    // the column gives nothing, and the caller decides what that means: zero for numbers, an error
    // for iapType.
    const auto place = header.find(column);
    if (place == header.end())
        throw engine::FormatError(std::string("the header has no column \"") + column + "\"");
    if (place->second >= fields.size())
        return std::nullopt;
    return fields[place->second];
}

// Short rows and empty fields both read as 0, so a 0 in the package may mean "left blank". Other
// text must parse as an integer or the row fails.
std::int32_t IntField(const std::vector<std::string>& fields, const std::map<std::string, std::size_t>& header,
                      const char* column) {
    const auto text = Field(fields, header, column);
    if (!text || text->empty())
        return 0;
    const auto value = engine::NumberParse::TryParseInt32(*text);
    if (!value)
        throw engine::FormatError(std::string("\"") + *text + "\" in column " + column + " is not an integer");
    return *value;
}

float FloatField(const std::vector<std::string>& fields, const std::map<std::string, std::size_t>& header,
                 const char* column) {
    const auto text = Field(fields, header, column);
    if (!text || text->empty())
        return 0.0F;
    return CfgDataUtils::ParseFloat(*text);
}

// The range check keeps the cast within the declared members: 13 passes, 14 is refused.
IAPType ParseKind(const std::optional<std::string>& text) {
    if (!text)
        throw engine::FormatError("the row has no iapType");
    const auto value = engine::EnumTypes::Parse(typeid(IAPType), *text, false);
    if (!value || *value < 0 || *value > kLastKind)
        throw engine::FormatError("\"" + *text + "\" is not a package kind");
    return static_cast<IAPType>(*value);
}

} // namespace

// Returns by value, while daily rewards are keyed by the package's address. Extras must therefore
// be recorded only once the package sits in its final place.
IAPProduct IAPProduct::GenerateIAPProduct(const std::vector<std::string>& fields,
                                          const std::map<std::string, std::size_t>& header,
                                          const std::string& primaryKey) {
    IAPProduct package;
    package.IAPType = ParseKind(Field(fields, header, "iapType"));
    package.Index = IntField(fields, header, "index");
    package.Scale = FloatField(fields, header, "scale");
    package.Price_CNY = FloatField(fields, header, "price_CNY");
    package.LimitCnt = IntField(fields, header, "limitCnt");
    const auto key = engine::NumberParse::TryParseInt32(primaryKey);
    if (!key)
        throw engine::FormatError("the primary key \"" + primaryKey + "\" is not an integer");
    package.PrimaryKey = *key;
    package.CostDiamond = IntField(fields, header, "costDiamond");
    package.OfferDuringTime = IntField(fields, header, "offerDuringTime");
    package.TargetLevel = IntField(fields, header, "targetLevel");
    package.Res = CfgDataUtils::ParseRewardList(Field(fields, header, "rwd"));
    return package;
}

// Looks at Res alone: a monthly card with only daily rewards answers false here, although
// GetIAPRes may find the same kind.
bool IAPProduct::ContainsResType(const std::string& kind) const {
    for (const auto& reward : Res) {
        if (reward.k1 == kind)
            return true;
    }
    return false;
}

std::optional<RewardContentItem> IAPProduct::GetIAPRes(const std::string& kind, const std::string& id) const {
    const auto search = [&](const std::vector<RewardContentItem>& list) -> std::optional<RewardContentItem> {
        for (const auto& reward : list) {
            // An empty id matches any k2, so the first reward of the kind is returned.
            if (reward.k1 == kind && (id.empty() || reward.k2 == id))
                return reward;
        }
        return std::nullopt;
    };
    // Own rewards shut out the daily ones: when Res has entries but none match, the answer is
    // nothing and the daily list is not tried.
    if (!Res.empty())
        return search(Res);
    // Found by this object's address, so a copy of a catalogue package has no daily rewards of its
    // own.
    return search(IAP::IAPProductHelper::GetDailyIAPResAsArray(*this));
}

} // namespace Zarn
