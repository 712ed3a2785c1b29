#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_bubble.h"

#include <string>

namespace ZarnGUI {

/// The explanation of an activity's reward beside the tapped tile: what it is, a tip, and how
/// many the player holds; the content comes as one text whose lines are those three.
class OARewardBubble : public AbstractBubble {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    const std::string& Own() const { return _privateOwnProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateOwnProperty;
};

} // namespace ZarnGUI
