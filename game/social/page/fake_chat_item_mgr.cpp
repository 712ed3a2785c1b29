#include "game/social/page/fake_chat_item_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace ZarnGUI {

void FakeChatItemMgr::OnFirstFrame() {
    UpdateCorners();
}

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

void FakeChatItemMgr::PlaceRow(FakeChatItem& item, float top) {
    Length = item.Index + 1;
    _filledHeight = top + item.Height + Space;
    _contentHeight = top + static_cast<float>(RectOffset.bottom) + item.Height;
    _contentHeightDirty = true;
    UpdateMsg(item);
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

void FakeChatItemMgr::UpdateMsg(FakeChatItem& item) {
    // PENDING(im): attach a pooled ChatTextMsgItem or GroupMsgItem row while item.NeedVisible(), release it otherwise
    (void)item;
}

void FakeChatItemMgr::UpdateMsgs() {
    for (std::int32_t i = 0; i < Length; ++i)
        UpdateMsg(*FakeChatItems[static_cast<std::size_t>(i)]);
}

void FakeChatItemMgr::ResetItems() {
    // PENDING(im): MsgId of every attached ChatTextMsgItem set to 0, so that it binds its message again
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
    // PENDING(im): release the chat and group rows of the placeholders from index on
    (void)index;
    ApplyContentHeight();
}

bool FakeChatItemMgr::LastItemVisibleInView() const {
    if (Length == 0)
        return true;
    return FakeChatItems[static_cast<std::size_t>(Length - 1)]->VisibleInViewPort();
}

void FakeChatItemMgr::UpdateCorners() {
    ApplyContentHeight();
    engine::RectTransform* content = ContentRect();
    if (ViewPortRectTrans) {
        _viewWorldCorners = ViewPortRectTrans->GetWorldCorners();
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
}

} // namespace ZarnGUI
