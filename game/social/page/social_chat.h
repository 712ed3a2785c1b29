#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/widgets/layout/scroll_rect_ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace ZarnGUI {

class SocialPage;

/// What every chat tab shares: the input with its length and line limits and its word filter,
/// the send cooldowns, the pooled message list that each chat fills with its own messages, the
/// measured heights of message texts, following the newest message and the button that jumps to
/// it. A player who has scrolled up to read is left where he is when a message comes in.
class Social_Chat : public AbstractPage {
public:
    /// Height added to every measured text: the row's name line and margins.
    static constexpr float kOffsetY = 120.0f;
    /// The type size message texts are measured at.
    static constexpr int kMsgFontSize = 34;
    /// Seconds the list takes to scroll to the newest message.
    static constexpr float kScrollSeconds = 0.5f;

    engine::Ref<engine::InputField> InputField;
    engine::Ref<engine::Text> InvisibleText;
    engine::Ref<Zarn::ScrollRectRef> ScrollRect;
    engine::Ref<ZarnGUI::FakeChatItemMgr> FakeChatItemMgr;
    engine::Ref<engine::Text> MsgTextComponent;
    float OffsetY = kOffsetY;

    /// Measured row heights for the run of the game, shared by every chat tab, keyed by the chat's
    /// prefix and the message text.
    static std::unordered_map<std::string, float>& CachedMsgHeight();

    /// Rebuilds the list; subclasses call it whenever their messages change.
    void UpdateMsg();
    void OneClickDirect();
    /// The send button: sends what the input holds, as ending the edit does.
    void OnTapSend();
    /// The text as it is sent: at most the line limit of lines, filtered and cut to the length.
    static std::string PrepareText(const std::string& text);
    /// The input's text while typing: filtered and cut to the length.
    static std::string FilterTyped(const std::string& text);

    bool OneClickDirectVisible() const { return _privateOneClickDirectVisibleProperty.Value; }
    /// Send is lit: the player may speak here and the input holds something to send.
    bool CanSend() const { return _privateCanSendProperty.Value; }

protected:
    void OnObjectCreated() override;
    void OnCreate() override;
    void OnBringIn() override;
    void OnObjectDestroyed() override;
    void OnFrame() override;

    virtual void SendMsg(const std::string& text) = 0;
    /// The list was pulled down beyond its top.
    virtual void OnScrollRefresh() = 0;
    /// Adds this chat's messages as rows from `index` on, leaving `index` past the last row added.
    virtual void UpdateRealyMsg(std::int32_t& index) = 0;

    /// Whether the player may speak in this chat now; a chat that may not keeps Send unlit.
    virtual bool MaySpeak() const { return true; }
    /// Lights or dims Send after the input or the player's rights changed.
    void RefreshCanSend();

    /// The cached height of a message text, measured once under its key.
    float MeasuredHeight(const std::string& key, const std::string& text);

    engine::Ref<SocialPage> _socialPage;
    Zarn::BoolProperty _privateOneClickDirectVisibleProperty;
    Zarn::BoolProperty _privateCanSendProperty;
    double _lastSendTime = 0.0;
    double _lastFriendSendTime = 0.0;

private:
    void OnEndEdit(const std::string& text);
    void OnValueChanged(const std::string& text);
    void ScrollToNewest();

    bool _isFirstShown = true;
};

} // namespace ZarnGUI
