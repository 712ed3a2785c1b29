#pragma once

#include "game/social/page/social_chat.h"
#include "game/teams/chest/team_chest_model.h"
#include "game/teams/gifts/gift_model.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The squadron tab of the social page for a player in a squadron: the squadron's chat, with the
/// mates' open blueprint requests among the messages by the time they were posted; the header
/// with the squadron's name, badge, medals and who is online; the gift and chest panels; and the
/// buttons to the squadron's pages. Two counters beside the list say how many requests the player
/// could still give to lie above or below what he sees, and a tap scrolls to the nearest.
class Social_Team : public Social_Chat {
public:
    /// The key prefix of squadron-chat heights in the shared height cache.
    static constexpr const char* kHeightPrefix = "Team:";
    /// The height of a blueprint request row.
    static constexpr float kDonationRowHeight = 280.0f;

    GiftModel& Gift() { return *_gift; }
    TeamChestModel& TeamChest() { return _teamChest; }

    void UpdateTeamInfo();
    void UpdateConvMsg(std::int32_t convId, bool isNewMsg);
    void OnTapMyTeam();
    void OnTapWorldBattle();
    void OnTapReward();
    void OnTapDonateRequest();
    void OnTapJoinRequest();
    void OnTapTeamLog();
    void TopOneClickDirect();
    void BottomOneClickDirect();

    std::string TeamName() const { return _privateTeamNameProperty.Value; }
    std::string OnlineStatus() const { return _privateOnlineStatusProperty.Value; }
    bool CanRequestDonation() const { return _privateCanRequestDonationProperty.Value; }
    std::int32_t TopOneClickNum() const { return _privateTopOneClickNumProperty.Value; }
    std::int32_t BottomOneClickNum() const { return _privateBottomOneClickNumProperty.Value; }
    std::string DonationButtonText() const { return _privateDonationButtonTextProperty.Value; }
    bool HasMessage() const { return _privateHasMessageProperty.Value; }
    std::string WorldChestLeftTime() const { return _privateWorldChestLeftTimeProperty.Value; }
    bool HasTerritoryReward() const { return _privateHasTerritoryRewardProperty.Value; }
    void SetHasTerritoryReward(bool value) { _privateHasTerritoryRewardProperty.SetValue(value); }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;
    void SendMsg(const std::string& text) override;
    void OnScrollRefresh() override;
    void UpdateRealyMsg(std::int32_t& index) override;

private:
    void UpdatePerSec();
    /// The ask button: its words while a request may be posted, else the time until the next.
    void RefreshRequestButton();
    void ShowOnlineCount(std::int32_t count);
    void CountOnline();
    void ScrollTo(float normalizedPosition);

    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateOnlineStatusProperty;
    Zarn::IntProperty _privateTeamMedalProperty;
    Zarn::BoolProperty _privateCanRequestDonationProperty;
    Zarn::IntProperty _privateTopOneClickNumProperty;
    Zarn::IntProperty _privateBottomOneClickNumProperty;
    Zarn::Property<std::string> _privateDonationButtonTextProperty;
    Zarn::Property<std::string> _privateWorldChestLeftTimeProperty;
    Zarn::BoolProperty _privateHasTerritoryRewardProperty;
    Zarn::BoolProperty _privateHasMessageProperty;

    std::int32_t lastOnlineCount = 1;
    std::shared_ptr<GiftModel> _gift = std::make_shared<GiftModel>();
    TeamChestModel _teamChest;
    double lastUpdateTime = 0.0;
    bool _listening = false;
};

/// The squadron tab for a player in no squadron: a short invitation to found one or find one.
class Social_NoTeam : public AbstractPage {
public:
    void OnTapCreate();
    void OnTapSearch();

    std::string NotInTeamHint() const { return _privateNotInTeamHintProperty.Value; }
    std::string NotInTeamTip() const { return _privateNotInTeamTipProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateNotInTeamHintProperty;
    Zarn::Property<std::string> _privateNotInTeamTipProperty;
};

} // namespace ZarnGUI
