/*
 * Turns the parsed JSON table into plain members that the getters read without further checks.
 * Load resets the members, then fills scalars, positions and packages in that order, so a fault in
 * a package leaves the earlier parts usable.
 */
#include "game/chests/tables/rnd_bonus_pkg_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/store/res_helper.h"

namespace Zarn {
namespace {

// Absent, null and unconvertible values all end in the fallback, so an "interval" that cannot be
// read as a number gives 600 just as a missing one does.
std::int32_t IntOr(const engine::ValueDict& dict, const char* key, std::int32_t fallback) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return fallback;
    return value->TryToInt32().value_or(fallback);
}

} // namespace

// The reference for a known id points into bonusDic, which Load clears, so don't keep it across a
// reload.
const ResCost& RndBonusPkgCfgData::GetBonus(std::int32_t bonusId) const {
    const auto found = bonusDic.find(bonusId);
    return found != bonusDic.end() ? found->second : ResHelper::EmptyRes;
}

void RndBonusPkgCfgData::Load(const std::optional<std::string>& text) {
    // Resetting before parsing means a reload with absent or unparsable text ends at the defaults
    // instead of keeping the previous table.
    bonusDic.clear();
    positions.clear();
    interval = kDefaultInterval;
    maxCnt = 0;
    limitCnt = 0;
    try {
        const auto parsed = engine::Json::TryParse(text.value_or(""));
        const auto root = parsed ? parsed->AsDict() : nullptr;
        if (root == nullptr)
            return;
        interval = IntOr(*root, "interval", kDefaultInterval);
        maxCnt = IntOr(*root, "maxCnt", 0);
        limitCnt = IntOr(*root, "limitCnt", 0);
        if (const engine::Value* pos = root->Find("pos"); pos != nullptr && pos->AsList()) {
            for (const engine::Value& posId : *pos->AsList())
                positions.push_back(posId.ToString());
        }
        const engine::Value* bonus = root->Find("bonus");
        if (bonus == nullptr || bonus->AsDict() == nullptr)
            return;
        for (const auto& [idText, value] : *bonus->AsDict()) {
            const auto id = engine::NumberParse::TryParseInt32(idText);
            if (!id)
                throw engine::FormatError("rndBonusPkg: the package id " + idText + " is not an integer");
            const auto row = value.AsDict();
            if (row == nullptr)
                throw engine::FormatError("rndBonusPkg: the package " + idText + " is not an object");
            const engine::Value* type = row->Find("t");
            const std::string resId = type != nullptr && !type->IsNone() ? type->ToString() : std::string();
            // A row without "t" or "v" still gets an entry, with amount 0 when "v" is missing; if
            // two keys parse to the same id, the later row wins.
            bonusDic[*id] = ResCost(ResHelper::UnifyResId(resId), IntOr(*row, "v", 0));
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "rndBonusPkg");
    }
}

} // namespace Zarn
