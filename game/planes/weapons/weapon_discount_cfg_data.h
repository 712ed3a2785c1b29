#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The two sets of weekly discount records; the server tells each player which applies.
enum class WeaponDiscountType : std::int32_t {
    t1 = 0,
    t2 = 1,
    none = 2,
};

/// One weapon's pack at the discount: its size, cost (in the resource of the weapon's price) and
/// the value its label shows.
struct WeaponDiscountInfo {
    std::string weaponCode;
    WeaponDiscountType discountType = WeaponDiscountType::none;
    std::int32_t amount = 0;
    std::int32_t costValue = 0;
    float display = 0.0f;

    std::string ToString() const;
};

/// The weekly weapon discount ("weaponDiscount"): whether it runs, its window as offsets from the
/// start of the week, how many purchases it covers, and the records of both kinds. A text that is
/// not an object, or without a "date" object, fails the load with an error for the caller.
class WeaponDiscountCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "weaponDiscount"; }

    bool IsOpen() const { return _isOpen; }
    std::int32_t PurchaseLimitTimes() const { return _purchaseLimitTimes; }
    std::int32_t OpenOffset() const { return _openOffset; }
    std::int32_t CloseOffset() const { return _closeOffset; }
    /// The record of the kind ("t1", "t2") and weapon; none when either is empty or absent.
    std::shared_ptr<const WeaponDiscountInfo> FindWeaponDiscountInfo(std::string_view kind,
                                                                     std::string_view weaponCode) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _openOffset = 0;
    std::int32_t _closeOffset = 0;
    bool _isOpen = false;
    std::int32_t _purchaseLimitTimes = 0;
    std::unordered_map<std::string, std::shared_ptr<const WeaponDiscountInfo>> _infoDic;
};

} // namespace Zarn
