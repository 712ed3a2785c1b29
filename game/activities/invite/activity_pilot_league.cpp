/*
 * Drives the invitation tab of the activity centre and its two pop-ups, one for sharing the invite
 * code and one for a successful binding. The tab shows two task lists and a list of invited
 * players: tasks are drawn from the config table joined with InviteProfile, while players are
 * drawn after a server request. Binding to an inviter takes two requests, a look-up by code and,
 * once the player confirms the name, the binding itself. List handlers are attached while the page
 * is shown, and the bring-in order is subscribe, refresh, select.
 */
#include "game/activities/invite/activity_pilot_league.h"

#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "engine/device/app_meta_data.h"
#include "engine/input/clipboard.h"
#include "engine/reflect/type_info.h"
#include "game/activities/activity_manager.h"
#include "game/activities/invite/invite_cfg_data.h"
#include "game/activities/invite/invite_profile.h"
#include "game/activities/recommend/qw_recommend_wv6_profile.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/client.h"
#include "game/net/rpc_code.h"
#include "game/net/server_config.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/platform/social/share_mgr.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <charconv>

namespace ZarnGUI {
namespace {

using Zarn::InviteProfile;
using Zarn::LanguageManager;
using Zarn::LocalizeUtils;
using Zarn::RewardTaskState;

// One text for each tab, in tab order; kTabCount has to match, since Refresh indexes this array up
// to it. Index 0 is the invite tasks, 1 the other tasks and 2 the players.
constexpr const char* kTabTexts[] = {"PilotLeagueTab1", "PilotLeagueTab2", "PilotLeagueTab3"};
constexpr std::int32_t kTabCount = 3;
constexpr std::int32_t kPlayersTab = 2;
constexpr std::int64_t kSecondsPerDay = 86400;

std::shared_ptr<InviteProfile> Invite() {
    return Zarn::ProfileMgr::Get<InviteProfile>();
}

std::shared_ptr<Zarn::InviteCfgData> Table() {
    return Zarn::CfgDataCollection::GetInviteCfgData();
}

void Tip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color::White());
}

/// The tip of a refused look-up or binding; none for a code this page does not tell apart.
std::optional<std::string> BindRefusal(std::int32_t code) {
    // Several codes share a text: both binding refusals give tip 6, and a bad tag or a missing
    // profile gives tip 2. For any other code the callers stay silent.
    switch (code) {
    case Zarn::RPCCode::TimeExceedLimit:
        return "InvitationCodeTip_7";
    case Zarn::RPCCode::LevelExceedLimit:
        return "InvitationCodeTip_10";
    case Zarn::RPCCode::CannotBindLater:
    case Zarn::RPCCode::AlreadyBindInviter:
        return "InvitationCodeTip_6";
    case Zarn::RPCCode::CannotSameDevice:
        return "InvitationCodeTip_4";
    case Zarn::RPCCode::TagError:
    case Zarn::RPCCode::UserProfileNotExist:
        return "InvitationCodeTip_2";
    case Zarn::RPCCode::CannotBindSelf:
        return "InvitationCodeTip_3";
    default:
        return std::nullopt;
    }
}

// The highlights of names and labels in texts, in the theme's colours, which read on its dark
// plates: the cyan of a name, the dim text of a label.
constexpr const char* kNameHighlight = "#3CC8FF";
constexpr const char* kLabelHighlight = "#93A7C7";

/// A label's text followed by its colon, highlighted, as the sharing page writes its labels.
std::string Labelled(const std::string& key, const std::string& hex) {
    return LocalizeUtils::FormatStringHighlight(LanguageManager::GetAddColonValue(key), hex);
}

/// The creation time as the server writes it (Unix seconds), or as a date-time text.
std::optional<double> CreatedAt(const std::string& text) {
    std::int64_t seconds = 0;
    // The number has to fill the whole text. "2024-01-05" parses as 2024 but stops at the dash, so
    // it goes on to the date-time attempt instead of being taken for 2024 seconds.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return static_cast<double>(seconds);
    // Zoom() is subtracted on this branch only; a plain number of seconds is returned untouched.
    if (const auto parsed = engine::DateTime::TryParse(text))
        return Zarn::TimeManager::GetUnixTimeStamp(*parsed) - Zarn::UserProfile::Inst().Zoom();
    return std::nullopt;
}

double Now() {
    // Without a time manager the clock reads 0, so an expiry later than that has not passed yet.
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

// Either condition alone keeps the window open, so an old account of low level can still bind, and
// so can a new account of high level. An unreadable creation time counts as within the time limit.
bool Activity_PilotLeague::InBindingWindow() {
    const auto table = Table();
    const auto created = CreatedAt(Zarn::UserProfile::Inst().CreateAt());
    // With Day 3 and an account created at 1000000, the time limit is 1000000 + 3 * 86400 =
    // 1259200, and that second itself is already outside. With Level 10, level 9 still passes the
    // next check and level 10 does not.
    const bool timeCheck = !created || Now() < *created + static_cast<double>(table->Day * kSecondsPerDay);
    const bool levelCheck = Zarn::UserProfile::Inst().Level() < table->Level;
    return timeCheck || levelCheck;
}

void Activity_PilotLeague::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    _privateIsChineseProperty.SetValue(LanguageManager::IsChinese());
}

void Activity_PilotLeague::OnBringIn() {
    Subscribe(true);
    // When the page is shown by a return, the tab the player left stays chosen; otherwise it
    // starts on the first.
    if (!ShowByReturn())
        _privateTabIndexProperty.SetValue(0);
    // Has to come before the selection: it fills the tab buttons that GetItem looks for, and it
    // clears the list's selection, which would undo a Select made earlier.
    Refresh();
    if (const auto button = _privateTabList.GetItem(TabIndex()))
        _privateTabList.Select(button);
}

void Activity_PilotLeague::OnDismiss(bool destroyed) {
    Subscribe(false);
    AbstractPage::OnDismiss(destroyed);
}

void Activity_PilotLeague::OnProfileUpdated() {
    Refresh();
}

void Activity_PilotLeague::Subscribe(bool on) {
    // Makes repeated calls harmless: a second bring-in without a dismissal between would otherwise
    // add each handler again, and one tap would then be handled twice.
    if (on == _subscribed)
        return;
    _subscribed = on;
    if (on) {
        _privateTabList.OnItemSelect.Add({this, &Activity_PilotLeague::OnTapTabBtn});
        _privateTaskList.OnItemSelect.Add({this, &Activity_PilotLeague::OnTapTaskItem});
        _privatePlayerList.OnItemSelect.Add({this, &Activity_PilotLeague::OnTapPlayerItem});
    } else {
        _privateTabList.OnItemSelect.Remove({this, &Activity_PilotLeague::OnTapTabBtn});
        _privateTaskList.OnItemSelect.Remove({this, &Activity_PilotLeague::OnTapTaskItem});
        _privatePlayerList.OnItemSelect.Remove({this, &Activity_PilotLeague::OnTapPlayerItem});
    }
}

// Redraws everything that follows from the profiles and the table. It runs on bring-in, on a
// profile update and after a successful binding, so it must give the same result however often it
// is called.
void Activity_PilotLeague::Refresh() {
    const auto invite = Invite();
    const auto table = Table();
    for (std::int32_t i = 0; i < kTabCount; ++i) {
        const auto button = Zarn::UIBindingHelper::GetItem(i, _privateTabList);
        button->SetBtnName(LanguageManager::GetValue(kTabTexts[i]));
        // The mark is the reward count of the tab's own task list, invite tasks for tab 0 and the
        // others for tab 1. The players tab has nothing to collect and gets 0.
        button->SetMarkKey(i == kPlayersTab ? 0 : invite->GetRewardCount(i == 0));
        button->SetIsSelect(i == TabIndex());
    }
    PageHepler::RemoveMoreoutItem(kTabCount, &_privateTabList);
    _privateIconMyAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(Zarn::UserProfile::Inst().UserAvatar()));
    _privateHasPlayerProperty.SetValue(invite->InviteCnt > 0);
    _privateIsBoundProperty.SetValue(invite->IsBound);
    // The window only matters while no inviter is bound; once bound, the button stays off even for
    // a new account.
    _privateCanBindProperty.SetValue(!invite->IsBound && InBindingWindow());
    _privateIconFriendAvatarProperty.SetValue(
        invite->IsBound ? Zarn::UIDataUtils::GetAvatarSprite(invite->InviterAvatar) : std::string());
    // Clearing the selection cannot change the tab, as OnTapTabBtn ignores a null item.
    _privateTabList.Select(nullptr);
    // The count is capped at the table's limit: 12 invited with Num 10 reads as 10 out of 10.
    _privateInviteInfoProperty.SetValue(LanguageManager::GetAddColonValue("InviteFriends") +
                                        Zarn::NumberText::Ratio(std::min(invite->InviteCnt, table->Num), table->Num));
    // The players tab is left as it is, because its rows need a server request, which SelectTab
    // makes.
    if (TabIndex() == 0 || TabIndex() == 1)
        FillTasks(TabIndex() == 0);
}

void Activity_PilotLeague::OnTapTabBtn(std::shared_ptr<Zarn::ItemContext> item) {
    if (item == nullptr)
        return;
    SelectTab(item->PositionIndex);
}

void Activity_PilotLeague::SelectTab(std::int32_t index) {
    for (const auto& button : _privateTabList.Items())
        button->SetIsSelect(button->PositionIndex == index);
    // Stored before the content is filled, since Refresh and OnTapTaskItem read the tab from this
    // property.
    _privateTabIndexProperty.SetValue(index);
    if (index == kPlayersTab)
        RefreshInvitePlayers();
    else
        FillTasks(index == 0);
}

// Joins the table's tasks with the player's progress by position. The same index names the task in
// the table, in GetTaskState, in the row and in the later claim request, so the rows must keep the
// table's order.
void Activity_PilotLeague::FillTasks(bool isInvite) {
    const auto invite = Invite();
    const auto table = Table();
    const auto& tasks = table->Tasks(isInvite);
    std::int32_t i = 0;
    for (; i < static_cast<std::int32_t>(tasks.size()); ++i) {
        const Zarn::InviteTask& task = tasks[static_cast<std::size_t>(i)];
        std::int32_t amount = 0;
        const RewardTaskState state = invite->GetTaskState(isInvite, i, amount);
        // The number named in the task's text: the target amount for an invite task, the task's
        // Data for the others. Progress is measured against TargetAmount in both lists.
        const std::int32_t number = isInvite ? task.TargetAmount : task.Data;
        const engine::TypeInfo* type = engine::Reflection::Of<Zarn::InviteTaskType>();
        // The text key is built from the enumerator's name, so the Rank type gives
        // "InviteTask_Rank". A type without a name gives the bare prefix, and a key the language
        // lacks leaves the description empty rather than showing the key.
        const std::string kind =
            type != nullptr ? type->EnumName(static_cast<std::int64_t>(task.Type)).value_or("") : "";
        const std::string key = "InviteTask_" + kind;
        std::string des;
        if (LanguageManager::ContainsKey(key)) {
            // A rank task names the military rank, where the other types show the plain number.
            des = task.Type == Zarn::InviteTaskType::Rank
                      ? LanguageManager::GetValue(key, engine::Value(LocalizeUtils::GetMilitaryRank(number)))
                      : LanguageManager::GetValue(key, engine::Value(number));
        }
        const auto row = Zarn::UIBindingHelper::GetItem(i, _privateTaskList);
        // Progress past the target is cut to it, so 7 of 5 is shown as 5 of 5.
        row->SetLeagueRow(state, des, std::min(amount, task.TargetAmount), task.TargetAmount);
        row->SetUpRwdList(task.Rewards);
    }
    // The loop ended with i at the number of tasks, which is the number of rows to keep from a
    // longer list shown before.
    PageHepler::RemoveMoreoutItem(i, &_privateTaskList);
}

void Activity_PilotLeague::OnTapTaskItem(std::shared_ptr<Zarn::ItemContext> item) {
    // Dropped at once so that no row stays selected. The null check after it ends a call that
    // reports an empty selection.
    _privateTaskList.Select(nullptr);
    if (item == nullptr)
        return;
    // Goes to the server as the list's number: 0 for invite tasks, 1 for the others.
    const std::int32_t tab = TabIndex() == 0 ? 0 : 1;
    const std::int32_t index = item->PositionIndex;
    std::int32_t amount = 0;
    // The state is asked again at the tap instead of being read from the row, so a row drawn
    // earlier cannot decide the claim. The call also fills amount, which the analytics event
    // reports.
    switch (Invite()->GetTaskState(tab == 0, index, amount)) {
    case RewardTaskState::Unfinish:
        Tip("Unfinished");
        break;
    case RewardTaskState::CanReceive:
        // The callback holds its values by copy because it runs after this method has returned.
        // The broadcast lets the marks be recounted and is allowed to find no listener.
        Zarn::AsyncRPCExtensions::OnRequestSuccess(
            Zarn::Client::BlockedRequest("InviteLogic:ReceiveTask", {engine::Value(tab), engine::Value(index)}),
            [tab, index, amount](const Zarn::JsonRPCResult&) {
                Zarn::Messenger<>::Broadcast("OAMarkUpdate", Zarn::MessengerMode::DontRequireListener);
                Zarn::GameAnalysis::GA_PilotLeague_ReceiveTask(tab, index, amount);
            });
        break;
    case RewardTaskState::Received:
        Tip("RewardsReceived");
        break;
    default:
        break;
    }
}

void Activity_PilotLeague::RefreshInvitePlayers() {
    // The rows are drawn from the reply's callback, so a failed request leaves the list as it was.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(Invite()->RefreshPlayers(),
                                               [this](const Zarn::JsonRPCResult&) { ShowPlayers(); });
}

void Activity_PilotLeague::ShowPlayers() {
    const auto invite = Invite();
    const auto ranks = Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>();
    // Rows are bounded three ways, by the table's limit, the invite count and the players actually
    // loaded. With Num 10, a count of 7 and 5 loaded players, 5 rows are shown.
    const std::int32_t shown = std::min(Table()->Num, invite->InviteCnt);
    std::int32_t i = 0;
    for (; i < shown && i < static_cast<std::int32_t>(invite->InvitePlayers.size()); ++i) {
        const Zarn::InvitePlayer& player = invite->InvitePlayers[static_cast<std::size_t>(i)];
        const auto row = Zarn::UIBindingHelper::GetItem(i, _privatePlayerList);
        // Rank and its icon count from 1, while the row background further down takes the index
        // from 0.
        row->SetRank(i + 1);
        row->SetRankSprite(Zarn::UIDataUtils::GetRankIcon(i + 1));
        row->SetSeasonIcon(Zarn::UIDataUtils::GetRankSprite(ranks->GetRank(player.Medal)));
        row->SetUserAlias(player.UserAlias);
        row->SetVSPoint(player.Medal);
        row->SetLevel(player.Level);
        row->SetBKGColor(engine::Color::White());
        row->SetBKGSprite(Zarn::UIDataUtils::GetRankItemBKGIcon(i, false));
        row->PlayerId = player.Id;
        row->teamId = player.TeamId;
        // Vip is compared with the server's clock as an end time: the player counts as VIP while
        // that moment lies ahead.
        const bool vip = Now() < static_cast<double>(player.Vip);
        row->SetIsVip(vip);
        row->SetAliasType(PageHepler::GetAliasType(vip, true));
        row->SetActive(true);
    }
    PageHepler::RemoveMoreoutItem(i, &_privatePlayerList);
}

void Activity_PilotLeague::OnTapPlayerItem(std::shared_ptr<Zarn::ItemContext> item) {
    _privatePlayerList.Select(nullptr);
    // The cast yields null for an empty selection and for a row of another kind, so one check
    // covers both. The player's own row opens no bubble.
    const auto row = std::dynamic_pointer_cast<Zarn::PlayerItemContext>(item);
    if (row == nullptr || row->PlayerId == Zarn::UserProfile::Inst().id())
        return;
    const auto param = PageParam::Hash("alias", row->UserAlias(), "playerId", row->PlayerId, "teamId", row->teamId,
                                       "ppName", std::string("PopPage_ChatInfo"));
    BubbleManager::Inst()->Show("LeaderboardBubble", BubbleDirection::Right, param.get());
}

// Checks that need no server come first, each with its own tip: window, blank field, guest
// account, own code. Only then is the inviter looked up, and nothing is bound until ConfirmBind
// gets its answer.
void Activity_PilotLeague::OnTapBind() {
    if (!InBindingWindow()) {
        Tip("InvitationCodeTip_7");
        return;
    }
    const std::string code = InviteCode();
    if (Zarn::Extensions::IsNullOrWhiteSpace(code)) {
        Tip("InvitationCodeTip_1");
        return;
    }
    if (Zarn::AccountLoginTypeMgr::GetLoginType() == Zarn::AccountLoginType::Guest) {
        Tip("InvitationCodeTip_8");
        return;
    }
    const auto typed = InviteProfile::DecodeInviteCode(code);
    // Both sides are in the confused form of the id, so the decoded code is compared with the
    // player's own id after the same transformation. A code that does not decode is still sent,
    // and the server judges it.
    if (typed && *typed == InviteProfile::CalcConfusePlayerId(Zarn::UserProfile::Inst().id())) {
        Tip("InvitationCodeTip_3");
        return;
    }
    // Waits for completion rather than success, because a refused reply has to reach the callback
    // to be turned into a tip.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("InviteLogic:GetInviterInfo", {engine::Value(code)}),
        [this](const Zarn::JsonRPCResult& reply) {
            if (!reply.Success()) {
                if (const auto tip = BindRefusal(reply.Code()))
                    Tip(*tip);
                return;
            }
            // A reply without a usable inviter record ends here, so the dialog never asks about a
            // missing inviter.
            const engine::Value* info = reply.TryGetValue("InviterInfo");
            if (info == nullptr || info->AsDict() == nullptr)
                return;
            const std::string alias = Zarn::DataUtil::TryGetString(*info->AsDict(), "UserAlias");
            ConfirmBind(alias);
        });
}

void Activity_PilotLeague::ConfirmBind(const std::string& alias) {
    // The inviter is asked for by name: his id is the server's, not what a player knows him by.
    const std::string message = LanguageManager::GetValue(
        "BindFriendConfirmMsg", engine::Value(LocalizeUtils::FormatStringHighlight(alias, kNameHighlight)));
    // The binding request is sent from the Okay handler alone; Cancel gets an empty one. The alias
    // is captured by copy, since the look-up that supplied it is over by the time the player
    // answers.
    DialogPage::Show("Tip", message, "", "Cancel", {}, "Okay", DialogPage::Handler([this, alias] {
                         Zarn::AsyncRPCExtensions::OnRequestCompleted(
                             Invite()->Bind(InviteCode()), [this, alias](const Zarn::JsonRPCResult& reply) {
                                 if (!reply.Success()) {
                                     if (const auto tip = BindRefusal(reply.Code()))
                                         Tip(*tip);
                                     return;
                                 }
                                 // The page is redrawn before the pop-up opens, so the bound state
                                 // and the inviter's avatar are already in place behind it.
                                 Refresh();
                                 Zarn::Messenger<>::Broadcast("OAMarkUpdate", Zarn::MessengerMode::DontRequireListener);
                                 PageParam param;
                                 param.Set("userAlias", alias);
                                 PageMgr::ShowPopPage("PopPage_InvitePilotSuccess", &param);
                                 Zarn::GameAnalysis::GA_PilotLeague_Bind();
                             });
                     }),
                     true, true);
}

void Activity_PilotLeague::OnTapInvite() {
    PageParam param;
    param.Set("shareType", PopPage_InvitePilot::KQ3ShareType);
    PageMgr::ShowPopPage("PopPage_InvitePilot", &param);
}

void Activity_PilotLeague::OnTapFriend() {
    // InviterId is used only once an inviter is bound; until then the tap does nothing.
    if (Invite()->IsBound)
        Zarn::PlayerProfilePool::ShowPlayerInfo(Invite()->InviterId, "PopPage_ChatInfo");
}

void Activity_PilotLeague::OnTapInfo() {
    engine::ValueList entries;
    // The keys alternate between a heading and its rule text, so an entry has to be added or
    // removed as a pair.
    for (const char* key : {"BindFriend", "BindFriendRuleMsg", "InviteFriends", "InviteFriendsRuleMsg", "LeagueTask",
                            "LeagueTaskRuleMsg", "InvitedFriendList", "InvitedFriendListRuleMsg"})
        entries.Add(engine::Value(std::string(key)));
    PageHepler::ShowInfoPage(entries);
}

void PopPage_InvitePilot::OnBringIn() {
    ShareType = Param.TryGet<std::int32_t>("shareType", KQ3ShareType);
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    // The App Store build counts as China only together with the China region; the Official and
    // China platforms count whatever the region is.
    _privateInChinaProperty.SetValue(
        platform == Zarn::Platform::Official || platform == Zarn::Platform::China ||
        (platform == Zarn::Platform::AppStore && Zarn::GameConfig::Region() == Zarn::ServerRegion::China));
    _privateCanShareProperty.SetValue(Zarn::ShareMgr::Available());
    // Clears the message a previous share or copy left on the page.
    _privateNoticeProperty.SetValue(std::string());
    if (ShareType == KQ3ShareType)
        RefreshKQ3Share();
    else if (ShareType == WV6ShareType)
        RefreshWV6Share();
}

void PopPage_InvitePilot::RefreshKQ3Share() {
    _privateTips1Property.SetValue(LanguageManager::GetValue("EnterComradeGiftCodePlaceTip"));
    _privateTips3Property.SetValue(LanguageManager::GetValue("CopyLinkToShare"));
    _privateTitleProperty.SetValue(LanguageManager::GetValue("PilotLeagueTab1"));
    // The code and the link are kept as members for OnTapCopy, because the displayed texts carry
    // highlight markup. The code has to be fetched first, as the link is built from it.
    code = Invite()->GetInviteCode();
    _privateInviteCodeProperty.SetValue(Labelled("MyComradeGiftCode", kLabelHighlight) + code);
    // The alias is free text, so it is encoded before it goes into the link; a space or an
    // ampersand in it would otherwise break the address.
    url = Zarn::ServerConfig::GetInvitationUrl(code, Zarn::Utils::UrlEncode(Zarn::UserProfile::Inst().UserAlias()),
                                               "KQ3Share", engine::AppMetaData::Identifier());
    _privateInviteUrlProperty.SetValue(Labelled("MyInvitationLink", kLabelHighlight) + url);
}

void PopPage_InvitePilot::RefreshWV6Share() {
    _privateTips1Property.SetValue(LanguageManager::GetValue("RecommendToFriendTip"));
    _privateTips3Property.SetValue(LanguageManager::GetValue("ShareLinkToFriendTip"));
    _privateTitleProperty.SetValue(LanguageManager::GetValue("RecommendToFriend"));
    // Here the code and the link both come ready from the recommendation profile, and they fill
    // the same two members the copy button uses.
    code = Zarn::QWRecommendWV6Profile::GetInviteCode();
    url = Zarn::QWRecommendWV6Profile::GetInvitationUrl();
    _privateInviteCodeProperty.SetValue(Labelled("MyVeskRecommendCode", kLabelHighlight) + code);
    _privateInviteUrlProperty.SetValue(Labelled("MyRecommendLink", kLabelHighlight) + url);
}

void PopPage_InvitePilot::OnCreate() {
    ChoiceButtons::Bind(GetGameObject());
}

void PopPage_InvitePilot::OnTapShare(engine::ValueList args) {
    // A tap that brings no button number is ignored.
    if (args.Count() != 0)
        Share(args[0].ToInt32());
}

void PopPage_InvitePilot::Share(std::int32_t button) {
    // Only buttons 0 and 1 are known; another number leaves the notice unchanged.
    if (button != 0 && button != 1)
        return;
    // No share kit runs on this device: the page says so rather than pretend to have shared.
    _privateNoticeProperty.SetValue(LanguageManager::GetValue("InviteShareUnavailable"));
    Tip("InviteShareUnavailable");
}

void PopPage_InvitePilot::OnTapCopy() {
    std::string text;
    // Builds two plain lines, the code and the link, each with its label. The labels come from
    // GetAddColonValue directly and not from Labelled, which would put highlight markup on the
    // clipboard.
    if (ShareType == KQ3ShareType) {
        text = LanguageManager::GetAddColonValue("MyComradeGiftCode") + code + "\n" +
               LanguageManager::GetAddColonValue("MyInvitationLink") + url;
    } else if (ShareType == WV6ShareType) {
        text = LanguageManager::GetAddColonValue("MyVeskRecommendCode") + code + "\n" +
               LanguageManager::GetAddColonValue("MyRecommendLink") + url;
    }
    // When the clipboard refuses the text, the early return keeps the success notice from
    // replacing this one.
    if (!text.empty() && !engine::Clipboard::TrySetText(text)) {
        _privateNoticeProperty.SetValue(LanguageManager::GetValue("InviteCopyUnavailable"));
        Tip("InviteCopyUnavailable");
        return;
    }
    _privateNoticeProperty.SetValue(LanguageManager::GetValue("CopySuccessful"));
    Tip("CopySuccessful");
}

void PopPage_InvitePilot::OnTapClose() {
    Hide(true);
}

void PopPage_InvitePilotSuccess::OnCreate() {
    ChoiceButtons::Bind(GetGameObject());
    _privateTitleProperty.SetValue(LanguageManager::GetValue("Tip"));
    _privateCloseVisibleProperty.SetValue(false);
    // Only the first two binding rewards have a place on the page. Each is guarded by the list's
    // size, so a shorter list leaves the remaining icon and amount unset.
    const auto& rewards = Table()->BindRewards;
    if (!rewards.empty()) {
        _privateIcon1Property.SetValue(Zarn::UIDataUtils::GetRewardIcon(rewards[0]));
        _privateNum1Property.SetValue(rewards[0].amount);
    }
    if (rewards.size() > 1) {
        _privateIcon2Property.SetValue(Zarn::UIDataUtils::GetRewardIcon(rewards[1]));
        _privateNum2Property.SetValue(rewards[1].amount);
    }
}

void PopPage_InvitePilotSuccess::OnBringIn() {
    // The alias is read on every showing, unlike the rewards, which are set once on creation.
    // Without the parameter the text is built with an empty name.
    const std::string alias = Param.TryPopGet<std::string>("userAlias", "");
    _privateTipProperty.SetValue(LanguageManager::GetValue(
        "InvitePilotSuccessTip", engine::Value(LocalizeUtils::FormatStringHighlight(alias, kNameHighlight))));
}

void PopPage_InvitePilotSuccess::OnTapReward(engine::ValueList args) {
    // A tap without an argument becomes -1, which the range check below turns away together with
    // indexes past the last reward.
    const std::int32_t index = args.Count() != 0 ? args[0].ToInt32() : -1;
    const auto& rewards = Table()->BindRewards;
    if (index < 0 || static_cast<std::size_t>(index) >= rewards.size())
        return;
    // The bubble receives a pointer into the table's own reward list, not a copy.
    Zarn::ActivityManager::ShowOARewardBubble(&rewards[static_cast<std::size_t>(index)], BubbleDirection::Top);
}

void PopPage_InvitePilotSuccess::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
