/*
 * Runs the group tab as a mirror of the group manager's current group: a tap sends a command, and
 * the screen changes when a later frame reads the group again. OnBringIn subscribes to the lobby
 * and selects a mode button; OnDismiss undoes the subscriptions. OnFrame takes one of two paths,
 * FollowGroup while a group exists or the selected button's mode while none does. Both write
 * _gameMode, _isFriendly and properties that the tap handlers read, so a tap works largely with
 * the state of the last frame.
 */
#include "game/social/group/social_group.h"

#include "engine/scene/time.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/time/time_formatter.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <cmath>

namespace ZarnGUI {

namespace {

using Zarn::Realtime::Group;
using Zarn::Realtime::GroupMgr;

constexpr std::uint8_t kCampKey = 37;
constexpr const char* kVersusPage = "PopPage_Versus";
/// Matchmaking modes in pale blue, friendly battles in pale gold.
constexpr const char* kMatchColour = "<color=#B3DEE4FF>{0}</color>";
constexpr const char* kFriendlyColour = "<color=#D7D5A7FF>{0}</color>";
/// The four-a-side matchmaking button, where a player without a group starts.
constexpr std::int32_t kDefaultButton = 1;

Group* CurrentGroup() {
    return GroupMgr::Exist() ? GroupMgr::Inst()->CurrentGroup.get() : nullptr;
}

void Tip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

template <typename Task>
void Forget(Task task) {
    task.Then([](const Task&) {});
}

} // namespace

// A button's place in this table is its index: OnCreate fills the list in this order and
// SelectButton looks the mode up by it. kDefaultButton points at entry 1, and GetModeIndexByMode
// counts on the friendly 2v2 and 4v4 lying three places after their matchmaking twins, so
// reordering the entries means changing both.
const Social_Group::ModeButton Social_Group::kModeButtons[5] = {
    {static_cast<std::int32_t>(Zarn::GameMode::PVP_2v2), false},
    {static_cast<std::int32_t>(Zarn::GameMode::PVP_4v4), false},
    {static_cast<std::int32_t>(Zarn::GameMode::PVP_1v1), true},
    {static_cast<std::int32_t>(Zarn::GameMode::PVP_2v2), true},
    {static_cast<std::int32_t>(Zarn::GameMode::PVP_4v4), true},
};

// Friendly 1v1 and 2v2 share kFriendlyLayout, while friendly 4v4 has its own pair of lists. For a
// matchmaking group the game mode makes no difference.
std::int32_t Social_Group::GetGameModelType(std::int32_t gameMode, bool isFriendlyBattle) {
    if (!isFriendlyBattle)
        return kMatchLayout;
    return gameMode == static_cast<std::int32_t>(Zarn::GameMode::PVP_4v4) ? kFriendly4v4Layout : kFriendlyLayout;
}

std::string Social_Group::ColouredModeName(std::int32_t gameMode, bool isFriendlyBattle) {
    const std::string name =
        Zarn::LocalizeUtils::GetGroupGameModeName(static_cast<Zarn::GameMode>(gameMode), isFriendlyBattle);
    std::string format = GetGameModelType(gameMode, isFriendlyBattle) == kMatchLayout ? kMatchColour : kFriendlyColour;
    // Both formats must hold {0}: find would otherwise return npos and replace would throw.
    return format.replace(format.find("{0}"), 3, name);
}

std::int32_t Social_Group::GetModeIndexByMode() const {
    // 1v1 has just a friendly button, so it is answered before the friendly offset comes in.
    // Friendly 4v4 is found at i = 1 and gives 1 + 3 = 4; a mode without a button gives -1.
    if (_gameMode == static_cast<std::int32_t>(Zarn::GameMode::PVP_1v1))
        return 2;
    for (std::int32_t i = 0; i < 3; ++i)
        if (kModeButtons[i].gameMode == _gameMode)
            return i + (_isFriendly ? 3 : 0);
    return -1;
}

void Social_Group::OnCreate() {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kModeButtons)); ++i) {
        auto button = Zarn::UIBindingHelper::GetItem(i, _privateModelList);
        button->IsFriendBattle = kModeButtons[i].friendly;
        button->SetText(ColouredModeName(kModeButtons[i].gameMode, kModeButtons[i].friendly));
    }
}

void Social_Group::OnBringIn() {
    if (!_subscribed) {
        GroupMgr::OnGroupListUpdateEvent += {this, &Social_Group::OnLobbyChanged};
        _privateModelList.OnItemSelect.Add({this, &Social_Group::OnModeSelected});
        _subscribed = true;
    }
    Group* group = CurrentGroup();
    _privateHasRoomProperty.SetValue(group != nullptr);
    if (group == nullptr) {
        SelectButton(kDefaultButton);
    } else {
        std::int32_t match = -1;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kModeButtons)) && match < 0; ++i)
            if (kModeButtons[i].gameMode == group->GameMode && kModeButtons[i].friendly == group->IsFriendlyBattle)
                match = i;
        // A group whose mode has no button leaves the previous selection alone; FollowGroup shows
        // the group's own mode either way.
        if (match >= 0)
            SelectButton(match);
    }
    Forget(GroupMgr::InstAC()->LoginAndSubs());
    UpdateMsg();
}

void Social_Group::OnDismiss(bool destroyed) {
    if (_subscribed) {
        GroupMgr::OnGroupListUpdateEvent -= {this, &Social_Group::OnLobbyChanged};
        _privateModelList.OnItemSelect.Remove({this, &Social_Group::OnModeSelected});
        _subscribed = false;
    }
    if (GroupMgr::Exist())
        GroupMgr::Inst()->UnSubs();
    AbstractPage::OnDismiss(destroyed);
}

void Social_Group::OnModeSelected(std::shared_ptr<Zarn::ItemContext> item) {
    // A null item fails the cast and leaves the mode as it was. The list's own selection is
    // cleared in both cases, as the chosen button is marked by its box.
    if (const auto button = std::dynamic_pointer_cast<GroupModelItem>(item)) {
        SelectButton(button->PositionIndex);
        _privateIsSelectModeProperty.SetValue(false);
    }
    _privateModelList.Select(nullptr);
}

void Social_Group::SelectButton(std::int32_t index) {
    if (index < 0 || index >= _privateModelList.Count())
        return;
    // The old mark is taken off before the new one is set, so choosing the same button again still
    // leaves it marked. At first _selectedIndex is -1, hence the test on the result.
    if (const auto previous = _privateModelList.GetItem(_selectedIndex))
        previous->SetBoxVisible(false);
    const auto button = _privateModelList.GetItem(index);
    button->SetBoxVisible(true);
    _selectedIndex = index;
    _gameMode = kModeButtons[index].gameMode;
    _isFriendly = kModeButtons[index].friendly;
    _privateModelTextProperty.SetValue(button->Text());
    _privateModelTypeProperty.SetValue(GetGameModelType(_gameMode, _isFriendly));
}

void Social_Group::OnFrame() {
    if (Group* group = CurrentGroup()) {
        FollowGroup(*group);
    } else {
        _inviteMsgCd = 0.0;
        _privateHasRoomProperty.SetValue(false);
        // Full counts as true here, so OnTapStartBattle passes its seat check and stops silently
        // at the missing group.
        _privateIsFullProperty.SetValue(true);
        _privateCanStartProperty.SetValue(false);
        _privateIsHomeownerProperty.SetValue(false);
        _privateIsCoolDownProperty.SetValue(false);
        if (const auto button = _privateModelList.GetItem(_selectedIndex)) {
            _privateModelTextProperty.SetValue(button->Text());
            // FollowGroup overwrote these with the group's mode, so once the group is gone they
            // are taken back from the selected button.
            _gameMode = kModeButtons[_selectedIndex].gameMode;
            _isFriendly = kModeButtons[_selectedIndex].friendly;
            _privateModelTypeProperty.SetValue(GetGameModelType(_gameMode, _isFriendly));
        }
    }
    Social_Chat::OnFrame();
}

void Social_Group::FollowGroup(Group& group) {
    if (group.MatchSuccess)
        willLoadBattleScene = true;
    _privateHasRoomProperty.SetValue(true);
    _privateIsReadyProperty.SetValue(group.IsReady());
    _gameMode = group.GameMode;
    _isFriendly = group.IsFriendlyBattle;
    _privateModelTextProperty.SetValue(ColouredModeName(_gameMode, _isFriendly));
    _privateModelTypeProperty.SetValue(GetGameModelType(_gameMode, _isFriendly));
    _privateIsHomeownerProperty.SetValue(group.IsMaster());
    // A matchmaking group counts as full whatever its size, so it can start with seats free; a
    // friendly battle needs them taken. The next line reads this value through IsFull, so it must
    // be set first.
    _privateIsFullProperty.SetValue(group.IsFriendlyBattle ? group.IsRoomFull() : true);
    _privateCanStartProperty.SetValue(IsFull() && group.IsAllReady());
    UpdateGroupDetail(group);
    if (group.IsMaster()) {
        _privateIsCoolDownProperty.SetValue(_inviteMsgCd > 0.0);
        // The wait runs down on frames where this page runs and the player is master. It is
        // rounded up, so 4.2 left reads as 5. The last step may go below zero, which max hides
        // until the next frame switches back to the plain text.
        if (_inviteMsgCd > 0.0) {
            _inviteMsgCd -= engine::Time::UnscaledDeltaTime();
            // The button keeps saying what it does, with the wait before it can do it again.
            _privateInviteTextProperty.SetValue(Zarn::LanguageManager::GetValue(
                "SendInvitationCoolDown", Zarn::TimeFormatter::FormatTime(std::ceil(std::max(_inviteMsgCd, 0.0)),
                                                                          Zarn::TimeFormatter::TimeUnitType::t1)));
        } else {
            _privateInviteTextProperty.SetValue(Zarn::LanguageManager::GetValue("SendInvitation"));
        }
    }
    // These flags can stay set over many frames, so the page check keeps the versus page from
    // being opened again while it is up.
    if ((group.MatchWillBegin || group.MatchSuccess) && !group.IsFriendlyBattle &&
        !PageMgr::IsPageActive(kVersusPage)) {
        PageParam param;
        param.Set("GameMode", engine::Value(group.GameMode));
        param.Set("AutoStart", engine::Value(false));
        PageMgr::ShowBasePage(kVersusPage, &param);
    }
}

void Social_Group::UpdateGroupDetail(Group& group) {
    const auto fill = [&group](Zarn::Collection<GroupItem>& list, int& index, const std::string& cid,
                               const std::shared_ptr<engine::ValueDict>& props) {
        Zarn::UIBindingHelper::GetItem(index++, list)->SetUpWithMode(cid, props, &group, Zarn::Camp::Null);
    };
    const auto empties = [&group](Zarn::Collection<GroupItem>& list, int index, int seats, Zarn::Camp camp) {
        for (; index < seats; ++index)
            Zarn::UIBindingHelper::GetItem(index, list)->SetUpWithMode(std::nullopt, nullptr, &group, camp);
        PageHepler::RemoveMoreoutItem(seats, &list);
    };
    const std::int32_t layout = GetGameModelType(group.GameMode, group.IsFriendlyBattle);
    if (layout == kMatchLayout) {
        int index = 0;
        for (const auto& entry : group.ActorProperties)
            fill(_privateGroupItemList, index, entry.key, entry.value.AsDict());
        empties(_privateGroupItemList, index, group.MaxPlayerCount, Zarn::Camp::Null);
        return;
    }
    auto& left = layout == kFriendlyLayout ? _privateLeftGroupList : _privateLeftGroupList_1;
    auto& right = layout == kFriendlyLayout ? _privateRightGroupList : _privateRightGroupList_1;
    int leftIndex = 0;
    int rightIndex = 0;
    for (const auto& entry : group.ActorProperties) {
        const auto props = entry.value.AsDict();
        // Missing properties read as camp 0. Whatever is not Blue goes to the right, so a member
        // with an unknown side still gets a row.
        const auto camp = props ? static_cast<std::uint8_t>(::GroupExtensions::Get(*props, kCampKey, std::int32_t{0}))
                                : std::uint8_t{0};
        if (camp == static_cast<std::uint8_t>(Zarn::Camp::Blue))
            fill(left, leftIndex, entry.key, props);
        else
            fill(right, rightIndex, entry.key, props);
    }
    // Half the seats go to each side: with MaxPlayerCount 4 and one Blue member, left row 0 is
    // that member and left row 1 is an empty seat that carries Blue.
    empties(left, leftIndex, group.MaxPlayerCount / 2, Zarn::Camp::Blue);
    empties(right, rightIndex, group.MaxPlayerCount / 2, Zarn::Camp::Red);
}

// index is the caller's running row number and ends one past the last lobby row. The lobby flag is
// set before the early return, so it is also cleared when no group is posted.
void Social_Group::UpdateRealyMsg(std::int32_t& index) {
    const bool any = GroupMgr::Exist() && !GroupMgr::Inst()->DisplayGroups.empty();
    _privateHasLobbyGroupsProperty.SetValue(any);
    if (!any || !FakeChatItemMgr)
        return;
    // Each posted group is a row of its own, with who opened it and the join button.
    for (const auto& displayGroup : GroupMgr::Inst()->DisplayGroups)
        FakeChatItemMgr->AddFakeItem(index++, kLobbyRowHeight, displayGroup);
}

void Social_Group::OnTapModeSelect() {
    _privateIsSelectModeProperty.SetValue(!_privateIsSelectModeProperty.Value);
}

void Social_Group::OnTapCreatRoom() {
    if (willLoadBattleScene || _selectedIndex < 0)
        return;
    const ModeButton& button = kModeButtons[_selectedIndex];
    if (!button.friendly && !PageHepler::CheckReputation())
        return;
    Forget(GroupMgr::GroupAutoMatch(button.gameMode, 0, 0, button.friendly, false, std::string(), std::string()));
}

void Social_Group::OnTapStartReady() {
    if (GroupMgr::Exist())
        Forget(GroupMgr::Inst()->ChangeOpinion(!IsReady()));
}

void Social_Group::OnTapStartBattle() {
    if (!IsFull()) {
        Tip("GroupIsNotFull");
        return;
    }
    Group* group = CurrentGroup();
    if (group == nullptr)
        return;
    if (group->IsAllReady())
        Forget(GroupMgr::Inst()->StartMatch());
    else
        Tip("NotAllReady");
}

void Social_Group::OnTapSendInvite() {
    if (_inviteMsgCd > 0.0) {
        Tip("FrequentTip");
        return;
    }
    if (!GroupMgr::Exist())
        return;
    // The answer may come after the page is gone, so the continuation holds a reference it can
    // test instead of a bare this.
    const engine::Ref<Social_Group> self(this);
    GroupMgr::Inst()
        ->SendToChannel(std::string())
        .Then([self](const engine::Task<Zarn::Realtime::CommandResult>& done) {
            if (!self || !done.Result().Success())
                return;
            // The wait starts after a successful post, so a failed one can be tried again at once;
            // without the config table it is 0.
            const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
            self->_inviteMsgCd = misc ? misc->InviteInterval() : 0;
            Tip("AlreadySentToGroup");
        });
}

void Social_Group::OnTapDismissed() {
    // The manager is tested inside the handler, because it may have gone while the dialog was
    // open.
    DialogPage::Show("Tip", "QuitGroupConfirmMsg", "", "Cancel", {}, "Ok", DialogPage::Handler([] {
                         if (GroupMgr::Exist())
                             Forget(GroupMgr::Inst()->LeaveGroup(false));
                     }));
}

} // namespace ZarnGUI
