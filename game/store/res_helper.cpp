/*
 * Checks lists of costs against a holding, prices what is missing in diamonds and works out gear
 * conversions. Overloads without a source pass PlayerAmounts() to the one that takes an
 * IResAmountSource, where the work is done. IsResEnough calls MissingCost, which walks the list
 * over a RestDict made for that call, and then prices the shortfalls with CalDiamondForMissing.
 * None of these steps calls UnifyResId, so a cost written "ZS" is not matched as "diamond" unless
 * its id was unified beforehand.
 */
#include "game/store/res_helper.h"

#include "engine/base/number_parse.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Zarn {

namespace {

// Aliases are matched exactly, case included. The TX rows shift the number by one ("TX-201" gives
// "AV-202"), so a target cannot be derived from its alias.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> MiscResIdMap{{
    {"ZS", "diamond"},
    {"d", "diamond"},
    {"R-ZS", "diamond"},
    {"Diamond", "diamond"},
    {"JB", "gold"},
    {"g", "gold"},
    {"Gold", "gold"},
    {"R-JB", "gold"},
    {"XP", "T1"},
    {"R-XP", "T1"},
    {"TX-201", "AV-202"},
    {"TX-202", "AV-203"},
    {"TX-203", "AV-204"},
    {"JB-1", "JB-1"},
    {"JB-2", "JB-2"},
    {"JB-3", "JB-3"},
}};

// Only first grades have a row, so "A2" never converts, however many are held.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> GearResConvertMap{{
    {"A1", "A2"},
    {"B1", "B2"},
    {"C1", "C2"},
    {"D1", "D2"},
}};

constexpr std::string_view kDiamond = "diamond";

bool IsGear(std::string_view id) {
    return id.size() == 2 && id[0] >= 'A' && id[0] <= 'D' && id[1] >= '1' && id[1] <= '3';
}

bool IsPrototypeModule(std::string_view id) {
    return id.size() == 2 && id[0] == 'P' && id[1] >= '1' && id[1] <= '6';
}

// How many units of the resource one diamond buys; nothing for what diamonds cannot buy.
std::optional<float> UnitsPerDiamond(std::string_view id) {
    using Divisor = float (MiscCfgData::*)() const;
    // The size must equal the number of rows: a larger one would leave a blank row with a null
    // member pointer, which an empty id would match and call.
    static constexpr std::array<std::pair<std::string_view, Divisor>, 15> kDivisors{{
        {"gold", &MiscCfgData::DM_Gold},
        {"T1", &MiscCfgData::DM_T1},
        {"A1", &MiscCfgData::DM_A1},
        {"A2", &MiscCfgData::DM_A2},
        {"A3", &MiscCfgData::DM_A3},
        {"B1", &MiscCfgData::DM_B1},
        {"B2", &MiscCfgData::DM_B2},
        {"B3", &MiscCfgData::DM_B3},
        {"C1", &MiscCfgData::DM_C1},
        {"C2", &MiscCfgData::DM_C2},
        {"C3", &MiscCfgData::DM_C3},
        {"D1", &MiscCfgData::DM_D1},
        {"D2", &MiscCfgData::DM_D2},
        {"D3", &MiscCfgData::DM_D3},
        {"moneyT", &MiscCfgData::DM_TeamMoney},
    }};
    for (const auto& [resId, divisor] : kDivisors)
        if (resId == id)
            return (*CfgDataCollection::GetMiscCfgData().*divisor)();
    return std::nullopt;
}

} // namespace

const ResCost ResHelper::EmptyRes{};
// Unlike EmptyRes this names a real resource, so GetCostCategory gives Gold for it and not None.
const ResCost ResHelper::FreeRes{"gold", 0};

std::string ResHelper::UnifyResId(std::string_view resId) {
    for (const auto& [alias, canonical] : MiscResIdMap)
        if (alias == resId)
            return std::string(canonical);
    return std::string(resId);
}

// Text after a second colon is ignored: "gold:500:3" gives "gold" and 500. The text must not be a
// view of `id`, which is overwritten before the amount is read.
void ResHelper::ParseRewardString(std::string_view text, std::string& id, std::int32_t& amount) {
    const std::size_t colon = text.find(':');
    id = std::string(text.substr(0, colon));
    amount = 0;
    if (colon == std::string_view::npos)
        return;
    const std::size_t end = text.find(':', colon + 1);
    const std::string_view piece =
        text.substr(colon + 1, end == std::string_view::npos ? std::string_view::npos : end - colon - 1);
    amount = engine::NumberParse::TryParseInt32(piece).value_or(0);
}

std::int32_t ResHelper::GetResAmount(std::string_view resId) {
    return PlayerAmounts().GetResAmount(resId);
}

bool ResHelper::IsResEnough(std::string_view resId, std::int32_t amount, bool tryUseDiamondIfNeed) {
    return IsResEnough(ResCost(std::string(resId), amount), tryUseDiamondIfNeed);
}

bool ResHelper::IsResEnough(const ResCost& cost, bool tryUseDiamondIfNeed) {
    return IsResEnough(std::vector<ResCost>{cost}, tryUseDiamondIfNeed);
}

bool ResHelper::IsResEnough(const std::vector<ResCost>& costs, bool tryUseDiamondIfNeed) {
    return IsResEnough(costs, tryUseDiamondIfNeed, PlayerAmounts());
}

bool ResHelper::IsResEnough(const std::vector<ResCost>& costs, bool tryUseDiamondIfNeed, const IResAmountSource& held) {
    std::int32_t coveredDiamonds = 0;
    const std::vector<ResCost> missing = MissingCost(costs, coveredDiamonds, held);
    if (missing.empty())
        return true;
    if (!tryUseDiamondIfNeed)
        return false;
    // The diamonds held pay the list's own diamond entries in full first; only what is left buys
    // the other missing amounts.
    std::int64_t needed = 0;
    // Diamond entries count in full here, so the second loop skips their shortfalls. With 100
    // diamonds held, a cost of 80 diamonds plus gold priced at 50 needs 130 and fails, though each
    // part alone could be paid.
    for (const ResCost& cost : costs)
        if (cost.CostType == kDiamond)
            needed += std::max(cost.CostValue, 0);
    for (const ResCost& shortfall : missing)
        if (shortfall.CostType != kDiamond)
            needed += CalDiamondForMissing(shortfall.CostType, shortfall.CostValue);
    return held.GetResAmount(kDiamond) >= needed;
}

std::vector<ResCost> ResHelper::MissingCost(const std::vector<ResCost>& costs) {
    std::int32_t diamond = 0;
    return MissingCost(costs, diamond);
}

std::vector<ResCost> ResHelper::MissingCost(const std::vector<ResCost>& costs, std::int32_t& diamond) {
    return MissingCost(costs, diamond, PlayerAmounts());
}

// Entries of the same id share one holding: with 100 gold held, costs of 60 and 70 leave 40 after
// the first, so the second is missing 30. A diamond entry that is only partly covered adds nothing
// to `diamond`; its shortfall goes into the list.
std::vector<ResCost> ResHelper::MissingCost(const std::vector<ResCost>& costs, std::int32_t& diamond,
                                            const IResAmountSource& held) {
    diamond = 0;
    std::vector<ResCost> missing;
    RestDict rest;
    for (const ResCost& cost : costs) {
        const std::int32_t shortfall = cost.CostValue - GetRestVal(rest, cost.CostType, held);
        if (shortfall > 0)
            missing.emplace_back(cost.CostType, shortfall);
        else if (cost.CostType == kDiamond)
            diamond += cost.CostValue;
        // This must follow the comparison, or the entry would be charged twice. A short entry
        // drains the rest to 0, so with 100 held, costs of 130 and 20 are missing 30 and 20.
        ReduceFromRest(rest, cost.CostType, cost.CostValue, held);
    }
    return missing;
}

std::int32_t ResHelper::CalDiamondForMissing(std::string_view resId, std::int32_t missing) {
    // Tested before the id, so a missing amount of zero or less costs nothing even for a resource
    // that cannot be bought.
    if (missing < 1)
        return 0;
    if (resId == kDiamond)
        return missing;
    const std::optional<float> unitsPerDiamond = UnitsPerDiamond(resId);
    // A table without the constant must not make a resource free or its price infinite.
    if (!unitsPerDiamond || !(*unitsPerDiamond > 0.0f))
        return kUnbuyable;
    // Rounded up, as diamonds are whole: 101 missing at 100 units per diamond costs 2.
    const float price = std::ceil(static_cast<float>(missing) / *unitsPerDiamond);
    // The limit is tested before the cast, because converting a float outside the int32 range is
    // undefined.
    return price < static_cast<float>(kUnbuyable) ? static_cast<std::int32_t>(price) : kUnbuyable;
}

// Each entry is rounded up by itself: two entries of 50 at 100 units per diamond cost 2, where one
// entry of 100 costs 1.
std::int32_t ResHelper::CalDiamondForMissing(const std::vector<ResCost>& missingList) {
    std::int32_t sum = 0;
    for (const ResCost& cost : missingList)
        sum += CalDiamondForMissing(cost.CostType, cost.CostValue);
    return sum;
}

std::int32_t ResHelper::GetRestVal(RestDict& rest, const std::string& resId, const IResAmountSource& held) {
    const auto found = rest.find(resId);
    if (found != rest.end())
        return found->second;
    // The first read is stored, so later entries see the running rest and not the full holding
    // again.
    return rest[resId] = held.GetResAmount(resId);
}

void ResHelper::ReduceFromRest(RestDict& rest, const std::string& resId, std::int32_t amount,
                               const IResAmountSource& held) {
    auto found = rest.find(resId);
    if (found == rest.end())
        found = rest.emplace(resId, held.GetResAmount(resId)).first;
    // Subtracted in 64 bits so that extreme amounts cannot overflow before the result is held at
    // 0.
    found->second = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{found->second} - amount, 0));
}

CostCategory ResHelper::GetCostCategory(std::string_view resId) {
    if (resId == "gold")
        return CostCategory::Gold;
    if (resId == kDiamond)
        return CostCategory::Diamond;
    if (resId == "T1")
        return CostCategory::Chip;
    if (resId == "AX")
        return CostCategory::MysteriousMat;
    // Covers all three grades, A1 to D3, while conversion starts from the first grade alone.
    if (IsGear(resId))
        return CostCategory::Parts;
    if (IsPrototypeModule(resId))
        return CostCategory::PrototypeModules;
    return CostCategory::None;
}

bool ResHelper::CanGearConvertToOther(std::string_view fromId) {
    return CanGearConvertToOther(fromId, PlayerAmounts());
}

bool ResHelper::CanGearConvertToOther(std::string_view fromId, const IResAmountSource& held) {
    for (const auto& [from, to] : GearResConvertMap)
        if (from == fromId)
            return held.GetResAmount(fromId) >= kGearConversionRatio;
    return false;
}

bool ResHelper::CheckGearConvertDetail(std::string_view fromId, std::string& toId, std::int32_t& origin,
                                       std::int32_t& convert) {
    return CheckGearConvertDetail(fromId, toId, origin, convert, PlayerAmounts());
}

bool ResHelper::CheckGearConvertDetail(std::string_view fromId, std::string& toId, std::int32_t& origin,
                                       std::int32_t& convert, const IResAmountSource& held) {
    // Cleared first so that a refusal leaves no old values behind. For the same reason `fromId`
    // must not be a view of `toId`.
    toId.clear();
    origin = 0;
    convert = 0;
    if (!CanGearConvertToOther(fromId, held))
        return false;
    for (const auto& [from, to] : GearResConvertMap)
        if (from == fromId)
            toId = std::string(to);
    // Integer division keeps whole tens: 25 held gives 2 made and 20 used up, and 5 stay as they
    // are. The check above ensures at least 1.
    convert = held.GetResAmount(fromId) / kGearConversionRatio;
    origin = convert * kGearConversionRatio;
    return true;
}

} // namespace Zarn
