#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/task.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// What a package lets the player do now.
enum class IAPStatus : std::int32_t {
    CanReceive = 0,
    AlreadyReceived = 1,
    CanBuy = 2,
    Purchased = 3,
};

/// One running monthly card or weekly gift: its package, its last claim and its end, as
/// date-times at the player's zone.
struct IAPRecord {
    std::int32_t primaryKey = 0;
    engine::DateTime receiveTime;
    engine::DateTime endTime;
};

/// The player's record of packages ("IAPRecord"), as the server keeps it: times bought, the
/// diamond packs' first-purchase state, running monthly cards and weekly gifts with their last
/// claim, festival purchases and free festival gifts, upgrade offers, the newbie and new-player
/// gifts, equipment gifts and the store chests waiting to be opened. The client never changes it:
/// every change is a reply. A daily claim resets at 00:00 of the player-zone day, so the
/// time-based answers change with the clock alone.
class IAPRecordProfile : public JsonProfile, public IProfile {
public:
    struct DiamondPurchase {
        engine::DateTime ft;
        bool rcv = false;
        /// Whether the pack's next purchase brings its first-purchase bonus.
        bool IsFirst(engine::DateTime now, engine::DateTime refreshTime, engine::DateTime lastResetTime) const;
    };

    static constexpr std::int32_t newbieOptionalGift = 312;
    static constexpr std::int32_t newbieEquipPrimaryKey = 313;

    bool OncePurchasedNewPlayerBefore280 = false;
    engine::DateTime NewPlayerGiftTime;
    std::string SelectPlaneCode;
    std::int32_t newbieGiftTime = 0;
    engine::DateTime newbieEquipTime;
    engine::DateTime equipTime;
    std::vector<std::vector<std::int32_t>> iapList;
    std::vector<std::int32_t> natList;
    std::int32_t PassNum = 0;

    // Counts and first purchase.
    std::int32_t GetBuyCount(std::int32_t primaryKey) const;
    std::int32_t DiamondPurchaseReward(std::int32_t primaryKey) const;

    // Monthly cards and weekly gifts.
    static IAPStatus GetIAPStatus(const IAPRecord& record, engine::DateTime now);
    IAPStatus MonthlyStatus(std::int32_t primaryKey) const;
    IAPStatus WeeklyStatus(std::int32_t primaryKey) const;
    bool MonthlyCardIsStatus(std::int32_t primaryKey, IAPStatus status) const;
    bool WeeklyCardIsStatus(std::int32_t primaryKey, IAPStatus status) const;
    std::int32_t MonthlyRemainingTimes(std::int32_t primaryKey) const;
    std::int32_t WeeklyRemainsTimes(std::int32_t primaryKey) const;
    bool AnyMonthlyCardCanReceive() const;
    std::vector<std::int32_t> GetCanReceiveWeeklyPrimaryKey() const;
    /// Claimable monthly cards and weekly gifts: the privilege tab's mark.
    std::int32_t SeniorStore_MarkCnt() const;
    static engine::Task<JsonRPCResult> ReceiveWeeklyGift(std::int32_t primaryKey);

    // Festival packages.
    bool CanBuyHolidayGift(std::int32_t festivalId, std::int32_t primaryKey, std::int32_t& bought,
                           std::int32_t& limit) const;
    bool CanBuyFreeHolidayGift(std::int32_t festivalId) const;

    // Upgrade offers.
    std::vector<std::int32_t> GetUpgradeOffer() const;
    std::int32_t GetUpgradeOfferBuyCnt(std::int32_t primaryKey) const;
    IAPStatus UpgradeOfferStatus(std::int32_t primaryKey) const;
    bool UpgradeOfferIsStatus(std::int32_t primaryKey, IAPStatus status) const;

    // Store chests.
    const std::vector<ChestIdData>& GetAllChestData() const { return _chestDataList; }
    static engine::Task<JsonRPCResult> OpenChest(std::int32_t chestId);

    // New-player gifts.
    bool CanBuyNewPlayerGift(std::int32_t position) const;
    bool HasNewPlayerGiftCanBuy() const;
    double GetNewPlayerGiftLeftTime() const;

    // Newbie optional-plane gift.
    bool CanBuyNewbieGift() const;
    bool HasNewbiePlaneToSelect() const;
    bool CanBuyNewbiePlaneGift() const;
    bool CanReceiveNewbiePlane() const;
    double GetNewbieGiftLeftTime() const;
    bool IsNewbiePlaneIAPInPeriod() const;
    bool IsReceiveSameDay() const;
    bool ShowNewbiePlaneScrollTip() const;

    // Equipment gifts.
    bool CanBuyEquipGift(std::int32_t primaryKey) const;
    std::int32_t GetEquipIapByPosIdx(std::int32_t slot, std::int32_t& nature) const;
    std::int32_t GetEquipIapCntBy() const;
    bool HasEquipGiftCanBuy(bool isNewbie) const;
    double GetEquipGiftLeftTime(bool isNewbie) const;

    /// Now at the player's zone, by the server's clock (the device's while none runs).
    static engine::DateTime Now();
    /// Unix seconds from the server as a date-time at the player's zone.
    static engine::DateTime ZoneTime(double unixSeconds);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    static IAPStatus StatusIn(const std::vector<IAPRecord>& records, std::int32_t primaryKey);
    static std::int32_t RemainingIn(const std::vector<IAPRecord>& records, std::int32_t primaryKey);
    void LoadSection(const std::string& name, const engine::Value& value);

    std::map<std::int32_t, std::int32_t> _buyCountDic;
    std::map<std::int32_t, DiamondPurchase> _diamondDic;
    std::vector<IAPRecord> _monthlyCardDic;
    std::map<std::string, std::int32_t> _holidayGiftDic;
    std::map<std::int32_t, std::int32_t> _receivedFreeFestivalGift;
    std::vector<IAPRecord> _weeklyRecords;
    std::map<std::int32_t, engine::DateTime> _upgradeOffer;
    std::map<std::int32_t, std::int32_t> _upgradeBuyCnt;
    std::vector<ChestIdData> _chestDataList;
    std::int32_t _selectPlanesCnt = 0;
    std::int32_t _receiveTime = 0;
};

} // namespace Zarn
