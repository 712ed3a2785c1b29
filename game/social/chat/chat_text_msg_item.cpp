/*
 * Fills a chat row from a message body, keeps its age text current and opens the sender's bubble
 * on a tap. SetUp stores the fields and resets the update time, which makes the next OnFrame write
 * the age; Click later sends the ids and alias that SetUp stored.
 */
#include "game/social/chat/chat_text_msg_item.h"

#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/friends/friend_texts.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"

#include <cmath>

namespace ZarnGUI {
namespace {

using Reads = Zarn::Realtime::ChatMessageExtensions;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

} // namespace

// Integer division rounds down, so 3599 seconds give 59 minutes and 7199 give 1 hour. A negative
// age, from a send time ahead of the clock, falls into the first case.
std::string ChatTextMsgItem::AgeText(std::int64_t age) {
    if (age < kMinute)
        return Zarn::LanguageManager::GetValue("JustNow");
    if (age < kHour)
        return Zarn::LanguageManager::GetValue("MinutesAgo", age / kMinute);
    if (age < kDay)
        return Zarn::LanguageManager::GetValue("HoursAgo", age / kHour);
    return Zarn::LanguageManager::GetValue("DaysAgo", age / kDay);
}

// A null message makes the row visible but leaves its contents alone.
void ChatTextMsgItem::SetUp(const std::shared_ptr<engine::ValueDict>& message, float height) {
    SetVisible(true);
    if (message == nullptr)
        return;
    const std::int64_t msgId = Reads::ReadOrDefault<std::int64_t>(*message, "msgId", 0);
    // The same id leaves the whole row as it is, its height included, so repeated calls for one
    // message cost little.
    if (msgId == MsgId)
        return;
    Init();
    PlayerId = Reads::ReadOrDefault(*message, "SenderId", 0);
    TeamId = Reads::ReadOrDefault(*message, "SenderTeamId", 0);
    MsgId = msgId;
    // The row draws the game's emoji codes; another player's tags are shown, never read.
    _msg.SetValue(FriendTexts::PlainName(Reads::ReadOrDefault(*message, "TextContent", "")));
    TranslateMsg.clear();
    // Must come before the alias is set, which asks IsMe() to choose between "YOU" and the
    // sender's name.
    SetIsMe(PlayerId == Zarn::UserProfile::Inst().PlayerId());
    // A translation needs a translation service, which this game does not have.
    _privateShowBtnTranslateProperty.SetValue(false);
    _alias.SetValue(IsMe() ? Zarn::LanguageManager::GetValue("YOU")
                           : Reads::ReadOrDefault(*message, "SenderAlias", ""));
    const bool vip = Reads::ReadOrDefault(*message, "IsVip", false);
    _isVip.SetValue(vip);
    // In milliseconds, too large for 32 bits, hence the explicit type: with a plain 0 as default
    // the read would fail the range check and give 0.
    _sentTime = Reads::ReadOrDefault<std::int64_t>(*message, "ServerTimestamp", 0);
    _aliasType.SetValue(PageHepler::GetAliasType(vip, Reads::ReadOrDefault(*message, "SMT", false)));
    // A negative value means the age is due at once; otherwise the row could show the former
    // message's age until the interval ends.
    _lastUpdateTime = -1.0;
    if (RectTransform) {
        // Only the height changes; the width stays as laid out.
        _sizeDelta = engine::Vector2{RectTransform->GetSizeDelta().x, height};
        RectTransform->SetSizeDelta(_sizeDelta);
    }
}

void ChatTextMsgItem::OnFrame() {
    const double now = engine::Time::GameTime();
    if (_lastUpdateTime >= 0.0 && now - _lastUpdateTime < MsgUpdateIntertval)
        return;
    _lastUpdateTime = now;
    const double nowMs = Zarn::TimeManager::InstAC()->ServerTimestamp_MS();
    // Milliseconds become rounded seconds: a difference of 90400 gives 90, which AgeText shows as
    // 1 minute.
    SetTip(AgeText(std::llround((nowMs - static_cast<double>(_sentTime)) / 1000.0)));
}

void ChatTextMsgItem::SetTip(const std::string& tip) {
    _privateTipProperty.SetValue(tip);
}

void ChatTextMsgItem::Click() {
    if (IsMe() || !FakeChatItemMgr)
        return;
    if (RectTransform) {
        // The bubble points at the sender's name, near the row's top-left corner.
        const engine::Rect rect = RectTransform->GetRect();
        _privateItemSizeProperty.SetValue(engine::Vector2{rect.width, rect.height});
        // The rect is local with y upwards, so its top is y plus height. For x -300, y -50 and
        // height 100 the point is (-85, 13), then taken to world space to be comparable with the
        // window's limits.
        _privateBubblePositionProperty.SetValue(RectTransform->GetTransform().TransformPoint(
            engine::Vector3{rect.x + bubblePosToLeftTop.x, rect.y + rect.height + bubblePosToLeftTop.y, 0.0f}));
    }
    const float y = _privateBubblePositionProperty.Value.y;
    // A row cut by the window's edge ignores taps: its bubble would point outside the list.
    if (y <= FakeChatItemMgr->BottomWorldPointInView() || y >= FakeChatItemMgr->TopWorldPointInView())
        return;
    const engine::Vector2 anchor =
        PageHepler::CalcNewAnchorPos(_privateItemSizeProperty.Value, {0.5f, 0.5f}, _oldPivot, bubblePosToLeftTop);
    Zarn::Messenger<engine::Vector2, std::string, std::int32_t, std::int32_t, bool>::Broadcast(
        "ShowChatBubble", anchor, Alias(), PlayerId, TeamId, IsGlobal());
}

} // namespace ZarnGUI
