/*
 * Tracks the weapons the player owns, has chosen and has used in battle, together with the weekly
 * offers. Load writes the owned amounts, ConsumeWeapon counts use separately, and
 * GetAmountLeftWithConsume takes one from the other. The chosen weapon of each type is read from
 * the local profile on first need and changed through SwitchWeapon, which also saves and announces
 * it. While IsFixedWeapon holds, the getters answer with set weapons and unlimited amounts instead
 * of the stored state.
 */
#include "game/planes/weapons/weapon_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/weapons/weapon_discount_cfg_data.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/tutorial/tutorial_profile.h"

namespace Zarn {
namespace {

std::shared_ptr<WeaponPropertyCfgData> Properties() {
    return CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>();
}

WeaponProfile::WeaponInfo TemplateInfo(WeaponType type) {
    // Every type except Cannon gets the missile entry, so a caller has to rule out Null itself, as
    // GetFixedActiveWeapon does.
    if (type == WeaponType::Cannon)
        return {"C1", "C1", "Cannon", WeaponType::Cannon};
    return {"M1", "M1", "Missile", WeaponType::Missile};
}

std::string TextOr(const engine::ValueDict& dic, std::string_view key) {
    const auto* found = dic.Find(std::string(key));
    return found != nullptr && !found->IsNone() ? found->ToString() : std::string();
}

} // namespace

void WeaponProfile::WeaponGoodsInfo::LoadFromDic(const engine::ValueDict* dic) {
    // No dictionary means no offer: the previous one is wiped instead of staying in force. With a
    // dictionary, each missing key resets its own field to 0 or an empty text, and an empty "dtf"
    // makes every later record lookup give none.
    if (dic == nullptr) {
        *this = Empty();
        return;
    }
    PurchaseCannonTimes = DataUtil::TryGetInt(*dic, "pct", 0);
    PurchaseMissileTimes = DataUtil::TryGetInt(*dic, "pmt", 0);
    WeaponDiscountTypeFlag = TextOr(*dic, "dtf");
    DiscountCannon = TextOr(*dic, "dc");
    DiscountMissile = TextOr(*dic, "dm");
}

std::string WeaponProfile::ActiveCannon() {
    return IsFixedWeapon() ? GetFixedActiveWeapon(WeaponType::Cannon) : GetWeaponInfo(WeaponType::Cannon).ActiveWeapon;
}

std::string WeaponProfile::ActiveMissile() {
    return IsFixedWeapon() ? GetFixedActiveWeapon(WeaponType::Missile)
                           : GetWeaponInfo(WeaponType::Missile).ActiveWeapon;
}

std::string WeaponProfile::ActiveTrim(WeaponType type, const std::string& active) {
    // Falls back to the free weapon once the use in battle has eaten up the amount: 10 owned and
    // 10 used give the free code. Only the answer changes; the stored choice stays as it is.
    return GetAmountLeftWithConsume(type, active) < 1 ? GetWeaponInfo(type).FreeWeapon : active;
}

std::string WeaponProfile::ActiveCannonTrim() {
    return ActiveTrim(WeaponType::Cannon, ActiveCannon());
}

std::string WeaponProfile::ActiveMissileTrim() {
    return ActiveTrim(WeaponType::Missile, ActiveMissile());
}

std::int32_t WeaponProfile::GetActiveWeaponId(WeaponType type) {
    if (type == WeaponType::Cannon)
        return WeaponProperty::CodeToId(ActiveCannonTrim());
    if (type == WeaponType::Missile)
        return WeaponProperty::CodeToId(ActiveMissileTrim());
    return 0;
}

bool WeaponProfile::IsFixedWeapon() const {
    // The two existence checks come first so that Inst is called only when there is a room manager
    // to ask.
    return BattlefieldUnitsMgr::Exist() && GameRoomMgr::Exist() &&
           GameRoomMgr::Inst()->GetGameMode() == GameMode::Tutorial;
}

std::string WeaponProfile::GetFixedActiveWeapon(WeaponType type) {
    if (type == WeaponType::Null)
        return {};
    if (IsFixedWeapon())
        return type == WeaponType::Cannon ? "C3" : "M3";
    return GetWeaponInfo(type).ActiveWeapon;
}

WeaponProfile::WeaponInfo& WeaponProfile::GetWeaponInfo(WeaponType type) {
    auto found = _weaponInfos.find(type);
    if (found == _weaponInfos.end()) {
        // On first access the template supplies the key and the free code, and the weapon saved
        // locally becomes the active one. Later calls return the stored entry without reading the
        // local profile again.
        auto info = TemplateInfo(type);
        info.ActiveWeapon = ProfileMgr::LocalUserProfile()->GetCurrentWeapon(info.LocalProfileKey, info.FreeWeapon);
        found = _weaponInfos.emplace(type, std::move(info)).first;
    }
    return found->second;
}

void WeaponProfile::SetWeaponInfo(WeaponType type, WeaponInfo info) {
    _weaponInfos[type] = std::move(info);
}

std::int32_t WeaponProfile::GetAmountLeft(WeaponType type, const std::string& code) {
    // Free weapons are answered before the map is touched, so asking for one leaves no entry
    // behind.
    if (WeaponPropertyCfgData::IsFreeWeapon(code))
        return kUnlimited;
    // Asking for an unknown code stores it with 0, which is why this method cannot be const and
    // why HasWeapon and GetOwnWeapons have to look at amounts instead of counting entries. A
    // negative stored amount is reported as 0.
    const auto stored = _weaponAmountLeft[type].try_emplace(code, 0).first->second;
    if (IsFixedWeapon())
        return kUnlimited;
    return stored < 0 ? 0 : stored;
}

std::int32_t WeaponProfile::GetAmountLeft(const std::string& code) {
    if (WeaponPropertyCfgData::IsFreeWeapon(code))
        return kUnlimited;
    const auto row = Properties()->GetWeaponProperty(code);
    // The row supplies the type under which the amount is kept; a code without a row counts as 0
    // and adds no entry.
    return row != nullptr ? GetAmountLeft(row->WeaponType, code) : 0;
}

std::int32_t WeaponProfile::GetAmountLeftWithConsume(WeaponType type, const std::string& code) {
    const auto left = GetAmountLeft(type, code);
    const auto used = GetConsumeWeaponAmount(type, code);
    // Comparing before subtracting keeps the result from going below 0: 10 left and 4 used give 6,
    // 10 left and 12 used give 0.
    return used < left ? left - used : 0;
}

std::int32_t WeaponProfile::GetConsumeWeaponAmount(WeaponType type, const std::string& code) {
    if (IsFixedWeapon())
        return 0;
    const auto& used = _consumeWeaponAmount[type];
    const auto found = used.find(code);
    return found != used.end() ? found->second : 0;
}

std::unordered_map<std::string, std::int32_t> WeaponProfile::GetConsumeWeaponDic(WeaponType type) const {
    const auto found = _consumeWeaponAmount.find(type);
    if (found == _consumeWeaponAmount.end())
        return {};
    // The caller gets a copy, so changing it does not touch the counts kept here.
    return {found->second.begin(), found->second.end()};
}

std::unordered_map<std::string, std::int32_t> WeaponProfile::GetWeaponAmt(const std::string& cannon,
                                                                          const std::string& missile) {
    std::unordered_map<std::string, std::int32_t> amounts;
    // These are the owned amounts without the current battle's use taken off; free weapons appear
    // as kUnlimited.
    amounts[cannon] = GetAmountLeft(WeaponType::Cannon, cannon);
    amounts[missile] = GetAmountLeft(WeaponType::Missile, missile);
    return amounts;
}

bool WeaponProfile::HasWeapon(WeaponType type) const {
    const auto found = _weaponAmountLeft.find(type);
    if (found == _weaponAmountLeft.end())
        return false;
    for (const auto& [code, amount] : found->second) {
        if (amount > 0)
            return true;
    }
    return false;
}

std::int32_t WeaponProfile::GetWeaponNumber(WeaponType type) const {
    return static_cast<std::int32_t>(GetOwnWeapons(type).size());
}

std::vector<std::string> WeaponProfile::GetOwnWeapons(WeaponType type) const {
    std::vector<std::string> codes;
    const auto found = _weaponAmountLeft.find(type);
    if (found == _weaponAmountLeft.end())
        return codes;
    for (const auto& [code, amount] : found->second) {
        // Entries at 0 are skipped, since they may come from a mere lookup in GetAmountLeft.
        if (amount != 0)
            codes.push_back(code);
    }
    return codes;
}

bool WeaponProfile::IsWeaponActive(const std::string& code) {
    const auto row = Properties()->GetWeaponProperty(code);
    if (row == nullptr)
        return false;
    // The comparison uses the untrimmed choice, so a weapon used up in battle still counts as
    // active although ActiveTrim would already give the free one.
    if (row->WeaponType == WeaponType::Missile)
        return code == ActiveMissile();
    return row->WeaponType == WeaponType::Cannon && code == ActiveCannon();
}

void WeaponProfile::SwitchWeapon(WeaponType type, const std::string& code) {
    // Works on a copy and stores it before saving and broadcasting, so a listener that asks for
    // the active weapon already gets the new one. The amount is not checked here; a caller that
    // needs the weapon to be in stock must test that first, as TakeSnapshot does.
    auto info = GetWeaponInfo(type);
    info.ActiveWeapon = code;
    SetWeaponInfo(type, info);
    ProfileMgr::LocalUserProfile()->SetCurrentWeapon(info.LocalProfileKey, code, code == info.FreeWeapon);
    Messenger<>::Broadcast("SwitchActiveWeapon");
    if (type == WeaponType::Missile)
        Messenger<std::string>::Broadcast("SwitchMissileInMenu", code);
}

void WeaponProfile::ConsumeWeapon(WeaponType type, const std::string& code, std::int32_t count) {
    if (code.empty())
        return;
    const auto current = GetConsumeWeaponAmount(type, code);
    // A negative count is treated as 0, so it cannot lower the use: with 3 used, a count of 2
    // makes 5 and a count of -2 leaves 3.
    const auto added = IsFixedWeapon() || count < 0 ? 0 : count;
    _consumeWeaponAmount[type][code] = current + added;
}

void WeaponProfile::ReduceWeaponLeftAmount(WeaponType type, const std::string& code, std::int32_t amount) {
    const auto left = GetAmountLeft(type, code);
    // The amount is a signed change of which only a decrease is applied: with 10 left, -3 stores
    // 7, while 3 leaves 10. The message goes out in both cases.
    _weaponAmountLeft[type][code] = amount < 0 ? left + amount : left;
    Messenger<>::Broadcast(type == WeaponType::Missile ? "MissileLeftAmountUpdate" : "CannonLeftAmountUpdate");
}

void WeaponProfile::TakeSnapshot() {
    for (const auto type : {WeaponType::Cannon, WeaponType::Missile}) {
        // Use is cleared first, so the check below looks at the owned amount alone. A chosen
        // weapon with nothing left is replaced by the free one, and SwitchWeapon writes that to
        // the local profile too.
        _consumeWeaponAmount[type].clear();
        const auto info = GetWeaponInfo(type);
        if (GetAmountLeft(type, info.ActiveWeapon) < 1)
            SwitchWeapon(type, info.FreeWeapon);
    }
}

void WeaponProfile::PrepareOnlineBattle(bool isReconnect) {
    // On a reconnect the counts stay, so what was fired before the break still lowers the amount
    // left.
    if (!isReconnect)
        ClearConsumeWeaponAmount();
}

void WeaponProfile::LoadLocalActiveWeapon(WeaponType type) {
    const auto template_ = TemplateInfo(type);
    const auto stored =
        ProfileMgr::LocalUserProfile()->GetCurrentWeapon(template_.LocalProfileKey, template_.FreeWeapon);
    // The amounts must be loaded before this runs. Outside the fixed mode, a stored weapon that is
    // not free and has no amount yet counts as 0, and the player's choice would be overwritten
    // with the free weapon, also in the local profile.
    if (GetAmountLeft(type, stored) < 1) {
        SwitchWeapon(type, GetWeaponInfo(type).FreeWeapon);
        return;
    }
    // A player who chose another weapon already knows the weapon switch.
    if (stored != template_.FreeWeapon)
        ProfileMgr::Get<TutorialProfile>()->TryCompleteStage(TutorialStage::SwitchWeapon, true);
}

void WeaponProfile::ClearWeaponAmountLeft() {
    _weaponAmountLeft[WeaponType::Cannon].clear();
    _weaponAmountLeft[WeaponType::Missile].clear();
}

void WeaponProfile::ClearConsumeWeaponAmount() {
    _consumeWeaponAmount[WeaponType::Cannon].clear();
    _consumeWeaponAmount[WeaponType::Missile].clear();
}

void WeaponProfile::SetWeaponAmountLeft(const std::string& code, std::int32_t count) {
    const auto row = Properties()->GetWeaponProperty(code);
    // The count replaces the old amount instead of adding to it; a code without a property row is
    // ignored.
    if (row != nullptr)
        _weaponAmountLeft[row->WeaponType][code] = count;
}

bool WeaponProfile::IsInOpenPeriod() const {
    const auto table = CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>();
    const TimeManager* clock = TimeManager::Inst();
    // Without a clock the period counts as closed, whatever the table says.
    if (!table->IsOpen() || clock == nullptr)
        return false;
    // CalcOpenTimeOffset needs this argument, but only its yes or no is used here.
    int restTime = 0;
    return clock->CalcOpenTimeOffset(table->OpenOffset(), table->CloseOffset(), restTime);
}

std::shared_ptr<const WeaponDiscountInfo> WeaponProfile::IsDiscountWeapon(std::string_view code) const {
    if (!IsInOpenPeriod())
        return nullptr;
    std::int32_t purchased = 0;
    // The code must be one of the two weapons offered to this player, and each has its own
    // purchase count. An empty code can match an empty offer here, but the final lookup then gives
    // none.
    if (code == _weaponGoodsInfo.DiscountCannon)
        purchased = _weaponGoodsInfo.PurchaseCannonTimes;
    else if (code == _weaponGoodsInfo.DiscountMissile)
        purchased = _weaponGoodsInfo.PurchaseMissileTimes;
    else
        return nullptr;
    const auto table = CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>();
    // With a limit of 3, the offer still holds after 2 purchases and ends after the third. A limit
    // of 0 means no weapon is discounted.
    if (purchased >= table->PurchaseLimitTimes())
        return nullptr;
    return table->FindWeaponDiscountInfo(_weaponGoodsInfo.WeaponDiscountTypeFlag, code);
}

std::shared_ptr<const WeaponDiscountInfo> WeaponProfile::GetDiscountCannon() const {
    // Neither the period nor the purchase count is looked at here, nor in GetDiscountMissile;
    // IsDiscountWeapon is the method that checks both.
    return CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>()->FindWeaponDiscountInfo(
        _weaponGoodsInfo.WeaponDiscountTypeFlag, _weaponGoodsInfo.DiscountCannon);
}

std::shared_ptr<const WeaponDiscountInfo> WeaponProfile::GetDiscountMissile() const {
    return CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>()->FindWeaponDiscountInfo(
        _weaponGoodsInfo.WeaponDiscountTypeFlag, _weaponGoodsInfo.DiscountMissile);
}

bool WeaponProfile::HasDiscountWeapon() const {
    return IsInOpenPeriod() && (GetDiscountCannon() != nullptr || GetDiscountMissile() != nullptr);
}

void WeaponProfile::Load(const std::optional<std::string>& jsonContent) {
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr) {
        // Only a text that is no object empties the amounts. A readable one is merged in: a code
        // it does not mention keeps its amount, so a weapon that has run out must be listed with
        // 0.
        ClearWeaponAmountLeft();
        return;
    }
    for (const auto& [key, value] : *object) {
        if (key == "discount") {
            // "discount" shares the level of the weapon codes and has to be taken out before the
            // rest is read as amounts. The temporary dictionary lives until the call returns, and
            // LoadFromDic copies what it needs.
            _weaponGoodsInfo.LoadFromDic(value.AsDict().get());
            continue;
        }
        SetWeaponAmountLeft(key, engine::NumberParse::TryParseInt32(value.ToString()).value_or(0));
    }
    // Sent after the whole loop, so listeners see all amounts and the offer updated together.
    Messenger<>::Broadcast("MSG_MainPageWeapon");
}

void WeaponProfile::PurchaseWeapon(const std::string& code, std::int32_t chunk, std::function<void()> onSuccess) {
    const auto row = Properties()->GetWeaponProperty(code);
    // An unknown code ends here: nothing is sent and onSuccess is not called.
    if (row == nullptr) {
        engine::Log::Error("PurchaseWeapon: no weapon " + code);
        return;
    }
    const WeaponType type = row->WeaponType;
    auto self = ProfileMgr::WeaponProfile();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("StoreLogic:PurchaseWeaponV2", {engine::Value(code), engine::Value(chunk)}),
        [self, type, code, onSuccess = std::move(onSuccess)](const JsonRPCResult&) {
            // Runs only on success and makes the bought weapon the active one before the amount
            // message and the caller's callback. The bought units are not added here, so the
            // amount stays as it was until SetWeaponAmountLeft is given a new one.
            self->SwitchWeapon(type, code);
            Messenger<>::Broadcast(type == WeaponType::Missile ? "MissileLeftAmountUpdate" : "CannonLeftAmountUpdate");
            if (onSuccess)
                onSuccess();
        });
}

} // namespace Zarn
