#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_bubble.h"

#include <functional>
#include <string>

namespace ZarnGUI {

/// The bubble most features use: a title and a message, the message optionally polled once a
/// second from the caller (a countdown), and an optional time after which it closes itself.
class GeneralBubble : public AbstractBubble {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }
    void RefreshPerSec();

protected:
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    float _duration = 3.0f;
    std::function<std::string()> _getMsgFunc;
    /// Real seconds to the next poll and to the timed close; below 0 when none is due.
    double _nextPoll = -1.0;
    double _closeAt = -1.0;
};

/// Says that the servers are being serviced.
class MaintainBubble : public AbstractBubble {
public:
    std::string Msg() const { return _privateMsgProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateMsgProperty;
};

/// A title and a message, for bubbles that keep the base's placement and add nothing.
class PrototypeBubble : public AbstractBubble {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
};

} // namespace ZarnGUI
