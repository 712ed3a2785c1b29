#pragma once

#include "engine/base/ordered_dict.h"
#include "game/social/page/social_chat.h"

#include <cstdint>
#include <unordered_map>

namespace ZarnGUI {

/// The world chat tab: the messages of the world chat room, oldest first, and the input that
/// sends to it. A player below the world-chat level reads but cannot speak; a banned player is
/// refused before anything reaches the server. What the player sends comes back through the
/// room like everyone else's, so the list has one source.
class Social_Global : public Social_Chat {
public:
    /// The key prefix of world-chat heights in the shared height cache.
    static constexpr const char* kHeightPrefix = "Global:";

    void CheckBtnState();
    void UpdateWorldMsg(bool newMessage);

    bool WorldChatUnlock() const { return _privateWorldChatUnlockProperty.Value; }
    bool HasMessage() const { return _privateHasMessageProperty.Value; }
    /// The empty room's text: an invitation to speak, or the level at which the player may.
    std::string EmptyText() const { return _privateEmptyTextProperty.Value; }
    /// The input's placeholder, which below the world-chat level says when it opens.
    std::string InputHint() const { return _privateInputHintProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;
    void SendMsg(const std::string& text) override;
    /// World chat loads no older messages.
    void OnScrollRefresh() override {}
    void UpdateRealyMsg(std::int32_t& index) override;
    bool MaySpeak() const override;

private:
    float RowHeight(const engine::ValueDict& message);

    Zarn::BoolProperty _privateWorldChatUnlockProperty;
    Zarn::BoolProperty _privateHasMessageProperty;
    Zarn::Property<std::string> _privateEmptyTextProperty;
    Zarn::Property<std::string> _privateInputHintProperty;
    std::unordered_map<std::int64_t, float> _heightByMsgId;
};

} // namespace ZarnGUI
