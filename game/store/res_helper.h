#pragma once

#include "game/store/res_cost.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// How a resource is grouped on the store's pages.
enum class CostCategory : std::int32_t {
    None = 0,
    Gold = 1,
    Diamond = 2,
    Parts = 3,
    Chip = 4,
    MysteriousMat = 5,
    PrototypeModules = 6,
};

/// Where the amounts a player holds are read from. The game reads the player's profiles; a check
/// may also be asked against any other holding.
class IResAmountSource {
public:
    virtual ~IResAmountSource() = default;
    virtual std::int32_t GetResAmount(std::string_view resId) const = 0;
};

/// The resource ids of costs and rewards, what the player holds of each, whether a list of costs
/// can be paid, what of it is missing and how many diamonds buy that. Several aliases stand for
/// one resource and every comparison is made on the canonical id; within one check each holding
/// is read once and each entry uses up what the entries before it left (the running rest).
/// Resources that cannot be bought cost `kUnbuyable` diamonds, a price no player can pay.
class ResHelper {
public:
    /// The running rest of one check: what is left of each id's holding so far.
    using RestDict = std::unordered_map<std::string, std::int32_t>;

    static constexpr std::int32_t kUnbuyable = 999999;
    static constexpr std::int32_t kGearConversionRatio = 10;

    static const ResCost EmptyRes;
    static const ResCost FreeRes;

    /// The canonical id of an alias ("JB" gives "gold", "ZS" "diamond", "XP" "T1"); any other id
    /// as it is.
    static std::string UnifyResId(std::string_view resId);
    /// A cost of no resource and no amount.
    static ResCost CreateEmptyRes() { return {}; }
    /// "gold:500" gives "gold" and 500; no colon gives the text and 0, an amount that is no
    /// number 0. The id is kept as written.
    static void ParseRewardString(std::string_view text, std::string& id, std::int32_t& amount);

    /// The player's holding of the id, from the profile that keeps it; the id as given.
    static std::int32_t GetResAmount(std::string_view resId);
    /// The player's holdings as a source for the checks below.
    static const IResAmountSource& PlayerAmounts();

    static bool IsResEnough(std::string_view resId, std::int32_t amount, bool tryUseDiamondIfNeed);
    static bool IsResEnough(const ResCost& cost, bool tryUseDiamondIfNeed);
    /// True when the holdings pay every entry in turn; with diamonds allowed, also when the
    /// diamonds held pay the list's own "diamond" entries and buy everything else that is missing.
    static bool IsResEnough(const std::vector<ResCost>& costs, bool tryUseDiamondIfNeed);
    static bool IsResEnough(const std::vector<ResCost>& costs, bool tryUseDiamondIfNeed, const IResAmountSource& held);

    /// What is missing of each entry, in the order of the list.
    static std::vector<ResCost> MissingCost(const std::vector<ResCost>& costs);
    /// The same; `diamond` is the sum of the "diamond" entries that the holding covers.
    static std::vector<ResCost> MissingCost(const std::vector<ResCost>& costs, std::int32_t& diamond);
    static std::vector<ResCost> MissingCost(const std::vector<ResCost>& costs, std::int32_t& diamond,
                                            const IResAmountSource& held);

    /// Diamonds that buy a missing amount of the id; `kUnbuyable` for what cannot be bought.
    static std::int32_t CalDiamondForMissing(std::string_view resId, std::int32_t missing);
    static std::int32_t CalDiamondForMissing(const std::vector<ResCost>& missingList);

    static std::int32_t GetRestVal(RestDict& rest, const std::string& resId, const IResAmountSource& held);
    /// Takes the amount off the id's rest, never below 0.
    static void ReduceFromRest(RestDict& rest, const std::string& resId, std::int32_t amount,
                               const IResAmountSource& held);

    /// The category of the id as written (aliases are not unified here).
    static CostCategory GetCostCategory(std::string_view resId);

    static std::int32_t GetGearConversionRatio() { return kGearConversionRatio; }
    /// Whether ten of a lower-grade gear are held to make one of the next grade.
    static bool CanGearConvertToOther(std::string_view fromId);
    static bool CanGearConvertToOther(std::string_view fromId, const IResAmountSource& held);
    /// The next grade, the units used up (`origin`) and the units made (`convert`) when every
    /// whole ten held is converted; false, with "" and zeros, when nothing can be.
    static bool CheckGearConvertDetail(std::string_view fromId, std::string& toId, std::int32_t& origin,
                                       std::int32_t& convert);
    static bool CheckGearConvertDetail(std::string_view fromId, std::string& toId, std::int32_t& origin,
                                       std::int32_t& convert, const IResAmountSource& held);
};

} // namespace Zarn
