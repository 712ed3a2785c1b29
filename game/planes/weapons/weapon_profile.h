#pragma once

#include "engine/base/value.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/planes/weapons/weapon_types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

struct WeaponDiscountInfo;

/// The player's special weapons ("Weapon"): the amounts left of each cannon and missile, the ones
/// chosen to fly with, what this battle has used, and the weekly discount state. The free cannon
/// and missile never run out. Battle use is counted here and subtracted from the server's amounts
/// until the next battle starts afresh: offline battles through `TakeSnapshot`, online ones through
/// `PrepareOnlineBattle`, since the server has by then charged what the last battle used.
class WeaponProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::int32_t kUnlimited = 2147483647;

    /// The chosen weapon of one slot and where the device keeps it.
    struct WeaponInfo {
        std::string ActiveWeapon;
        std::string FreeWeapon;
        std::string LocalProfileKey;
        Zarn::WeaponType WeaponType = Zarn::WeaponType::Null;
    };

    /// The player's discount state as the server counts it (the reply's "discount" object).
    struct WeaponGoodsInfo {
        std::int32_t PurchaseCannonTimes = 0;
        std::int32_t PurchaseMissileTimes = 0;
        std::string WeaponDiscountTypeFlag;
        std::string DiscountCannon;
        std::string DiscountMissile;

        static WeaponGoodsInfo Empty() { return {}; }
        /// The fields from "pct", "pmt", "dtf", "dc" and "dm"; `Empty` for no dictionary.
        void LoadFromDic(const engine::ValueDict* dic);
    };

    std::string ActiveCannon();
    std::string ActiveMissile();
    /// The weapon to fly with: the free one when the chosen one has nothing left after this battle.
    std::string ActiveCannonTrim();
    std::string ActiveMissileTrim();
    std::int32_t GetActiveWeaponId(Zarn::WeaponType type);
    /// Whether this battle flies fixed weapons (the tutorial mode's).
    bool IsFixedWeapon() const;
    std::string GetFixedActiveWeapon(Zarn::WeaponType type);

    /// The slot's record, made from its defaults and the device's stored choice on first use.
    WeaponInfo& GetWeaponInfo(Zarn::WeaponType type);
    void SetWeaponInfo(Zarn::WeaponType type, WeaponInfo info);

    /// The free weapons and fixed-weapon battles have `kUnlimited`; a negative amount reads 0.
    std::int32_t GetAmountLeft(Zarn::WeaponType type, const std::string& code);
    /// With the type of the code's row; 0 for a code without one.
    std::int32_t GetAmountLeft(const std::string& code);
    std::int32_t GetAmountLeftWithConsume(Zarn::WeaponType type, const std::string& code);
    std::int32_t GetConsumeWeaponAmount(Zarn::WeaponType type, const std::string& code);
    std::unordered_map<std::string, std::int32_t> GetConsumeWeaponDic(Zarn::WeaponType type) const;
    std::unordered_map<std::string, std::int32_t> GetWeaponAmt(const std::string& cannon, const std::string& missile);
    bool HasWeapon(Zarn::WeaponType type) const;
    bool NeedShowTutorial() const {
        return HasWeapon(Zarn::WeaponType::Missile) || HasWeapon(Zarn::WeaponType::Cannon);
    }
    /// Codes whose stored amount is not 0 (a negative one counts).
    std::int32_t GetWeaponNumber(Zarn::WeaponType type) const;
    std::vector<std::string> GetOwnWeapons(Zarn::WeaponType type) const;
    bool IsWeaponActive(const std::string& code);

    /// Makes the code the slot's weapon, stores the choice and tells the pages.
    void SwitchWeapon(Zarn::WeaponType type, const std::string& code);
    /// Buys `chunk` packs by the blocking request "StoreLogic:PurchaseWeaponV2"; on success switches
    /// to the weapon, tells the pages of the slot's new amount and calls `onSuccess`. Nothing is
    /// sent for a code without a property row.
    void PurchaseWeapon(const std::string& code, std::int32_t chunk, std::function<void()> onSuccess);
    /// Counts battle use; nothing for an empty code, a negative count or a fixed-weapon battle.
    void ConsumeWeapon(Zarn::WeaponType type, const std::string& code, std::int32_t count);
    void ReduceWeaponLeftAmount(Zarn::WeaponType type, const std::string& code, std::int32_t amount);
    /// Before an offline battle: forgets the last battle's use and falls back to the free weapon
    /// where the chosen one has run out.
    void TakeSnapshot();
    /// Before a new online battle's weapons are set up: forgets the last battle's use, which the
    /// server's amounts already include. A reconnect to the running battle keeps it.
    void PrepareOnlineBattle(bool isReconnect);
    /// Falls back to the free weapon when the stored choice has run out.
    void LoadLocalActiveWeapon(Zarn::WeaponType type);
    void ClearWeapon() { ClearWeaponAmountLeft(); }
    void ClearWeaponAmountLeft();
    void ClearConsumeWeaponAmount();
    /// Stores the amount under the type of the code's row; a code without a row is ignored.
    void SetWeaponAmountLeft(const std::string& code, std::int32_t count);

    const WeaponGoodsInfo& GoodsInfo() const { return _weaponGoodsInfo; }
    /// Whether discounts are on and now lies in this week's window.
    bool IsInOpenPeriod() const;
    /// The discount that applies to buying the code now: in the window, the player's discount
    /// weapon, and purchases left under the limit.
    std::shared_ptr<const WeaponDiscountInfo> IsDiscountWeapon(std::string_view code) const;
    std::shared_ptr<const WeaponDiscountInfo> GetDiscountCannon() const;
    std::shared_ptr<const WeaponDiscountInfo> GetDiscountMissile() const;
    bool HasDiscountWeapon() const;

protected:
    /// A text that is not an object empties the amounts; codes a new text leaves out keep theirs.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    using AmountMap = std::map<std::string, std::int32_t>;

    std::string ActiveTrim(Zarn::WeaponType type, const std::string& active);

    std::map<Zarn::WeaponType, AmountMap> _weaponAmountLeft;
    std::map<Zarn::WeaponType, AmountMap> _consumeWeaponAmount;
    WeaponGoodsInfo _weaponGoodsInfo;
    std::map<Zarn::WeaponType, WeaponInfo> _weaponInfos;
};

} // namespace Zarn
