#pragma once

#include "engine/base/value_list.h"
#include "game/activities/activity_reward_model.h"
#include "game/missions/academy/pop_page_pilot_academy.h"
#include "game/season/player_item_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The pilot league's tab of the activity centre: three tabs (the invite goals, the league goals
/// and the players one invited), the player's own avatar and his inviter's, how many he has
/// invited, and the field where a new player types the code of the pilot who invited him.
class Activity_PilotLeague : public AbstractPage {
public:
    void OnTapBind();
    void OnTapInvite();
    void OnTapFriend();
    void OnTapInfo();
    void Refresh();

    const std::string& InviteCode() const { return _privateInviteCodeProperty.Value; }
    void SetInviteCode(std::string value) { _privateInviteCodeProperty.SetValue(std::move(value)); }
    const std::string& InviteInfo() const { return _privateInviteInfoProperty.Value; }
    bool CanBind() const { return _privateCanBindProperty.Value; }
    std::int32_t TabIndex() const { return _privateTabIndexProperty.Value; }
    Zarn::Collection<PilotAcademyTopBtn>& TabList() { return _privateTabList; }
    Zarn::Collection<PilotAcademyItem>& TaskList() { return _privateTaskList; }
    Zarn::Collection<Zarn::PlayerItemContext>& PlayerList() { return _privatePlayerList; }

    /// Whether the binding window is open for the signed-in player: within the league's days of
    /// his registration, or below its level.
    static bool InBindingWindow();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void Subscribe(bool on);
    void OnTapTabBtn(std::shared_ptr<Zarn::ItemContext> item);
    void OnTapTaskItem(std::shared_ptr<Zarn::ItemContext> item);
    void OnTapPlayerItem(std::shared_ptr<Zarn::ItemContext> item);
    void SelectTab(std::int32_t index);
    void FillTasks(bool isInvite);
    void RefreshInvitePlayers();
    void ShowPlayers();
    void ConfirmBind(const std::string& alias);

    Zarn::Property<std::string> _privateInviteCodeProperty;
    Zarn::Property<std::string> _privateInviteInfoProperty;
    Zarn::Property<std::string> _privateIconMyAvatarProperty;
    Zarn::Property<std::string> _privateIconFriendAvatarProperty;
    Zarn::BoolProperty _privateCanBindProperty;
    Zarn::BoolProperty _privateIsBoundProperty;
    Zarn::IntProperty _privateTabIndexProperty;
    Zarn::BoolProperty _privateHasPlayerProperty;
    Zarn::BoolProperty _privateIsChineseProperty;
    Zarn::Collection<PilotAcademyTopBtn> _privateTabList;
    Zarn::Collection<PilotAcademyItem> _privateTaskList;
    Zarn::Collection<Zarn::PlayerItemContext> _privatePlayerList;
    bool _subscribed = false;
};

/// Shows the player's invitation code, or the cross-promotion's code, with a Copy that puts the code
/// and its link on the clipboard. The link itself, with its query of ids, is never shown; the
/// platforms' share buttons show only on a device with a share kit.
class PopPage_InvitePilot : public AbstractPage {
public:
    static constexpr std::int32_t KQ3ShareType = 0;
    static constexpr std::int32_t WV6ShareType = 1;

    std::int32_t ShareType = KQ3ShareType;

    /// The share buttons: 0 and 1, from the button's name.
    void OnTapShare(engine::ValueList args);
    void Share(std::int32_t button);
    void OnTapCopy();
    void OnTapClose() override;

    const std::string& InviteCode() const { return _privateInviteCodeProperty.Value; }
    const std::string& InviteUrl() const { return _privateInviteUrlProperty.Value; }
    const std::string& Notice() const { return _privateNoticeProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void RefreshKQ3Share();
    void RefreshWV6Share();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTips1Property;
    Zarn::Property<std::string> _privateTips3Property;
    Zarn::BoolProperty _privateInChinaProperty;
    /// The device has a share kit: the platforms' buttons show only then.
    Zarn::BoolProperty _privateCanShareProperty;
    Zarn::Property<std::string> _privateInviteCodeProperty;
    Zarn::Property<std::string> _privateInviteUrlProperty;
    /// What became of the last share or copy on this device.
    Zarn::Property<std::string> _privateNoticeProperty;
    std::string url;
    std::string code;
};

/// The binding's confirmation: its first two rewards and the inviter's name.
class PopPage_InvitePilotSuccess : public AbstractPage {
public:
    /// A reward's tile: 0 or 1, from the tile's name.
    void OnTapReward(engine::ValueList args);
    void OnTapClose() override;

    const std::string& Tip() const { return _privateTipProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIcon1Property;
    Zarn::Property<std::string> _privateIcon2Property;
    Zarn::IntProperty _privateNum1Property;
    Zarn::IntProperty _privateNum2Property;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;
};

} // namespace ZarnGUI
