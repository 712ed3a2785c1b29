#pragma once

#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/social/chat/chat_text_msg_item.h"
#include "game/social/chat/group_msg_item.h"
#include "game/teams/hub/team_donation_request_item.h"

#include <cstdint>
#include <memory>

namespace Zarn::Realtime {
class DisplayGroup;
}

namespace ZarnGUI {

class FakeChatItemMgr;

/// The side of the list a row keeps to: the player's own messages on the right, others' on the left,
/// donation requests and group posts across the middle.
enum class Alignment : std::int32_t { Center = 0, Left = 1, Right = 2 };

/// One message of a chat list as the list lays it out: its height and its centre in the scrolled
/// content, with no scene object of its own. The list attaches a real row only while it lies
/// near the visible window, so a long chat costs one of these a message.
class FakeChatItem {
public:
    /// How far beyond the window a row still gets a real row, so a short scroll finds it ready.
    static constexpr float kOffset = 400.0f;
    /// The horizontal shift of a message towards its sender's side.
    static constexpr float kSideShift = 50.0f;

    explicit FakeChatItem(FakeChatItemMgr& owner);

    bool IsDonationMsg = false;
    bool IsChatMsg = false;
    bool IsGroupMsg = false;
    ZarnGUI::Alignment Alignment = Alignment::Center;
    float Height = 0.0f;
    engine::Vector2 Position;
    float Offset = kOffset;
    std::int32_t Index = 0;
    /// A chat message (its body keys) or a donation request.
    std::shared_ptr<engine::ValueDict> TextMessage;
    std::shared_ptr<Zarn::Realtime::DisplayGroup> DisplayGroup;
    /// For a donation request: the player may donate to it.
    bool CanDonation = false;
    /// The real row attached while the placeholder lies near the window; at most one.
    engine::Ref<ZarnGUI::ChatTextMsgItem> ChatTextMsgItem;
    engine::Ref<ZarnGUI::GroupMsgItem> GroupMsgItem;
    engine::Ref<ZarnGUI::TeamDonationRequestItem> DonationRequestItem;

    float Top() const { return Position.y + Height / 2.0f; }
    float Bottom() const { return Position.y - Height / 2.0f; }
    float TopOffset() const { return Top() + Offset; }
    float BottomOffset() const { return Bottom() - Offset; }

    /// Within the window widened by `Offset` on both sides.
    bool NeedVisible() const;
    bool VisibleInViewPort() const;
    bool FullVisibleInViewPort() const;
    float VerticalNormalizedPos() const;
    float TopVerticalNormalizedPos() const;
    float BottomVerticalNormalizedPos() const;
    /// For a donation request the player may donate to: -1 below the window, 1 above, 0 in view;
    /// 0 for every other row.
    std::int32_t VisibleIndex() const;
    /// The attached chat row, else the donation row, else the group row; none while no row is
    /// attached.
    MsgItem* AttachedMsgItem() const;
    engine::RectTransform* AttachedTrans() const;

    void SetUp(engine::Vector2 position, float height, std::int32_t index,
               std::shared_ptr<engine::ValueDict> textMessage);
    void SetUp(engine::Vector2 position, float height, std::int32_t index,
               std::shared_ptr<Zarn::Realtime::DisplayGroup> displayGroup);

private:
    float NormalizedInContent(float y) const;

    FakeChatItemMgr* _fakeChatItemMgr;
};

} // namespace ZarnGUI
