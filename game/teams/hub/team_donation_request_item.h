#pragma once

#include "game/social/chat/msg_item.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class BlueprintProfile;
}

namespace ZarnGUI {

/// A squadron mate's open blueprint request in the squadron chat: who asks, for which plane, how
/// far the request has come and how many blueprints the player holds himself, and the donate
/// button. The progress follows the squadron's record of the request. Twice a second the row asks the donation rules
/// whether the player may give one more; when the period's allowance is used up it shows when the next period starts.
///
/// A donation is taken from the player's stock before the server is asked. When the server
/// refuses it, the blueprint goes back into the stock, unless the stock was reloaded from the
/// server in the meantime: then the reloaded count is already the true one.
class TeamDonationRequestItem : public TextMsgItem {
public:
    /// Engine seconds between two checks of the rules.
    static constexpr double kRefreshSeconds = 0.5;

    std::int32_t RequesterId() const { return _requesterId; }
    std::int64_t RequestTime() const { return _requestTime; }
    const std::string& PlaneCode() const { return _planeCode; }
    std::int32_t Reason() const { return _reason; }

    void SetUp(const std::shared_ptr<engine::ValueDict>& message);
    void SetReceiveNum(std::int32_t receiveNum);
    void OnTapDonation();
    void OnTapInfo();
    /// Checks the rules and refreshes the progress, stock and cooling lines now.
    void Refresh();
    /// After the server refused a donation: the blueprint taken off goes back into the stock,
    /// unless the stock was loaded from the server since `loadsAtDonation`.
    static void PutBackAfterRefusal(Zarn::BlueprintProfile& stock, const std::string& planeCode,
                                    std::uint64_t loadsAtDonation);

    std::string PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    std::string DonationMsg() const { return _privateDonationMsgProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    std::string ProgressText() const { return _privateProgressTextProperty.Value; }
    bool CanDonation() const { return _privateCanDonationProperty.Value; }
    std::string BlueprintCount() const { return _privateBlueprintCountProperty.Value; }
    bool NeedCoolDown() const { return _privateNeedCoolDownProperty.Value; }
    std::string DonationCoolingTime() const { return _privateDonationCoolingTimeProperty.Value; }

protected:
    void OnFrame() override;

private:
    /// The progress as the squadron's record of the request has it once a donation is answered,
    /// each frame, so the row moves with the reply rather than with the next chat load.
    void FollowRecord();

    std::int32_t _requesterId = 0;
    std::int64_t _requestTime = 0;
    std::string _planeCode;
    std::int32_t _limit = 0;
    std::int32_t _received = 0;
    std::int32_t _reason = 0;
    double _lastRefresh = -1.0;

    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privateDonationMsgProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressTextProperty;
    Zarn::BoolProperty _privateCanDonationProperty;
    Zarn::Property<std::string> _privateBlueprintCountProperty;
    Zarn::BoolProperty _privateNeedCoolDownProperty;
    Zarn::Property<std::string> _privateDonationCoolingTimeProperty;
};

/// The player's donations of the current period against his rank's allowance, and when the next
/// period starts; opened from a request row.
class DonationDataBubble : public AbstractBubble {
public:
    std::string DonationCount() const { return _privateDonationCountProperty.Value; }
    std::string CoolingTime() const { return _privateCoolingTimeProperty.Value; }

    void UpdatePerSec();

protected:
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateDonationCountProperty;
    Zarn::Property<std::string> _privateCoolingTimeProperty;
};

} // namespace ZarnGUI
