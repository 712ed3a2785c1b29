/*
 * Runs the squadron's chat page: its header, gift row, messages, donation button and war
 * countdown. Bring-in and profile updates refill the header and the messages, while the frame hook
 * counts the rows out of view and the members online, and once a second moves the countdowns on.
 * Chat messages and donation requests come from two sources and are merged by time into one list
 * of rows. A second, smaller page serves players without a team and leads them to the tabs for
 * creating or finding one.
 */
#include "game/teams/hub/social_team.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/device/device_info.h"
#include "engine/scene/time.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tweens.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/client.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/chat_profile.h"
#include "game/social/chat/im_mgr.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_ref.h"
#include "game/ui/widgets/text/text_interception_mgr.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"

#include <algorithm>
#include <vector>

namespace ZarnGUI {

namespace {

using Reads = Zarn::Realtime::ChatMessageExtensions;
using Zarn::LanguageManager;
using Zarn::ProfileMgr;

constexpr double kPerSecond = 1.0;

std::shared_ptr<Zarn::TeamProfile> Team() {
    return ProfileMgr::Get<Zarn::TeamProfile>();
}

// Null when the team record has no entry for the player, so callers test it before use.
const Zarn::TeamMember* MyMember() {
    return Team()->GetTeamMember(Zarn::UserProfile::Inst().id());
}

// The war's hint and its countdown on one line: a hint that ends in the language's colon runs
// straight into the time; one that is a whole phrase ("battles under way") stands apart from it.
std::string HintWithTime(const std::string& hint, const std::string& time) {
    // With either part empty the other stands alone, without a separator.
    if (hint.empty() || time.empty())
        return hint + time;
    const std::string colon = Zarn::LanguageManager::GetLanguageColon();
    // The length test comes first because the subtraction would wrap around for a hint shorter
    // than the colon. With ":" as the colon, "Ends in:" and "2h" give "Ends in:2h", while "Under
    // way" and "2h" give "Under way · 2h".
    if (hint.size() >= colon.size() && hint.compare(hint.size() - colon.size(), colon.size(), colon) == 0)
        return hint + time;
    return hint + " · " + time;
}

void ShowTeamTab(const char* tab) {
    PageMgr::ShowPopTabPage("PopPage_Team", tab);
}

} // namespace

void Social_Team::OnCreate() {
    FollowProfiles(FollowedProfiles::Team);
    Social_Chat::OnCreate();
}

void Social_Team::OnProfileUpdated() {
    UpdateTeamInfo();
}

void Social_Team::OnBringIn() {
    Social_Chat::OnBringIn();
    UpdateTeamInfo();
    // The flag pairs the listener with its removal in OnDismiss, so that repeated bring-ins
    // register it once.
    if (!_listening) {
        Zarn::Messenger<std::int32_t, bool>::AddListener("UpdateConvMsg", {this, &Social_Team::UpdateConvMsg});
        _listening = true;
    }
    // The chat room's red dot stops asking for this week's visit.
    ProfileMgr::LocalUserProfile()->SetCheckedTeamChatPageThisWeek(true);
    _privateHasTerritoryRewardProperty.SetValue(ProfileMgr::Get<Zarn::TerritoryProfile>()->GetCanReceiveReward() > 0);
}

void Social_Team::OnDismiss(bool destroyed) {
    if (_listening) {
        Zarn::Messenger<std::int32_t, bool>::RemoveListener("UpdateConvMsg", {this, &Social_Team::UpdateConvMsg});
        _listening = false;
    }
    // Marks the conversation as read only if the page was active on screen; dismissing a hidden
    // one must not clear messages the player has not seen. An id of 0 is treated as having no
    // conversation.
    if (GetGameObject().IsActiveInHierarchy() && Zarn::Realtime::IMMgr::Exist() && Team()->ConvId != 0)
        Zarn::Realtime::IMMgr::Inst()->ReadConv(Team()->ConvId);
    Social_Chat::OnDismiss(destroyed);
}

// Moves the button from its countdown to its request label. It only ever switches the permission
// on; switching it off is left to UpdateTeamInfo, which asks the member's record. While the
// permission is off and the player's record is absent, nothing changes.
void Social_Team::RefreshRequestButton() {
    if (!CanRequestDonation()) {
        const Zarn::TeamMember* me = MyMember();
        const std::int64_t cooling = me != nullptr ? me->DonationRequestProfile.RequestCoolingTime() : 0;
        // Cooling time is in whole seconds, so 1 still shows the countdown and 0 opens the button.
        if (me != nullptr && cooling < 1)
            _privateCanRequestDonationProperty.SetValue(true);
        else if (me != nullptr)
            _privateDonationButtonTextProperty.SetValue(LanguageManager::GetValue(
                "TeamRequestNext",
                Zarn::TimeFormatter::FormatTime(static_cast<double>(cooling), Zarn::TimeFormatter::TimeUnitType::t1)));
    }
    // Asked again because the branch above may just have switched the permission on, and the label
    // has to change in the same call.
    if (CanRequestDonation())
        _privateDonationButtonTextProperty.SetValue(LanguageManager::GetValue("RequestMsg"));
}

void Social_Team::UpdateTeamInfo() {
    // Without a team nothing is refreshed, and the page keeps what it last showed.
    if (!Zarn::UserProfile::Inst().InTeam())
        return;
    const auto team = Team();
    // Until the player's own record is in, the request button keeps what it showed.
    if (const Zarn::TeamMember* me = MyMember()) {
        std::int32_t reason = 0;
        // Set before the button is refreshed, since that reads this property to pick its label.
        _privateCanRequestDonationProperty.SetValue(me->DonationRequestProfile.CanRequest(reason));
        // The button turns into its countdown with the request that starts it, not a second later.
        RefreshRequestButton();
    }
    _privateTeamAvatarProperty.SetValue(team->TeamAvatar);
    _privateTeamNameProperty.SetValue(engine::RichText::Plain(team->TeamName));
    _privateTeamMedalProperty.SetValue(team->TeamPoint);
    const auto& gifts = team->GetTeamGifts();
    _gift->SetVisible(!gifts.empty());
    _gift->SetGiftCount(static_cast<std::int32_t>(gifts.size()));
    // The row shows the first gift and the count stands for the rest. The test is needed because
    // front() on an empty list is undefined.
    if (!gifts.empty())
        _gift->SetUp(gifts.front());
    // The last known count is shown again because the number of members, which limits it, may have
    // changed with the record.
    ShowOnlineCount(lastOnlineCount);
    UpdateMsg();
}

// Messages of other conversations are ignored. The test against 0 keeps a team without a
// conversation from matching an event that carries id 0.
void Social_Team::UpdateConvMsg(std::int32_t convId, bool isNewMsg) {
    (void)isNewMsg;
    if (convId == Team()->ConvId && convId != 0)
        UpdateMsg();
}

// Collects the messages of both sources, sorts them and adds a row for each. `index` is the
// caller's running row number: it grows by one per row added and stays as it was when there are no
// messages.
void Social_Team::UpdateRealyMsg(std::int32_t& index) {
    if (!Zarn::TextInterceptionMgr::Exist())
        Zarn::TextInterceptionMgr::Init(true);
    BubbleManager::Inst()->HideCurrentBubble();
    const auto team = Team();
    std::vector<std::shared_ptr<engine::ValueDict>> messages;
    if (Zarn::Realtime::IMMgr::Exist() && team->ConvId != 0)
        if (const auto* chat = Zarn::Realtime::IMMgr::Inst()->GetMsgs(team->ConvId))
            for (const auto& message : *chat)
                if (message.MsgDict() != nullptr)
                    messages.push_back(message.MsgDict());
    // Donation requests live in the team record and not in the conversation, so each is copied
    // into the form the chat messages have and can be sorted among them.
    for (const engine::ValueDict& request : team->DonationMessages)
        messages.push_back(std::make_shared<engine::ValueDict>(request));
    // Set before the early return, so that a conversation without messages also turns the flag
    // off.
    _privateHasMessageProperty.SetValue(!messages.empty());
    if (messages.empty())
        return;
    const auto sentAt = [](const std::shared_ptr<engine::ValueDict>& message) {
        // A message without a timestamp counts as 0 and so sorts ahead of the dated ones.
        return Reads::ReadOrDefault<std::int64_t>(*message, "ServerTimestamp", 0);
    };
    // Oldest first: chat messages at 100 and 300 with a request at 200 become chat, request, chat.
    // The sort is not stable, so messages with equal timestamps have no fixed order.
    std::ranges::sort(messages, [&](const auto& a, const auto& b) { return sentAt(a) < sentAt(b); });
    for (const auto& message : messages) {
        // Type 0 takes the donation row with its fixed height. Any other type, and a message
        // without the key, which reads as -1, is a text whose row has to be measured.
        if (Reads::ReadOrDefault<std::int64_t>(*message, "_type", -1) == 0) {
            FakeChatItemMgr->AddFakeItem(index, kDonationRowHeight, message);
        } else {
            const std::string text = Reads::ReadOrDefault(*message, "TextContent", "");
            FakeChatItemMgr->AddFakeItem(index, MeasuredHeight(kHeightPrefix + text, text), message);
        }
        ++index;
    }
    // Messages that arrive while the page is on screen are marked read at once; a refresh of a
    // hidden page leaves them unread.
    if (GetGameObject().IsActiveInHierarchy() && Zarn::Realtime::IMMgr::Exist() && team->ConvId != 0)
        Zarn::Realtime::IMMgr::Inst()->ReadConv(team->ConvId);
}

// Asks for older messages, starting from the first one held in memory. When that one already has
// the lowest id the manager reports for the conversation, nothing is left to load and no call is
// made.
void Social_Team::OnScrollRefresh() {
    const std::int32_t conv = Team()->ConvId;
    if (!Zarn::Realtime::IMMgr::Exist() || conv == 0)
        return;
    const auto* messages = Zarn::Realtime::IMMgr::Inst()->GetMsgs(conv);
    if (messages == nullptr || messages->empty())
        return;
    const std::int64_t oldest = messages->front().id;
    if (oldest != Zarn::Realtime::IMMgr::Inst()->GetMinMsgId(conv))
        Zarn::Realtime::IMMgr::Inst()->LoadLocalMsg(conv, oldest);
}

void Social_Team::SendMsg(const std::string& text) {
    // A banned player hears how long his ban still runs, from the profile itself.
    if (ProfileMgr::Get<Zarn::ChatProfile>()->Forbiddened())
        return;
    // The message comes back through the conversation, as everyone else's does.
    const std::string body =
        engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(Zarn::MessageUtils::GetChatMsg(text))));
    // The message travels as JSON text beside the conversation's id, and the reply changes nothing
    // on the page.
    Zarn::Client::BlockedRequest("ChatLogic:SendTeamMsg", {engine::Value(body), engine::Value(Team()->ConvId)})
        .Then([](const engine::Task<Zarn::JsonRPCResult>&) {});
}

void Social_Team::OnFrame() {
    Social_Chat::OnFrame();
    std::int32_t above = 0;
    std::int32_t below = 0;
    if (FakeChatItemMgr)
        for (std::int32_t i = 0; i < FakeChatItemMgr->Length; ++i) {
            // A row above the view reports 1 and one below it -1; other values count for neither.
            // Rows reporting 1, 1, 0 and -1 give 2 above and 1 below.
            const std::int32_t side = FakeChatItemMgr->FakeChatItems[static_cast<std::size_t>(i)]->VisibleIndex();
            above += side == 1 ? 1 : 0;
            below += side == -1 ? 1 : 0;
        }
    // Written even without an item manager, in which case both counts are 0.
    _privateTopOneClickNumProperty.SetValue(above);
    _privateBottomOneClickNumProperty.SetValue(below);
    const double now = engine::Time::GameTime();
    // The time is set to now and not moved on by one second, so a long pause is followed by one
    // update instead of a burst of them.
    if (now - lastUpdateTime > kPerSecond) {
        lastUpdateTime = now;
        UpdatePerSec();
    }
    CountOnline();
}

void Social_Team::UpdatePerSec() {
    // Chest, gift row and button need a team; the war's countdown below is refreshed with or
    // without one.
    if (Zarn::UserProfile::Inst().InTeam()) {
        _teamChest.UpdateTeamChest();
        _gift->UpdatePerSec();
        RefreshRequestButton();
    }
    // The war's week runs on the clock of UTC+8, whatever the player's zone.
    std::string hint;
    std::string time;
    double secondsToFinish = 0;
    Zarn::TerritoryUtils::GetTerritoryDisplayState_UI(
        Zarn::GameConfig::Region(), Zarn::TerritoryUtils::WeekOffset(Zarn::TimeManager::InstAC()->ServerTimestamp()),
        false, hint, time, secondsToFinish);
    _privateWorldChestLeftTimeProperty.SetValue(HintWithTime(hint, time));
}

// Runs from the frame hook outside the one-second step. Without a network, without a team or with
// a single member it returns early, and the count shown last stays.
void Social_Team::CountOnline() {
    const auto team = Team();
    if (!engine::DeviceInfo::InternetReachable() || !Zarn::UserProfile::Inst().InTeam() || team->TeamMemberCount() <= 1)
        return;
    const std::int32_t me = Zarn::UserProfile::Inst().id();
    // The player counts as online without being looked up, and the loop skips his own id so that
    // he is not counted twice: 2 of 4 others online give 3.
    std::int32_t online = 1;
    for (const auto& [id, member] : team->TeamMembers)
        if (id != me && Zarn::Realtime::OnlineStateMgr::IsOnline(id))
            ++online;
    ShowOnlineCount(online);
}

void Social_Team::ShowOnlineCount(std::int32_t count) {
    const auto team = Team();
    // Kept for UpdateTeamInfo to show again. With 5 members a count of 7 becomes 5 and a count of
    // 0 becomes 1. The inner maximum keeps the upper bound at 1 or more when the member list is
    // empty, as std::clamp needs bounds in order.
    lastOnlineCount = std::clamp(count, 1, std::max(team->TeamMemberCount(), 1));
    _privateOnlineStatusProperty.SetValue(LanguageManager::GetValue("OnlineNumber") +
                                          LanguageManager::GetLanguageSpace() +
                                          Zarn::NumberText::Ratio(lastOnlineCount, team->TeamCount));
}

void Social_Team::ScrollTo(float normalizedPosition) {
    if (!ScrollRect)
        return;
    // The tween runs on after this call returns, so its two callbacks share a Ref of their own and
    // test it each time.
    engine::Ref<Zarn::ScrollRectRef> scroll = ScrollRect;
    engine::Tweens::To<float>([scroll] { return scroll ? scroll->GetVerticalNormalizedPosition() : 0.0f; },
                              [scroll](const float& v) {
                                  if (scroll)
                                      scroll->SetVerticalNormalizedPosition(v);
                              },
                              normalizedPosition, kScrollSeconds)
        ->SetTarget(*ScrollRect);
}

// Scrolls down to the nearest row below the view, not straight to the end. A smaller position lies
// further down, so the edges are sorted from large to small and the first one under the current
// position wins: from 0.6 with edges 0.5, 0.3 and 0.1 it goes to 0.5.
void Social_Team::BottomOneClickDirect() {
    if (!FakeChatItemMgr || !ScrollRect)
        return;
    std::vector<float> edges;
    for (std::int32_t i = 0; i < FakeChatItemMgr->Length; ++i) {
        const FakeChatItem& row = *FakeChatItemMgr->FakeChatItems[static_cast<std::size_t>(i)];
        if (row.VisibleIndex() == -1)
            edges.push_back(row.BottomVerticalNormalizedPos());
    }
    std::ranges::sort(edges, std::greater<>());
    const float current = ScrollRect->GetVerticalNormalizedPosition();
    // An edge equal to the current position is passed over, since scrolling there would not move
    // the view. If none is smaller, nothing happens.
    for (const float edge : edges)
        if (edge < current) {
            ScrollTo(edge);
            return;
        }
}

// Mirrors BottomOneClickDirect upwards: the edges are sorted from small to large and the first one
// over the current position wins, so from 0.4 with edges 0.9 and 0.6 it goes to 0.6.
void Social_Team::TopOneClickDirect() {
    if (!FakeChatItemMgr || !ScrollRect)
        return;
    std::vector<float> edges;
    for (std::int32_t i = 0; i < FakeChatItemMgr->Length; ++i) {
        const FakeChatItem& row = *FakeChatItemMgr->FakeChatItems[static_cast<std::size_t>(i)];
        if (row.VisibleIndex() == 1)
            edges.push_back(row.TopVerticalNormalizedPos());
    }
    std::ranges::sort(edges);
    const float current = ScrollRect->GetVerticalNormalizedPosition();
    for (const float edge : edges)
        if (edge > current) {
            ScrollTo(edge);
            return;
        }
}

void Social_Team::OnTapMyTeam() {
    const auto param = PageParam::Hash("Team", engine::Value(Team()));
    PageMgr::ShowPopTabPage("PopPage_Team", "Team_MyTeamInfo", param.get());
}

void Social_Team::OnTapWorldBattle() {
    // A player who is in a group gets a tip and stays on this page; the territory page opens only
    // outside a group.
    if (Zarn::Realtime::GroupMgr::Exist() && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup) {
        TipsMgr::Inst()->Create("JoinEmpireWarFailedTip", engine::Color::Clear());
        return;
    }
    PageMgr::ShowBasePage("TerritoryPage");
}

void Social_Team::OnTapReward() {
    PageMgr::ShowPopPage("PopPage_TerritoryReward");
}

// Asks the member's record again at the tap instead of relying on the button's property, which
// RefreshRequestButton may have switched on from the cooling time alone.
void Social_Team::OnTapDonateRequest() {
    const Zarn::TeamMember* me = MyMember();
    if (me == nullptr)
        return;
    std::int32_t reason = 0;
    if (me->DonationRequestProfile.CanRequest(reason)) {
        PageMgr::ShowPopPage("PopPage_DonateRequest");
        return;
    }
    // Only these two reasons have a tip; a refusal for another reason passes without one.
    if (reason == Zarn::DonationRequestProfile::kTooSoon)
        TipsMgr::Inst()->Create("DonationRequestLater", engine::Color::Clear());
    else if (reason == Zarn::DonationRequestProfile::kNewMember)
        TipsMgr::Inst()->Create("NewerCanotRequest", engine::Color::Clear());
}

void Social_Team::OnTapJoinRequest() {
    PageMgr::ShowPopPage("PopPage_JoinTeamRequest");
}

void Social_Team::OnTapTeamLog() {
    PageMgr::ShowPopPage("PopPage_TeamLog");
}

// Both texts are looked up on each bring-in and not once at creation, so they follow the language
// in use at that time.
void Social_NoTeam::OnBringIn() {
    _privateNotInTeamHintProperty.SetValue(LanguageManager::GetValue("NotInTeamTitle"));
    _privateNotInTeamTipProperty.SetValue(LanguageManager::GetValue("NotInTeamMsg"));
}

void Social_NoTeam::OnTapCreate() {
    ShowTeamTab("Team_Create");
}

void Social_NoTeam::OnTapSearch() {
    ShowTeamTab("Team_Search");
}

} // namespace ZarnGUI
