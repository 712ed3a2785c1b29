#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>

namespace ZarnGUI {

class FakeChatItemMgr;

/// The base of every row of a chat list. Rows are pooled: the list binds a row to one message
/// after another, and `MsgId` keeps a row from binding the message it already shows. A hidden
/// row is also moved out of sight, so that a pooled row never catches a tap.
class MsgItem : public ViewComponentContext {
public:
    /// Seconds between two refreshes of a row's time text.
    static constexpr float MsgUpdateIntertval = 0.5f;
    /// Where an idle row waits, well outside any list.
    static constexpr float kParkedX = -5000.0f;

    engine::Ref<ZarnGUI::FakeChatItemMgr> FakeChatItemMgr;
    engine::Ref<engine::RectTransform> RectTransform;
    std::int64_t MsgId = 0;

    bool IsMe() const { return _isMe.Value; }
    void SetIsMe(bool value) { _isMe.SetValue(value); }
    Zarn::BoolProperty& IsMeProperty() { return _isMe; }
    void SetVisible(bool visible);
    /// Finds the row's rectangle and its list once.
    void Init();

protected:
    void OnObjectCreated() override;

private:
    Zarn::BoolProperty _isMe;
};

/// The text rows' common model: who wrote, what, and how the name is styled.
class TextMsgItem : public MsgItem {
public:
    std::string Msg() const { return _msg.Value; }
    std::string Alias() const { return _alias.Value; }
    bool IsVip() const { return _isVip.Value; }
    std::int32_t AliasType() const { return _aliasType.Value; }
    Zarn::Property<std::string>& MsgProperty() { return _msg; }
    Zarn::Property<std::string>& AliasProperty() { return _alias; }
    Zarn::Property<std::string>& TeamTitleProperty() { return _teamTitle; }
    Zarn::BoolProperty& ShowTeamTitleProperty() { return _showTeamTitle; }
    Zarn::BoolProperty& IsVipProperty() { return _isVip; }
    Zarn::IntProperty& AliasTypeProperty() { return _aliasType; }
    /// A translation of the message; emptied whenever the row binds another message.
    std::string TranslateMsg;

protected:
    Zarn::Property<std::string> _msg;
    Zarn::Property<std::string> _alias;
    Zarn::Property<std::string> _teamTitle;
    Zarn::BoolProperty _showTeamTitle;
    Zarn::BoolProperty _isVip;
    Zarn::IntProperty _aliasType;
};

} // namespace ZarnGUI
