/*
 * Turns a message or a group post into a laid-out placeholder and tells where it lies against the
 * window and the content. SetUp sorts the entry into donation request, chat message or group post
 * and picks its side; the position tests then compare the row's edges with corner points cached by
 * the owning FakeChatItemMgr. These y values grow upwards, and the answers are only as fresh as
 * the manager's last UpdateCorners.
 */
#include "game/social/page/fake_chat_item.h"

#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/teams/team_profile.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

/// Another player wrote the body: a field of the wrong kind reads as its default.
using Reads = Zarn::Realtime::ChatMessageExtensions;

/// The body's "_type" of a team member's request for a plane donation.
constexpr std::int64_t kDonationRequestType = 0;

} // namespace

FakeChatItem::FakeChatItem(FakeChatItemMgr& owner) : _fakeChatItemMgr(&owner) {}

// A row is ruled out only when it lies wholly more than Offset beyond an edge. With the window's
// bottom at -1000 and Offset 400, a row whose top is at -1350 is still needed (-950), one whose
// top is at -1450 is not (-1050).
bool FakeChatItem::NeedVisible() const {
    return !(_fakeChatItemMgr->BottomPointInView() > TopOffset() ||
             _fakeChatItemMgr->TopPointInView() < BottomOffset());
}

bool FakeChatItem::VisibleInViewPort() const {
    return !(_fakeChatItemMgr->BottomPointInView() > Top() || _fakeChatItemMgr->TopPointInView() < Bottom());
}

// Strict at both edges: a row flush with an edge is not fully visible, though VisibleInViewPort
// counts it.
bool FakeChatItem::FullVisibleInViewPort() const {
    return _fakeChatItemMgr->BottomPointInView() < Bottom() && _fakeChatItemMgr->TopPointInView() > Top();
}

float FakeChatItem::NormalizedInContent(float y) const {
    const float span = _fakeChatItemMgr->OffsetInContent();
    // Content that has no height yet would divide by zero.
    if (span <= 0.0f)
        return 0.0f;
    // 0 is the content's bottom and 1 its top: in content from -2000 to 0, y = -500 gives 1500 /
    // 2000 = 0.75.
    return std::clamp((y - _fakeChatItemMgr->BottomPointInContent()) / span, 0.0f, 1.0f);
}

float FakeChatItem::VerticalNormalizedPos() const {
    return NormalizedInContent(Position.y);
}

float FakeChatItem::TopVerticalNormalizedPos() const {
    return NormalizedInContent(Top());
}

float FakeChatItem::BottomVerticalNormalizedPos() const {
    return NormalizedInContent(Bottom());
}

std::int32_t FakeChatItem::VisibleIndex() const {
    // SetUp writes CanDonation only for donation requests, so a reused placeholder can carry an
    // old value; hence the kind is tested with it.
    if (!IsDonationMsg || !CanDonation)
        return 0;
    if (_fakeChatItemMgr->BottomPointInView() > Top())
        return -1;
    if (_fakeChatItemMgr->TopPointInView() < Bottom())
        return 1;
    return 0;
}

MsgItem* FakeChatItem::AttachedMsgItem() const {
    if (ChatTextMsgItem)
        return ChatTextMsgItem.Get();
    if (DonationRequestItem)
        return DonationRequestItem.Get();
    if (GroupMsgItem)
        return GroupMsgItem.Get();
    return nullptr;
}

engine::RectTransform* FakeChatItem::AttachedTrans() const {
    MsgItem* row = AttachedMsgItem();
    return row != nullptr ? row->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void FakeChatItem::SetUp(engine::Vector2 position, float height, std::int32_t index,
                         std::shared_ptr<engine::ValueDict> textMessage) {
    Height = height;
    Position = position;
    Index = index;
    TextMessage = std::move(textMessage);
    DisplayGroup.reset();
    IsDonationMsg = IsChatMsg = IsGroupMsg = false;
    Alignment = Alignment::Center;
    if (!TextMessage)
        return;
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    // The default -1 keeps a body without a "_type" from passing for a donation request, whose
    // type is 0.
    if (Reads::ReadOrDefault<std::int64_t>(*TextMessage, "_type", -1) == kDonationRequestType) {
        IsDonationMsg = true;
        if (Reads::ReadOrDefault<std::int64_t>(*TextMessage, "_sid", 0) == user.id()) {
            CanDonation = false;
            return;
        }
        const Zarn::TeamMember* me =
            Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->GetTeamMember(static_cast<std::int32_t>(user.id()));
        std::int32_t reason = 0;
        CanDonation = me != nullptr && me->DonationProfile.CanDonation(
                                           Reads::ReadOrDefault<std::int32_t>(*TextMessage, "_sid", 0),
                                           Reads::ReadOrDefault<std::int64_t>(*TextMessage, "RequestTime", 0),
                                           Reads::ReadOrDefault(*TextMessage, "PlaneCode", ""), reason);
        return;
    }
    if (Reads::ReadOrDefault<std::int64_t>(*TextMessage, "SenderId", 0) == user.PlayerId()) {
        Alignment = Alignment::Right;
        // Position was assigned afresh above, so reuse does not add up the shifts: x = 0 becomes
        // 50 here and -50 on the other side.
        Position.x += kSideShift;
    } else {
        Alignment = Alignment::Left;
        Position.x -= kSideShift;
    }
    IsChatMsg = true;
}

void FakeChatItem::SetUp(engine::Vector2 position, float height, std::int32_t index,
                         std::shared_ptr<Zarn::Realtime::DisplayGroup> displayGroup) {
    Height = height;
    Position = position;
    Index = index;
    TextMessage.reset();
    DisplayGroup = std::move(displayGroup);
    IsDonationMsg = IsChatMsg = false;
    IsGroupMsg = true;
    Alignment = Alignment::Center;
}

} // namespace ZarnGUI
