#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <array>
#include <string>

namespace ZarnGUI {

/// How a battle activity mode is played, in three headed sections. It is opened with "gameMode",
/// the mode's name (a `GameMode` member for the officer and limited-time activities, an `ActMode`
/// member for the paid team activity); its texts are the mode's "gameModeTitle_", "gameModeSubHead"
/// and "gameModeSubInfo" keys. Opened without a mode, it keeps what it showed.
class PopPage_BattleActInfo : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string ModeSubHead1() const { return _privateModeSubHead1Property.Value; }
    std::string ModeSubHead2() const { return _privateModeSubHead2Property.Value; }
    std::string ModeSubHead3() const { return _privateModeSubHead3Property.Value; }
    Zarn::Collection<RuleTips>& ModeSubInfo1Des() { return _privateModeSubInfo1Des; }
    Zarn::Collection<RuleTips>& ModeSubInfo2Des() { return _privateModeSubInfo2Des; }
    Zarn::Collection<RuleTips>& ModeSubInfo3Des() { return _privateModeSubInfo3Des; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateModeSubHead1Property;
    Zarn::Property<std::string> _privateModeSubHead2Property;
    Zarn::Property<std::string> _privateModeSubHead3Property;
    Zarn::Collection<RuleTips> _privateModeSubInfo1Des;
    Zarn::Collection<RuleTips> _privateModeSubInfo2Des;
    Zarn::Collection<RuleTips> _privateModeSubInfo3Des;
};

} // namespace ZarnGUI
