#pragma once

#include "game/teams/gifts/team_gift.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ZarnGUI {

/// One team gift as a row shows it: the buyer, the shares left, the time left, and whether the
/// player may take a share. The hub's gift panel shows the newest gift through one of these; the
/// detail pop-up lists every gift with one each. A row hides itself once its gift has closed.
class GiftModel : public Zarn::ItemContext {
public:
    /// A share can be taken; none is left; the player has taken his.
    static constexpr std::int32_t kCanReceive = 0;
    static constexpr std::int32_t kNoneLeft = 1;
    static constexpr std::int32_t kReceived = 2;

    std::int32_t id = 0;
    std::optional<Zarn::TeamGift> _gift;
    std::int64_t vipEndTime = 0;

    void SetUp(const Zarn::TeamGift& gift);
    void UpdatePerSec();
    void OnTapReceive();
    void OnTapInfo();
    void ShowSMBubble();

    std::int32_t Quantity() const { return _privateQuantityProperty.Value; }
    std::int32_t GiftCount() const { return _privateGiftCountProperty.Value; }
    void SetGiftCount(std::int32_t value) { _privateGiftCountProperty.SetValue(value); }
    bool YouAreTycoon() const { return _privateYouAreTycoonProperty.Value; }
    std::string TycoonName() const { return _privateTycoonNameProperty.Value; }
    bool IsVip() const { return _privateIsVipProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    std::string LeftCountStr() const { return _privateLeftCountStrProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    bool IsSeasonManual() const { return _privateIsSeasonManualProperty.Value; }
    std::string SentTip() const { return _privateSentTipProperty.Value; }
    std::string SMTicketIcon() const { return _privateSMTicketIconProperty.Value; }
    bool Visible() const { return _privateVisibleProperty.Value; }
    void SetVisible(bool value) { _privateVisibleProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateQuantityProperty;
    Zarn::IntProperty _privateGiftCountProperty;
    Zarn::BoolProperty _privateYouAreTycoonProperty;
    Zarn::Property<std::string> _privateTycoonNameProperty;
    Zarn::BoolProperty _privateIsVipProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::Property<std::string> _privateLeftCountStrProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::BoolProperty _privateIsSeasonManualProperty;
    Zarn::Property<std::string> _privateSentTipProperty;
    Zarn::Property<std::string> _privateSMTicketIconProperty;
    Zarn::BoolProperty _privateVisibleProperty;
};

} // namespace ZarnGUI
