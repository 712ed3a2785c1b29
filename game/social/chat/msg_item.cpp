/*
 * Looks up a chat row's components and switches the row on and off for pooling.
 */
#include "game/social/chat/msg_item.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/social/page/fake_chat_item_mgr.h"

namespace ZarnGUI {

void MsgItem::OnObjectCreated() {
    ViewComponentContext::OnObjectCreated();
    Init();
}

// Also called on rebinding, so references already found are kept.
void MsgItem::Init() {
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetGameObject().GetComponent<engine::RectTransform>());
    if (!FakeChatItemMgr)
        FakeChatItemMgr =
            engine::Ref<ZarnGUI::FakeChatItemMgr>(GetGameObject().GetComponentInParent<ZarnGUI::FakeChatItemMgr>());
}

void MsgItem::SetVisible(bool visible) {
    engine::GameObject& object = GetGameObject();
    if (object.IsActiveSelf() == visible)
        return;
    // Showing a row does not undo this move, so it needs a new position from whoever shows it.
    if (!visible)
        object.GetTransform().SetLocalPosition(engine::Vector3{kParkedX, 0.0f, 0.0f});
    object.SetActive(visible);
}

} // namespace ZarnGUI
