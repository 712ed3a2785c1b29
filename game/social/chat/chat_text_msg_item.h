#pragma once

#include "game/social/chat/msg_item.h"

#include "engine/base/ordered_dict.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// A text message in a chat list: the sender's name (or "You"), the text exactly as written, and
/// how long ago it was sent. A tap on another player's message inside the window opens the player
/// bubble beside it. The body is another player's: every field is read with its default when it
/// holds the wrong kind, and the text is shown as text, tags and all.
class ChatTextMsgItem : public TextMsgItem {
public:
    /// The anchor of the bubble from the row's top-left corner.
    static constexpr engine::Vector2 bubblePosToLeftTop{215.0f, -37.0f};
    static constexpr engine::Vector2 _oldPivot{0.0f, 0.5f};

    std::int32_t PlayerId = 0;
    std::int32_t TeamId = 0;

    virtual void Click();
    virtual void SetUp(const std::shared_ptr<engine::ValueDict>& message, float height);
    virtual void SetTip(const std::string& tip);

    std::string Tip() const { return _privateTipProperty.Value; }
    /// The tip line, as rows derived from this one bind it.
    Zarn::Property<std::string>& TipProperty() { return _privateTipProperty; }
    bool ShowBtnTranslate() const { return _privateShowBtnTranslateProperty.Value; }
    std::int64_t SentTime() const { return _sentTime; }
    /// The age text of a message sent `ageSeconds` ago.
    static std::string AgeText(std::int64_t ageSeconds);

protected:
    void OnFrame() override;
    /// True for the world list; the team row sends false with its bubble.
    virtual bool IsGlobal() const { return true; }

private:
    double _lastUpdateTime = -1.0;
    std::int64_t _sentTime = 0;
    engine::Vector2 _sizeDelta;
    Zarn::Vector3Property _privateBubblePositionProperty;
    Zarn::Vector2Property _privateItemSizeProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateShowBtnTranslateProperty;
};

} // namespace ZarnGUI
