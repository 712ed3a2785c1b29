#include "game/social/page/fake_chat_item_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/social/chat/chat_text_msg_item.h"
#include "game/social/chat/group_msg_item.h"
#include "game/ui/binding/view_item_collection_binding.h"

#include <algorithm>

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

template <typename T>
T* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<T>>& pool, const std::string& templateName) {
    T* row = nullptr;
    while (row == nullptr && !pool.empty()) {
        row = pool.back().Get();
        pool.pop_back();
    }
    if (row == nullptr) {
        engine::GameObject* prototype = Zarn::ViewItemCollectionBinding::TemplateLoader
                                            ? Zarn::ViewItemCollectionBinding::TemplateLoader(templateName)
                                            : nullptr;
        if (prototype == nullptr) {
            engine::Log::Error("FakeChatItemMgr: no row template " + templateName);
            return nullptr;
        }
        const std::size_t index = GetTransform().ChildCount();
        engine::GameObject& made = engine::Object::Instantiate(*prototype, &GetTransform());
        made.SetName(templateName + "_" + std::to_string(index));
        row = made.GetComponent<T>();
        if (row == nullptr)
            return nullptr;
    }
    row->GetTransform().SetLocalPosition(engine::Vector3{MsgItem::kParkedX, 0.0f, 0.0f});
    return row;
}

template ChatTextMsgItem* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<ChatTextMsgItem>>&, const std::string&);
template GroupMsgItem* FakeChatItemMgr::GetMsgItem(std::vector<engine::Ref<GroupMsgItem>>&, const std::string&);

void FakeChatItemMgr::Release(FakeChatItem& item) {
    if (ChatTextMsgItem* row = item.ChatRow.Get()) {
        row->SetVisible(false);
        MsgItems.emplace_back(row);
    }
    if (GroupMsgItem* row = item.GroupRow.Get()) {
        row->SetVisible(false);
        GroupMsgItems.emplace_back(row);
    }
    item.ChatRow = {};
    item.GroupRow = {};
}

void FakeChatItemMgr::UpdateMsg(FakeChatItem& item) {
    if (!item.NeedVisible()) {
        Release(item);
        return;
    }
    MsgItem* row = nullptr;
    if (item.IsGroupMsg && item.DisplayGroup) {
        if (!item.GroupRow)
            item.GroupRow = engine::Ref<GroupMsgItem>(GetMsgItem(GroupMsgItems, GroupMsgItemTemplate));
        if (GroupMsgItem* group = item.GroupRow.Get()) {
            group->SetUp(item.DisplayGroup);
            if (group->RectTransform)
                group->RectTransform->SetSizeDelta({group->RectTransform->GetSizeDelta().x, item.Height});
            row = group;
        }
    } else if (item.IsDonationMsg) {
        // PENDING(teams): a TeamDonationRequestItem row bound to the request, its CanDonation copied back
        Release(item);
    } else if (item.TextMessage) {
        if (!item.ChatRow)
            item.ChatRow = engine::Ref<ChatTextMsgItem>(GetMsgItem(MsgItems, MsgItemTemplate));
        if (ChatTextMsgItem* chat = item.ChatRow.Get()) {
            chat->SetUp(item.TextMessage, item.Height);
            row = chat;
        }
    }
    if (row == nullptr)
        return;
    // A row keeps clear of the list's sides, whichever way it is shifted.
    engine::RectTransform* content = ContentRect();
    if (row->RectTransform && content != nullptr && content->GetRect().width > 0.0f) {
        const float room = content->GetRect().width - 2.0f * (FakeChatItem::kSideShift + kRowMargin);
        row->RectTransform->SetSizeDelta({std::min(kRowWidth, room), row->RectTransform->GetSizeDelta().y});
    }
    row->GetTransform().SetLocalPosition(engine::Vector3{item.Position.x, item.Position.y, 0.0f});
}

void FakeChatItemMgr::UpdateMsgs() {
    for (std::int32_t i = 0; i < Length; ++i)
        UpdateMsg(*FakeChatItems[static_cast<std::size_t>(i)]);
}

void FakeChatItemMgr::ResetItems() {
    for (std::int32_t i = 0; i < Length; ++i)
        if (ChatTextMsgItem* row = FakeChatItems[static_cast<std::size_t>(i)]->ChatRow.Get())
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
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < FakeChatItems.size(); ++i)
        Release(*FakeChatItems[i]);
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
