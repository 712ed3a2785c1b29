/*
 * Stacks a chat list's placeholders downwards and lends pooled rows to those near the window. Each
 * AddFakeItem extends the running height and passes its placeholder to UpdateMsg, which attaches,
 * fills or releases the row. UpdateCorners caches the corners that the visibility tests read, so
 * it has to run before UpdateMsgs once the content has moved. OnLateFrame does both after a
 * scroll, refits the rows when the list's width changes, and puts attached rows at their
 * placeholders' positions.
 */
#include "game/social/page/fake_chat_item_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/loader.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

/// Rows hang from the content's top edge, as the placeholders are laid out.
constexpr engine::Vector2 kTopCentre{0.5f, 1.0f};
constexpr float kParkedX = -5000.0f;

} // namespace

// Takes idle rows from the back of the pool, dropping references whose row is gone, until a live
// one turns up; only without one is the template instantiated. The result is null when that gives
// no object or the object has no Row component.
template <typename Row>
Row* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<Row>>& pool, const std::string& templateName) {
    Row* row = nullptr;
    while (row == nullptr && !pool.empty()) {
        row = pool.back().Get();
        pool.pop_back();
    }
    if (row == nullptr) {
        engine::GameObject* made = Zarn::Loader::InstantiateUITemplate(templateName, &GetGameObject().GetTransform());
        row = made != nullptr ? made->GetComponent<Row>() : nullptr;
        if (row == nullptr)
            return nullptr;
        // Rows are named as list items are, by their template and the order they were made in.
        made->SetName(templateName + "_" + std::to_string(_rowsMade++));
        if (auto* rect = made->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin(kTopCentre);
            rect->SetAnchorMax(kTopCentre);
        }
    }
    // A recycled row still has its former place, so it is parked like a new one until MoveRow
    // runs.
    row->GetGameObject().GetTransform().SetLocalPosition(engine::Vector3{kParkedX, 0.0f, 0.0f});
    return row;
}

// The template's body is in this .cpp, so other sources can link only the row types instantiated
// here; a new kind of row needs its own line.
template ChatTextMsgItem* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<ChatTextMsgItem>>&, const std::string&);
template GroupMsgItem* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<GroupMsgItem>>&, const std::string&);
template TeamDonationRequestItem* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<TeamDonationRequestItem>>&,
                                                              const std::string&);

void FakeChatItemMgr::OnEnabled() {
    for (const auto& row : MsgItems)
        if (row)
            row->SetVisible(false);
}

void FakeChatItemMgr::MoveRow(const FakeChatItem& item) {
    if (engine::RectTransform* rect = item.AttachedTrans())
        rect->SetAnchoredPosition(item.Position);
}

// A live row goes back to the pool; a reference whose row is gone is merely cleared. The Reset
// keeps a row from being idle and attached at once, when GetMsgItem could give it to a second
// placeholder.
void FakeChatItemMgr::ReleaseChatRow(FakeChatItem& item) {
    if (ChatTextMsgItem* row = item.ChatTextMsgItem.Get()) {
        MsgItems.push_back(item.ChatTextMsgItem);
        row->SetVisible(false);
    }
    item.ChatTextMsgItem.Reset();
}

void FakeChatItemMgr::ReleaseGroupRow(FakeChatItem& item) {
    if (GroupMsgItem* row = item.GroupMsgItem.Get()) {
        GroupMsgItems.push_back(item.GroupMsgItem);
        row->SetVisible(false);
    }
    item.GroupMsgItem.Reset();
}

void FakeChatItemMgr::ReleaseDonationRow(FakeChatItem& item) {
    if (TeamDonationRequestItem* row = item.DonationRequestItem.Get()) {
        DonationRequestItems.push_back(item.DonationRequestItem);
        row->SetVisible(false);
    }
    item.DonationRequestItem.Reset();
}

void FakeChatItemMgr::FitWidth(engine::RectTransform* row, bool shifted) {
    engine::RectTransform* content = ContentRect();
    if (row == nullptr || content == nullptr || content->GetRect().width <= 0.0f)
        return;
    // A row keeps clear of a narrow list's sides, whichever way it is shifted.
    const float shift = shifted ? FakeChatItem::kSideShift : 0.0f;
    // In a list 1000 wide a shifted row gets 1000 - 2 * (50 + 24) = 852 and a group row 952; from
    // 1248 on a shifted row stays at 1100.
    const float room = content->GetRect().width - 2.0f * (shift + kRowMargin);
    row->SetSizeDelta({std::min(kRowWidth, room), row->GetSizeDelta().y});
}

void FakeChatItemMgr::OnFirstFrame() {
    UpdateCorners();
}

void FakeChatItemMgr::FitRows() {
    for (std::int32_t i = 0; i < Length; ++i) {
        FakeChatItem& item = *FakeChatItems[static_cast<std::size_t>(i)];
        if (TeamDonationRequestItem* row = item.DonationRequestItem.Get())
            FitWidth(row->RectTransform.Get());
        if (ChatTextMsgItem* row = item.ChatTextMsgItem.Get())
            FitWidth(row->RectTransform.Get());
        if (GroupMsgItem* row = item.GroupMsgItem.Get())
            FitWidth(row->RectTransform.Get(), false);
    }
}

// Placeholders and their attached rows are kept. Only the count and the running height start over,
// so the next row to add is row 0.
void FakeChatItemMgr::Init() {
    Length = 0;
    _filledHeight = static_cast<float>(RectOffset.top);
}

engine::RectTransform* FakeChatItemMgr::ContentRect() {
    if (!_rect)
        _rect = GetGameObject().GetComponent<engine::RectTransform>();
    return _rect.Get();
}

FakeChatItem& FakeChatItemMgr::GetFakeItem(std::int32_t i) {
    // An index one past the end grows the list; a larger or negative one makes at() throw
    // std::out_of_range.
    if (i == static_cast<std::int32_t>(FakeChatItems.size()))
        FakeChatItems.push_back(std::make_shared<FakeChatItem>(*this));
    return *FakeChatItems.at(static_cast<std::size_t>(i));
}

float FakeChatItemMgr::NextRowTop(std::int32_t i) const {
    // Rows come in order, so the running sum is the top of the next one; a row set up out of
    // order sums the rows before it.
    if (i == Length)
        return _filledHeight;
    float top = static_cast<float>(RectOffset.top);
    for (std::int32_t row = 0; row < Length; ++row)
        top += FakeChatItems[static_cast<std::size_t>(row)]->Height + Space;
    return top;
}

// With margins of 10 and Space 15, a first row of height 100 has its top at 10 and leaves
// _filledHeight at 125. A second row of height 60 is then centred at -155 and makes the content
// 125 + 10 + 60 = 195 high, with no gap after the last row.
void FakeChatItemMgr::PlaceRow(FakeChatItem& item, float top) {
    Length = item.Index + 1;
    _filledHeight = top + item.Height + Space;
    _contentHeight = top + static_cast<float>(RectOffset.bottom) + item.Height;
    _contentHeightDirty = true;
    // This may attach a row that is still parked, so the move comes after it.
    UpdateMsg(item);
    MoveRow(item);
}

void FakeChatItemMgr::AddFakeItem(std::int32_t i, float height, std::shared_ptr<engine::ValueDict> textMessage) {
    FakeChatItem& item = GetFakeItem(i);
    const float top = NextRowTop(i);
    item.SetUp(engine::Vector2{0.0f, -(height / 2.0f + top)}, height, i, std::move(textMessage));
    PlaceRow(item, top);
}

void FakeChatItemMgr::AddFakeItem(std::int32_t i, float height,
                                  std::shared_ptr<Zarn::Realtime::DisplayGroup> displayGroup) {
    FakeChatItem& item = GetFakeItem(i);
    const float top = NextRowTop(i);
    item.SetUp(engine::Vector2{0.0f, -(height / 2.0f + top)}, height, i, std::move(displayGroup));
    PlaceRow(item, top);
}

// Brings the attached row in line with the placeholder's kind and its distance from the window. If
// no row can be made, the placeholder stays laid out but empty, and the next call tries again.
void FakeChatItemMgr::UpdateMsg(FakeChatItem& item) {
    if (!item.NeedVisible()) {
        // A group row stays until the list is trimmed.
        ReleaseChatRow(item);
        ReleaseDonationRow(item);
        return;
    }
    if (item.IsDonationMsg) {
        ReleaseChatRow(item);
        if (!item.DonationRequestItem)
            item.DonationRequestItem =
                engine::Ref<TeamDonationRequestItem>(GetMsgItem(DonationRequestItems, DonationRequestItemTemplate));
        if (TeamDonationRequestItem* row = item.DonationRequestItem.Get()) {
            row->SetUp(item.TextMessage);
            row->Refresh();
            // The row's own check is the one the jump counters count by.
            item.CanDonation = row->CanDonation();
            FitWidth(row->RectTransform.Get());
        }
        return;
    }
    ReleaseDonationRow(item);
    if (item.IsGroupMsg) {
        if (!item.GroupMsgItem)
            item.GroupMsgItem = engine::Ref<GroupMsgItem>(GetMsgItem(GroupMsgItems, GroupMsgItemTemplate));
        if (GroupMsgItem* row = item.GroupMsgItem.Get()) {
            row->SetUp(item.DisplayGroup);
            FitWidth(row->RectTransform.Get(), false);
        }
        return;
    }
    if (!item.ChatTextMsgItem)
        item.ChatTextMsgItem = engine::Ref<ChatTextMsgItem>(GetMsgItem(MsgItems, MsgItemTemplate));
    // The row skips a message it already shows.
    ChatTextMsgItem* row = item.ChatTextMsgItem.Get();
    if (row == nullptr)
        return;
    row->SetUp(item.TextMessage, item.Height);
    FitWidth(row->RectTransform.Get());
}

void FakeChatItemMgr::UpdateMsgs() {
    for (std::int32_t i = 0; i < Length; ++i)
        UpdateMsg(*FakeChatItems[static_cast<std::size_t>(i)]);
}

void FakeChatItemMgr::ResetItems() {
    // Only attached chat rows have an id to clear. This goes before UpdateMsgs, which hands those
    // near the window their message again.
    for (std::int32_t i = 0; i < Length; ++i)
        if (ChatTextMsgItem* row = FakeChatItems[static_cast<std::size_t>(i)]->ChatTextMsgItem.Get())
            row->MsgId = 0;
    UpdateMsgs();
}

void FakeChatItemMgr::ApplyContentHeight() {
    if (!_contentHeightDirty)
        return;
    _contentHeightDirty = false;
    if (engine::RectTransform* content = ContentRect())
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _contentHeight);
}

void FakeChatItemMgr::RemoveRedundantItem(std::int32_t index) {
    // Length stays as the last PlaceRow set it. The placeholders from index on are kept for reuse
    // and give up only their rows.
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < FakeChatItems.size(); ++i) {
        ReleaseChatRow(*FakeChatItems[i]);
        ReleaseDonationRow(*FakeChatItems[i]);
        ReleaseGroupRow(*FakeChatItems[i]);
    }
    ApplyContentHeight();
}

bool FakeChatItemMgr::LastItemVisibleInView() const {
    // An empty list counts as showing its end.
    if (Length == 0)
        return true;
    return FakeChatItems[static_cast<std::size_t>(Length - 1)]->VisibleInViewPort();
}

void FakeChatItemMgr::UpdateCorners() {
    // A pending height goes in first, since the content's corners depend on it.
    ApplyContentHeight();
    engine::RectTransform* content = ContentRect();
    if (ViewPortRectTrans) {
        _viewWorldCorners = ViewPortRectTrans->GetWorldCorners();
        // In the content's own space a scroll changes the window's corners and not the rows'
        // positions, so the two can be compared directly.
        if (content != nullptr)
            for (std::size_t i = 0; i < 4; ++i)
                _viewCornersInContent[i] = content->GetTransform().InverseTransformPoint(_viewWorldCorners[i]);
    }
    if (content != nullptr) {
        _contnetWorldCorners = content->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i)
            _cornersInContent[i] = content->GetTransform().InverseTransformPoint(_contnetWorldCorners[i]);
    }
}

void FakeChatItemMgr::OnLateFrame() {
    ApplyContentHeight();
    engine::RectTransform* content = ContentRect();
    if (content == nullptr)
        return;
    // Scrolling moves the content; the next frame reassigns the rows.
    const engine::Vector3 position = content->GetTransform().GetLocalPosition();
    if (position != _lastContentPosition) {
        _lastContentPosition = position;
        UpdateCorners();
        UpdateMsgs();
    }
    // A resized screen narrows or widens the list: the rows follow its width.
    if (content->GetRect().width != _fittedWidth) {
        _fittedWidth = content->GetRect().width;
        FitRows();
    }
    // Rows that UpdateMsgs has just attached are still parked; this brings them to their places in
    // the same frame.
    for (std::int32_t i = 0; i < Length; ++i)
        MoveRow(*FakeChatItems[static_cast<std::size_t>(i)]);
}

} // namespace ZarnGUI
