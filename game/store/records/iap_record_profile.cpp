/*
 * Holds the player's purchase records and answers from them what can be bought or claimed and how
 * long an offer lasts. Load walks the JSON sections and LoadSection turns each known one into its
 * container; the queries then combine these with the product catalogue and a clock. Most times are
 * kept as player-zone DateTime values made by ZoneTime and compared with Now(), while the newbie
 * gift keeps raw seconds and is compared with ServerSeconds(). The two forms must not be mixed.
 * The request methods only send, and leave the records as they are.
 */
#include "game/store/records/iap_record_profile.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/planes/progression/plane_profile.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kNewPlayerGiftDays = 7.0;
constexpr double kNewbieTipSeconds = 172800.0;

// Returns a reference, not a copy, so the parsed value must stay alive while the caller reads from
// it.
const engine::ValueDict& DictOf(const engine::Value& value, const std::string& what) {
    const auto dict = value.AsDict();
    if (dict == nullptr)
        throw engine::FormatError("IAPRecord: " + what + " is not an object");
    return *dict;
}

// A bad key throws and stops the load of its section. UpgradeOffer parses its own keys because it
// skips bad ones instead.
std::int32_t KeyOf(const std::string& key) {
    const auto parsed = engine::NumberParse::TryParseInt32(key);
    if (!parsed)
        throw engine::FormatError("IAPRecord: the key \"" + key + "\" is not an integer");
    return *parsed;
}

/// A member that must be there; a value that is not a number reads as 0.
double Required(const engine::ValueDict& dict, const char* name) {
    const engine::Value* value = dict.Find(name);
    if (value == nullptr)
        throw engine::FormatError(std::string("IAPRecord: \"") + name + "\" is missing");
    return value->IsNumber() ? value->ToDouble() : engine::NumberParse::TryParseDouble(value->ToString()).value_or(0);
}

// Works like Required, except that a missing member reads as 0 instead of throwing. The text
// "12.5" reads as 12.5 and "abc" as 0.
double Optional(const engine::ValueDict& dict, const char* name) {
    const engine::Value* value = dict.Find(name);
    if (value == nullptr)
        return 0.0;
    return value->IsNumber() ? value->ToDouble() : engine::NumberParse::TryParseDouble(value->ToString()).value_or(0);
}

std::map<std::int32_t, std::int32_t> Counts(const engine::ValueDict& dict) {
    std::map<std::int32_t, std::int32_t> counts;
    for (const auto& [key, value] : dict)
        counts[KeyOf(key)] = value.ToInt32();
    return counts;
}

// The flag changes two rules at once. When true, entries that are not objects are skipped but a
// missing time throws; when false, such an entry throws but a missing time reads as 0, an end long
// past that makes GetIAPStatus answer CanBuy.
std::vector<IAPRecord> Records(const engine::ValueDict& dict, const char* claim, const char* end, bool required) {
    std::vector<IAPRecord> records;
    for (const auto& [key, value] : dict) {
        const auto fields = value.AsDict();
        if (fields == nullptr) {
            if (required)
                continue; // weekly entries that are not objects are skipped
            throw engine::FormatError("IAPRecord: the card " + key + " is not an object");
        }
        const double claimed = required ? Required(*fields, claim) : Optional(*fields, claim);
        const double ends = required ? Required(*fields, end) : Optional(*fields, end);
        records.push_back({KeyOf(key), IAPRecordProfile::ZoneTime(claimed), IAPRecordProfile::ZoneTime(ends)});
    }
    return records;
}

// A missing value or one that is not a list gives an empty list. The order is kept, since the
// equipment gifts are looked up by position.
std::vector<std::int32_t> IntList(const engine::Value* value) {
    std::vector<std::int32_t> list;
    if (value == nullptr || value->AsList() == nullptr)
        return list;
    for (const auto& item : *value->AsList())
        list.push_back(item.ToInt32());
    return list;
}

std::shared_ptr<IAPProductCfgData> Catalogue() {
    return CfgDataCollection::GetTextCfg<IAPProductCfgData>();
}

// True Unix seconds, for comparison with raw server times such as newbieGiftTime. Without a
// TimeManager the device's UTC clock stands in.
double ServerSeconds() {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return clock != nullptr ? clock->ServerTimestamp() : engine::DateTime::UtcNow().ToUnixSeconds();
}

} // namespace

// The counterpart of ZoneTime values; without a TimeManager it falls back to the device's local
// time.
engine::DateTime IAPRecordProfile::Now() {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return clock != nullptr ? clock->ClientTrustyNowTime() : engine::DateTime::Now();
}

engine::DateTime IAPRecordProfile::ZoneTime(double unixSeconds) {
    // The zone offset is built into the result: with a Zoom of 3600, second 0 becomes one hour
    // after UNIX_START. Comparing it with unshifted time would be off by that offset.
    return TimeManager::UNIX_START.AddSeconds(TimeManager::Zoom() + unixSeconds);
}

bool IAPRecordProfile::DiamondPurchase::IsFirst(engine::DateTime now, engine::DateTime refreshTime,
                                                engine::DateTime lastResetTime) const {
    // A purchase counts as first when none was received, when the refresh time lies between the
    // last purchase and now, or when the last reset came after it. Bought on the 1st with a
    // refresh on the 10th, the pack is first again on the 12th but not on the 9th, unless a reset
    // intervened.
    return !rcv || (ft < refreshTime && now > refreshTime) || ft < lastResetTime;
}

void IAPRecordProfile::Load(const std::optional<std::string>& jsonContent) {
    const engine::Value parsed = ParseOrNone(jsonContent);
    const auto root = parsed.AsDict();
    if (root == nullptr)
        return;
    // Cleared up front, so that content without a BuyCount section reads as nothing bought. Other
    // sections keep their earlier data when they are absent.
    _buyCountDic.clear();
    for (const auto& [name, value] : *root)
        LoadSection(name, value);
}

// Unknown names are ignored. Where a section is parsed into a new container, it replaces the old
// one only after all entries were read, so an exception leaves the old records in place.
void IAPRecordProfile::LoadSection(const std::string& name, const engine::Value& value) {
    if (name == "BuyCount") {
        if (value.AsDict() != nullptr)
            _buyCountDic = Counts(*value.AsDict());
    } else if (name == "IAPChest") {
        if (const auto list = value.AsList()) {
            std::vector<ChestIdData> chests;
            for (const auto& entry : *list) {
                const auto& fields = DictOf(entry, "a store chest");
                chests.emplace_back(static_cast<std::int32_t>(Required(fields, "chestId")),
                                    static_cast<std::int32_t>(Required(fields, "rank")));
            }
            _chestDataList = std::move(chests);
        }
    } else if (name == "RcvFFG") {
        _receivedFreeFestivalGift = Counts(DictOf(value, "RcvFFG"));
    } else if (name == "Diamond") {
        std::map<std::int32_t, DiamondPurchase> packs;
        for (const auto& [key, entry] : DictOf(value, "Diamond")) {
            const auto& fields = DictOf(entry, "the diamond pack " + key);
            // Only an rcv of exactly 1 counts as received; with anything else IsFirst answers
            // true.
            packs[KeyOf(key)] = {ZoneTime(Required(fields, "ft")), Required(fields, "rcv") == 1.0};
        }
        _diamondDic = std::move(packs);
    } else if (name == "NewPlayerGift") {
        const double time = value.ToDouble();
        // A time of -1 is a marker and not a moment. NewPlayerGiftTime is still set from it, to
        // one second before ZoneTime(0).
        OncePurchasedNewPlayerBefore280 = time == -1.0;
        NewPlayerGiftTime = ZoneTime(time);
    } else if (name == "MonthlyCard") {
        _monthlyCardDic = Records(DictOf(value, "MonthlyCard"), "RTime", "ETime", false);
    } else if (name == "HolidayGift") {
        if (const auto section = value.AsDict()) {
            // A section that is an object replaces the counts even when it has no "cnt", which
            // leaves them empty; one that is not an object changes nothing. Keys stay text, in the
            // form CanBuyHolidayGift builds.
            _holidayGiftDic.clear();
            if (const engine::Value* counts = section->Find("cnt"); counts != nullptr && counts->AsDict()) {
                for (const auto& [key, count] : *counts->AsDict())
                    _holidayGiftDic[key] = count.ToInt32();
            }
        }
    } else if (name == "UpgradeOffer") {
        std::map<std::int32_t, engine::DateTime> offers;
        std::map<std::int32_t, std::int32_t> counts;
        for (const auto& [key, entry] : DictOf(value, "UpgradeOffer")) {
            // The purchase counts sit among the offers under this one name, so it has to be taken
            // out before the keys are read as numbers.
            if (key == "cnt") {
                if (entry.AsDict() != nullptr)
                    counts = Counts(*entry.AsDict());
                continue;
            }
            const auto primaryKey = engine::NumberParse::TryParseInt32(key);
            // Keys that are not integers or are below 1 are skipped rather than rejected.
            if (primaryKey && *primaryKey >= 1)
                offers[*primaryKey] = ZoneTime(entry.ToDouble());
        }
        _upgradeOffer = std::move(offers);
        _upgradeBuyCnt = std::move(counts);
    } else if (name == "WeeklyGift") {
        _weeklyRecords = Records(DictOf(value, "WeeklyGift"), "t", "et", true);
    } else if (name == "NewbieGift") {
        const auto& fields = DictOf(value, "NewbieGift");
        _selectPlanesCnt = static_cast<std::int32_t>(Optional(fields, "spc"));
        _receiveTime = static_cast<std::int32_t>(Optional(fields, "rt"));
        const engine::Value* plane = fields.Find("sp");
        SelectPlaneCode = plane != nullptr ? plane->ToString() : std::string();
        // Kept as raw seconds and not passed through ZoneTime, because GetNewbieGiftLeftTime
        // subtracts ServerSeconds() from it.
        newbieGiftTime = static_cast<std::int32_t>(Optional(fields, "312"));
    } else if (name == "EquipGift") {
        const auto& fields = DictOf(value, "EquipGift");
        newbieEquipTime = ZoneTime(Optional(fields, "313"));
        equipTime = ZoneTime(Optional(fields, "t"));
        natList = IntList(fields.Find("nat"));
        PassNum = static_cast<std::int32_t>(Optional(fields, "passNum"));
        // The earlier rows stay when "iap" is missing or not a list, whereas natList above is
        // replaced each time.
        if (const engine::Value* passes = fields.Find("iap"); passes != nullptr && passes->AsList()) {
            iapList.clear();
            for (const auto& pass : *passes->AsList()) {
                if (pass.AsList() != nullptr)
                    iapList.push_back(IntList(&pass));
            }
        }
    }
}

std::int32_t IAPRecordProfile::GetBuyCount(std::int32_t primaryKey) const {
    const auto found = _buyCountDic.find(primaryKey);
    return found != _buyCountDic.end() ? found->second : 0;
}

std::int32_t IAPRecordProfile::DiamondPurchaseReward(std::int32_t primaryKey) const {
    const auto package = Catalogue()->GetProductByPrimaryKey(primaryKey);
    if (package == nullptr)
        return 0;
    const auto found = _diamondDic.find(primaryKey);
    // A pack without a record counts as a first purchase and earns the reward; a record withholds
    // it only when IsFirst says no.
    if (found != _diamondDic.end() &&
        !found->second.IsFirst(engine::DateTime::Now(), IAP::IAPProductHelper::GetFirstPurchaseRefreshTime(*package),
                               IAP::IAPProductHelper::GetFirstPurchaseLastResetTime(*package)))
        return 0;
    return IAP::IAPProductHelper::GetFirstPurchaseRwd(*package);
}

IAPStatus IAPRecordProfile::GetIAPStatus(const IAPRecord& record, engine::DateTime now) {
    // The end is tested first, so a card that ran out after today's claim can be bought again at
    // once. At the exact end time it still counts as running.
    if (record.endTime < now)
        return IAPStatus::CanBuy;
    if (TimeManager::IsSameDay(record.receiveTime, now))
        return IAPStatus::AlreadyReceived;
    return IAPStatus::CanReceive;
}

IAPStatus IAPRecordProfile::StatusIn(const std::vector<IAPRecord>& records, std::int32_t primaryKey) {
    for (const auto& record : records) {
        if (record.primaryKey == primaryKey)
            return GetIAPStatus(record, Now());
    }
    // No record means the card was never bought or is no longer listed.
    return IAPStatus::CanBuy;
}

std::int32_t IAPRecordProfile::RemainingIn(const std::vector<IAPRecord>& records, std::int32_t primaryKey) {
    for (const auto& record : records) {
        if (record.primaryKey != primaryKey)
            continue;
        const auto days = [](engine::DateTime from, engine::DateTime to) {
            return static_cast<std::int32_t>(std::trunc((to - from).TotalSeconds() / kSecondsPerDay));
        };
        // The smaller count takes today's claim into account. For a card ending on day 31 at 10:00
        // and last claimed on day 1 at 10:00, day 11 at 12:00 gives min(30, 19 + 1) = 20. Claiming
        // then moves receiveTime to that moment, and min(19, 20) = 19 remain.
        return std::min(days(record.receiveTime, record.endTime), days(Now(), record.endTime) + 1);
    }
    return 0;
}

IAPStatus IAPRecordProfile::MonthlyStatus(std::int32_t primaryKey) const {
    return StatusIn(_monthlyCardDic, primaryKey);
}

IAPStatus IAPRecordProfile::WeeklyStatus(std::int32_t primaryKey) const {
    return StatusIn(_weeklyRecords, primaryKey);
}

bool IAPRecordProfile::MonthlyCardIsStatus(std::int32_t primaryKey, IAPStatus status) const {
    return MonthlyStatus(primaryKey) == status;
}

bool IAPRecordProfile::WeeklyCardIsStatus(std::int32_t primaryKey, IAPStatus status) const {
    return WeeklyStatus(primaryKey) == status;
}

std::int32_t IAPRecordProfile::MonthlyRemainingTimes(std::int32_t primaryKey) const {
    return RemainingIn(_monthlyCardDic, primaryKey);
}

std::int32_t IAPRecordProfile::WeeklyRemainsTimes(std::int32_t primaryKey) const {
    return RemainingIn(_weeklyRecords, primaryKey);
}

bool IAPRecordProfile::AnyMonthlyCardCanReceive() const {
    const auto now = Now();
    return std::any_of(_monthlyCardDic.begin(), _monthlyCardDic.end(),
                       [&](const IAPRecord& record) { return GetIAPStatus(record, now) == IAPStatus::CanReceive; });
}

std::vector<std::int32_t> IAPRecordProfile::GetCanReceiveWeeklyPrimaryKey() const {
    std::vector<std::int32_t> keys;
    const auto now = Now();
    for (const auto& record : _weeklyRecords) {
        if (GetIAPStatus(record, now) == IAPStatus::CanReceive)
            keys.push_back(record.primaryKey);
    }
    return keys;
}

std::int32_t IAPRecordProfile::SeniorStore_MarkCnt() const {
    // One clock reading serves both lists, so a day change during the loop cannot judge the cards
    // by different days.
    const auto now = Now();
    std::int32_t count = 0;
    for (const auto* records : {&_monthlyCardDic, &_weeklyRecords}) {
        for (const auto& record : *records)
            count += GetIAPStatus(record, now) == IAPStatus::CanReceive ? 1 : 0;
    }
    return count;
}

engine::Task<JsonRPCResult> IAPRecordProfile::ReceiveWeeklyGift(std::int32_t primaryKey) {
    // The local record is not touched, so WeeklyStatus stays CanReceive until a new WeeklyGift
    // section is loaded.
    return Client::BlockedRequest("StoreLogic:ReceiveWeeklyGift", {engine::Value(primaryKey)});
}

bool IAPRecordProfile::CanBuyHolidayGift(std::int32_t festivalId, std::int32_t primaryKey, std::int32_t& bought,
                                         std::int32_t& limit) const {
    bought = 0;
    limit = 0;
    const auto package = Catalogue()->GetProductByPrimaryKey(primaryKey);
    if (package == nullptr)
        return false;
    // A limit of 0 or less means unlimited; bought and limit then both stay 0, even if purchases
    // are recorded.
    if (package->LimitCnt <= 0)
        return true;
    limit = package->LimitCnt;
    // Festival 5 and product 101 are looked up as "5_101". With a limit of 3, a count of 2 still
    // allows a purchase and 3 does not.
    const auto found = _holidayGiftDic.find(std::to_string(festivalId) + "_" + std::to_string(primaryKey));
    if (found == _holidayGiftDic.end())
        return true;
    bought = found->second;
    return bought < limit;
}

bool IAPRecordProfile::CanBuyFreeHolidayGift(std::int32_t festivalId) const {
    const auto found = _receivedFreeFestivalGift.find(festivalId);
    return found == _receivedFreeFestivalGift.end() || found->second < 1;
}

std::vector<std::int32_t> IAPRecordProfile::GetUpgradeOffer() const {
    // The keys come out in ascending order because the offers are held in a std::map; the date of
    // an offer is not considered here.
    std::vector<std::int32_t> keys;
    for (const auto& [key, time] : _upgradeOffer)
        keys.push_back(key);
    return keys;
}

std::int32_t IAPRecordProfile::GetUpgradeOfferBuyCnt(std::int32_t primaryKey) const {
    const auto found = _upgradeBuyCnt.find(primaryKey);
    return found != _upgradeBuyCnt.end() ? found->second : 0;
}

IAPStatus IAPRecordProfile::UpgradeOfferStatus(std::int32_t primaryKey) const {
    const auto found = _upgradeOffer.find(primaryKey);
    // The purchase count matters only on the day stored with the offer. On another day, or without
    // a record, the offer is open again whatever the count says.
    if (found == _upgradeOffer.end() || !TimeManager::IsSameDay(found->second, Now()))
        return IAPStatus::CanBuy;
    const auto package = Catalogue()->GetProductByPrimaryKey(primaryKey);
    // A product without a catalogue row gets limit 0, so even a count of 0 reaches it and the
    // status is Purchased.
    const std::int32_t limit = package != nullptr ? package->LimitCnt : 0;
    return GetUpgradeOfferBuyCnt(primaryKey) >= limit ? IAPStatus::Purchased : IAPStatus::CanBuy;
}

bool IAPRecordProfile::UpgradeOfferIsStatus(std::int32_t primaryKey, IAPStatus status) const {
    return UpgradeOfferStatus(primaryKey) == status;
}

engine::Task<JsonRPCResult> IAPRecordProfile::OpenChest(std::int32_t chestId) {
    return Client::BlockedRequest("StoreLogic:OpenIAPChest", {engine::Value(chestId)});
}

bool IAPRecordProfile::CanBuyNewPlayerGift(std::int32_t position) const {
    const auto catalogue = Catalogue();
    if (position < 0 || position >= catalogue->Count(IAPType::NewPlayerGift))
        return false;
    return GetBuyCount(catalogue->GetIAPProduct(IAPType::NewPlayerGift, position)->PrimaryKey) < 1;
}

bool IAPRecordProfile::HasNewPlayerGiftCanBuy() const {
    // A position beyond the catalogue answers false, so fewer than two gifts need no special case.
    return CanBuyNewPlayerGift(0) || CanBuyNewPlayerGift(1);
}

double IAPRecordProfile::GetNewPlayerGiftLeftTime() const {
    const std::string& created = UserProfile::Inst().CreateAt();
    std::optional<engine::DateTime> createdAt;
    // The creation time comes as Unix seconds or as date text. Seconds are shifted by the local
    // offset valid at that moment, so that the result can be compared with the local
    // DateTime::Now() below.
    if (const auto seconds = engine::NumberParse::TryParseDouble(created))
        createdAt = TimeManager::UNIX_START.AddSeconds(*seconds + engine::DateTime::LocalOffsetSecondsAt(*seconds));
    else
        createdAt = engine::DateTime::TryParse(created);
    if (!createdAt)
        return 0.0;
    // The seven days, 604800 seconds, run from what GetOclock00 returns for the creation time and
    // not from the creation moment. The result turns negative once they are over.
    const engine::DateTime end = TimeManager::GetOclock00(*createdAt).AddSeconds(kNewPlayerGiftDays * kSecondsPerDay);
    return (end - engine::DateTime::Now()).TotalSeconds();
}

bool IAPRecordProfile::CanBuyNewbieGift() const {
    return GetBuyCount(newbieOptionalGift) < 1;
}

bool IAPRecordProfile::HasNewbiePlaneToSelect() const {
    const auto planes = ProfileMgr::Get<PlaneProfile>();
    for (const std::string& code :
         DataUtil::ParseStringList(CfgDataCollection::GetMiscCfgData()->NewbieOptionalPlane(), ',')) {
        // Empty pieces, as left by a trailing comma, are skipped; otherwise they would be looked
        // up as a plane code.
        if (!code.empty() && !planes->IsPlaneOwned(code))
            return true;
    }
    return false;
}

bool IAPRecordProfile::CanBuyNewbiePlaneGift() const {
    return CanBuyNewbieGift() && HasNewbiePlaneToSelect();
}

bool IAPRecordProfile::CanReceiveNewbiePlane() const {
    // Each purchase grants one choice: bought once with none chosen gives 0 < 1, and after the
    // choice 1 < 1 is false.
    return _selectPlanesCnt < GetBuyCount(newbieOptionalGift);
}

double IAPRecordProfile::GetNewbieGiftLeftTime() const {
    const auto package = Catalogue()->GetProductByPrimaryKey(newbieOptionalGift);
    const double during = package != nullptr ? package->OfferDuringTime : 0.0;
    // With a start at 1000 and a duration of 500, server time 1200 leaves 300 seconds. The value
    // goes negative after the end, and an unknown product counts as a duration of 0.
    return newbieGiftTime + during - ServerSeconds();
}

bool IAPRecordProfile::IsNewbiePlaneIAPInPeriod() const {
    return GetNewbieGiftLeftTime() > 0.0;
}

bool IAPRecordProfile::IsReceiveSameDay() const {
    // A _receiveTime of 0, which is also what a missing "rt" reads as, answers true without asking
    // the clock.
    return _receiveTime == 0 || TimeManager::IsSameDay(ZoneTime(_receiveTime), Now());
}

bool IAPRecordProfile::ShowNewbiePlaneScrollTip() const {
    const bool early = ServerSeconds() - newbieGiftTime <= kNewbieTipSeconds;
    // The tip has two grounds: the gift is not bought yet, or it is bought with a plane still to
    // choose within 172800 seconds, two days, of the start. Either way the offer period must still
    // be running.
    if ((early && GetNewbieGiftLeftTime() > 0.0 && CanReceiveNewbiePlane()) || CanBuyNewbieGift())
        return IsNewbiePlaneIAPInPeriod();
    return false;
}

bool IAPRecordProfile::CanBuyEquipGift(std::int32_t primaryKey) const {
    const auto package = Catalogue()->GetProductByPrimaryKey(primaryKey);
    return package != nullptr && GetBuyCount(primaryKey) < package->LimitCnt;
}

// Starting at the current pass, finds the first package for this slot that can still be bought.
// With rows {11, 12} and {21, 22}, natures {2, 5}, slot 1 and PassNum 0, a sold-out 12 leads to 22
// and nature 5. If 22 is sold out too, the result is the same, as the last pass visited is kept.
std::int32_t IAPRecordProfile::GetEquipIapByPosIdx(std::int32_t slot, std::int32_t& nature) const {
    const auto at = [&](std::size_t pass) {
        const auto& list = iapList[pass];
        // A slot outside the row reads as package 0 instead of going past its end.
        return slot >= 0 && static_cast<std::size_t>(slot) < list.size() ? list[static_cast<std::size_t>(slot)] : 0;
    };
    nature = 1;
    std::int32_t package = iapList.empty() ? 0 : at(0);
    // A negative PassNum is raised to 0; cast directly it would become a huge index and the loop
    // would not run.
    for (auto pass = static_cast<std::size_t>(std::max(PassNum, 0)); pass < natList.size(); ++pass) {
        // natList and iapList are loaded independently, so the natures may outnumber the rows.
        if (pass >= iapList.size())
            break;
        package = at(pass);
        nature = natList[pass];
        if (CanBuyEquipGift(package))
            break;
    }
    return package;
}

std::int32_t IAPRecordProfile::GetEquipIapCntBy() const {
    // The slot count is taken from the first pass alone.
    return iapList.empty() ? 0 : static_cast<std::int32_t>(iapList.front().size());
}

bool IAPRecordProfile::HasEquipGiftCanBuy(bool isNewbie) const {
    if (isNewbie)
        return CanBuyEquipGift(newbieEquipPrimaryKey);
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        // GetEquipIapByPosIdx needs somewhere to put the nature, which is not used here.
        std::int32_t nature = 0;
        if (CanBuyEquipGift(GetEquipIapByPosIdx(slot, nature)))
            return true;
    }
    return false;
}

double IAPRecordProfile::GetEquipGiftLeftTime(bool isNewbie) const {
    // The gift runs for one day from its start: begun at 10:00 and read at 16:00, it has 86400 -
    // 21600 = 64800 seconds left. After the day the value is negative, as it is for a start time
    // that was missing and read as 0.
    return kSecondsPerDay - (Now() - (isNewbie ? newbieEquipTime : equipTime)).TotalSeconds();
}

} // namespace Zarn
