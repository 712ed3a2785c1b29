#pragma once

#include "game/social/group/group_item.h"
#include "game/social/page/social_chat.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn::Realtime {
class Group;
}

namespace ZarnGUI {

/// One battle-mode button of the group tab.
class GroupModelItem : public Zarn::ItemContext {
public:
    void SetText(std::string text) { _privateTextProperty.SetValue(std::move(text)); }
    void SetBoxVisible(bool visible) { _privateBoxVisibleProperty.SetValue(visible); }
    const std::string& Text() const { return _privateTextProperty.Value; }
    bool BoxVisible() const { return _privateBoxVisibleProperty.Value; }

    bool IsFriendBattle = false;

private:
    Zarn::Property<std::string> _privateTextProperty;
    Zarn::BoolProperty _privateBoxVisibleProperty;
};

/// The group tab of the social page: the player picks a battle mode, makes a group for it (a
/// matchmaking group or a friendly battle of the group against itself), sees its seats, readies,
/// invites, starts and leaves; below, the open groups other players posted. It keeps nothing of
/// the group itself: every frame reads the group manager's current group again.
class Social_Group : public Social_Chat {
public:
    /// Layouts of the seats: one list for matchmaking, two sides for friendly battles.
    enum Layout : std::int32_t { kMatchLayout = 0, kFriendlyLayout = 1, kFriendly4v4Layout = 2 };
    static constexpr float kLobbyRowHeight = 264.0f;

    struct ModeButton {
        std::int32_t gameMode;
        bool friendly;
    };
    static const ModeButton kModeButtons[5];

    static std::int32_t GetGameModelType(std::int32_t gameMode, bool isFriendlyBattle);
    /// The mode's name in the colour of its layout.
    static std::string ColouredModeName(std::int32_t gameMode, bool isFriendlyBattle);
    std::int32_t GetModeIndexByMode() const;

    void OnTapModeSelect();
    void OnTapCreatRoom();
    void OnTapStartReady();
    void OnTapStartBattle();
    void OnTapSendInvite();
    void OnTapDismissed();

    Zarn::Collection<GroupItem>& GroupItemList() { return _privateGroupItemList; }
    Zarn::Collection<GroupItem>& LeftGroupList() { return _privateLeftGroupList; }
    Zarn::Collection<GroupItem>& RightGroupList() { return _privateRightGroupList; }
    Zarn::Collection<GroupItem>& LeftGroupList_1() { return _privateLeftGroupList_1; }
    Zarn::Collection<GroupItem>& RightGroupList_1() { return _privateRightGroupList_1; }
    Zarn::Collection<GroupModelItem>& ModelList() { return _privateModelList; }
    bool HasRoom() const { return _privateHasRoomProperty.Value; }
    bool IsHomeowner() const { return _privateIsHomeownerProperty.Value; }
    bool IsReady() const { return _privateIsReadyProperty.Value; }
    bool IsFull() const { return _privateIsFullProperty.Value; }
    /// The start button is the page's main action only when a tap on it starts: every seat taken
    /// and every member ready.
    bool CanStart() const { return _privateCanStartProperty.Value; }
    bool IsCoolDown() const { return _privateIsCoolDownProperty.Value; }
    std::int32_t ModelType() const { return _privateModelTypeProperty.Value; }
    const std::string& ModelText() const { return _privateModelTextProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;
    void SendMsg(const std::string&) override {}
    void OnScrollRefresh() override {}
    void UpdateRealyMsg(std::int32_t& index) override;

private:
    void OnModeSelected(std::shared_ptr<Zarn::ItemContext> item);
    void SelectButton(std::int32_t index);
    void FollowGroup(Zarn::Realtime::Group& group);
    void UpdateGroupDetail(Zarn::Realtime::Group& group);
    void OnLobbyChanged() { UpdateMsg(); }

    std::int32_t _selectedIndex = -1;
    std::int32_t _gameMode = 0;
    bool _isFriendly = false;
    /// Seconds before the group may be posted to the lobby again.
    double _inviteMsgCd = 0.0;
    /// A battle was found: no further group is made from this tab.
    bool willLoadBattleScene = false;
    bool _subscribed = false;

    Zarn::BoolProperty _privateHasRoomProperty;
    Zarn::BoolProperty _privateIsSelectModeProperty;
    Zarn::BoolProperty _privateIsHomeownerProperty;
    Zarn::BoolProperty _privateIsReadyProperty;
    Zarn::BoolProperty _privateIsCoolDownProperty;
    Zarn::Property<std::string> _privateInviteTextProperty;
    Zarn::Property<std::string> _privateModelTextProperty;
    Zarn::IntProperty _privateModelTypeProperty;
    Zarn::BoolProperty _privateIsFullProperty;
    Zarn::BoolProperty _privateCanStartProperty;
    Zarn::BoolProperty _privateHasLobbyGroupsProperty;
    Zarn::Collection<GroupItem> _privateGroupItemList;
    Zarn::Collection<GroupItem> _privateLeftGroupList;
    Zarn::Collection<GroupItem> _privateRightGroupList;
    Zarn::Collection<GroupItem> _privateLeftGroupList_1;
    Zarn::Collection<GroupItem> _privateRightGroupList_1;
    Zarn::Collection<GroupModelItem> _privateModelList;
};

} // namespace ZarnGUI
