/*
 * Turns configuration text into costs and resource ids. The list readers split the text and
 * convert piece by piece, while the single-cost reader checks its parts itself and answers bad
 * input with a logged error and an empty cost.
 */
#include "game/data/tables/cfg_data_utils.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"

// Costs and resource ids in the configuration texts.
namespace Zarn {

std::vector<std::string> CfgDataUtils::ParseCostTypeList(std::string_view str, char split) {
    std::vector<std::string> ids;
    for (const std::string& piece : DataUtil::ParseStringList(str, split))
        ids.push_back(ResHelper::UnifyResId(piece));
    return ids;
}

std::vector<ResCost> CfgDataUtils::ParseResCostList(std::string_view str, char split) {
    std::vector<ResCost> costs;
    for (const std::string& piece : DataUtil::ParseStringList(str, split))
        costs.push_back(ResCost::FromString(piece));
    return costs;
}

ResCost CfgDataUtils::ParseResCost(const std::optional<std::string>& str, char split) {
    // Every failure leaves through here, so callers get an empty cost rather than an exception.
    const auto fail = [&](std::string_view why) {
        engine::Log::Error("数据:" + str.value_or("") + " 格式错误,需要处理." + std::string(why));
        return ResHelper::CreateEmptyRes();
    };
    if (!str)
        return fail("no text");
    const std::vector<std::string> pieces = DataUtil::ParseStringList(*str, split);
    // Guards the read of pieces[1] below. Pieces after the second are ignored: split at ':',
    // "gold:500:7" is 500 of the id that UnifyResId gives for "gold".
    if (pieces.size() < 2)
        return fail("no amount");
    const std::optional<std::int32_t> amount = engine::NumberParse::TryParseInt32(pieces[1]);
    if (!amount)
        return fail("amount is no integer");
    return {ResHelper::UnifyResId(pieces[0]), *amount};
}

} // namespace Zarn
