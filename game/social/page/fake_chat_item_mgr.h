#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/social/page/fake_chat_item.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The pooled message list of a chat tab, on the list's scrolled content. It keeps a light
/// placeholder per message, laid out from the content's top down with a fixed gap, and gives
/// real rows only to the placeholders in or near the window; rows that leave it go back to their
/// pool. A tab rebuilds the list on every change (`Init`, `AddFakeItem` from row 0 on,
/// `RemoveRedundantItem`): placeholders are reused by position and rows that stay near the window
/// stay attached, so a rebuild of a long world chat neither recreates rows nor re-measures texts,
/// and each row's place comes from a running sum rather than a walk over the rows before it.
class FakeChatItemMgr : public engine::Component {
public:
    /// The gap between rows.
    float Space = 15.0f;
    /// The widest a chat row gets, and the room it leaves at the list's sides.
    static constexpr float kRowWidth = 1100.0f;
    static constexpr float kRowMargin = 24.0f;
    /// Its top and bottom are the content's top and bottom margins.
    engine::RectOffset RectOffset;
    engine::Ref<engine::RectTransform> ViewPortRectTrans;
    /// New rows are made from these templates when their pool is empty.
    std::string MsgItemTemplate = "ChatTextMsgItem";
    std::string GroupMsgItemTemplate = "GroupMsgItem";
    std::string DonationRequestItemTemplate = "TeamDonationRequestItem";
    /// The idle rows of each kind.
    std::vector<engine::Ref<ChatTextMsgItem>> MsgItems;
    std::vector<engine::Ref<GroupMsgItem>> GroupMsgItems;
    std::vector<engine::Ref<TeamDonationRequestItem>> DonationRequestItems;

    std::vector<std::shared_ptr<FakeChatItem>> FakeChatItems;
    std::int32_t Length = 0;

    void Init();
    void AddFakeItem(std::int32_t i, float height, std::shared_ptr<engine::ValueDict> textMessage);
    void AddFakeItem(std::int32_t i, float height, std::shared_ptr<Zarn::Realtime::DisplayGroup> displayGroup);
    FakeChatItem& GetFakeItem(std::int32_t i);
    void RemoveRedundantItem(std::int32_t index);
    void UpdateMsg(FakeChatItem& item);
    void UpdateMsgs();
    void ResetItems();
    void UpdateCorners();
    /// Fits every row set up to the list's width.
    void FitRows();

    float BottomPointInView() const { return _viewCornersInContent[0].y; }
    float TopPointInView() const { return _viewCornersInContent[1].y; }
    float BottomPointInContent() const { return _cornersInContent[0].y; }
    float TopPointInContent() const { return _cornersInContent[1].y; }
    float OffsetInContent() const { return TopPointInContent() - BottomPointInContent(); }
    float BottomWorldPointInView() const { return _viewWorldCorners[0].y; }
    float TopWorldPointInView() const { return _viewWorldCorners[1].y; }
    bool LastItemVisibleInView() const;
    std::int32_t MsgItemCount() const { return static_cast<std::int32_t>(MsgItems.size()); }
    /// A row from the pool, or a new one from the template under the content; parked out of sight
    /// until it is placed.
    template <typename Row>
    Row* GetMsgItem(std::vector<engine::Ref<Row>>& pool, const std::string& templateName);
    engine::RectTransform* ContentRect();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    /// Where the next appended row's top edge lies below the content's top.
    float NextRowTop(std::int32_t i) const;
    void PlaceRow(FakeChatItem& item, float top);
    /// The content's height follows its rows once a rebuild is through, not at every row.
    void ApplyContentHeight();
    void ReleaseChatRow(FakeChatItem& item);
    void ReleaseGroupRow(FakeChatItem& item);
    void ReleaseDonationRow(FakeChatItem& item);
    /// A row keeps clear of a narrow list's sides; a chat row also of the shift that sets it to
    /// its sender's side, a centred group row only of the margins.
    void FitWidth(engine::RectTransform* row, bool shifted = true);
    static void MoveRow(const FakeChatItem& item);

    engine::Ref<engine::RectTransform> _rect;
    std::array<engine::Vector3, 4> _viewWorldCorners{};
    std::array<engine::Vector3, 4> _viewCornersInContent{};
    std::array<engine::Vector3, 4> _contnetWorldCorners{};
    std::array<engine::Vector3, 4> _cornersInContent{};
    /// The running sum of `Height` + `Space` over rows 0 to `Length` - 1, plus the top margin.
    float _filledHeight = 0.0f;
    float _fittedWidth = -1.0f;
    engine::Vector3 _lastContentPosition;
    float _contentHeight = 0.0f;
    bool _contentHeightDirty = false;
    std::int32_t _rowsMade = 0;
};

} // namespace ZarnGUI
