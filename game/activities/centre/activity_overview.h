#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The festival overview tab: the running festival's banner and emblem, its heading, three lines
/// of what it brings, and its dates. A festival that ended meanwhile leaves the page as it was.
class Activity_Overview : public AbstractPage {
public:
    const std::string& SubTitle1() const { return _privateSubTitle1Property.Value; }
    const std::string& Time() const { return _privateTimeProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateSubTitle1Property;
    Zarn::Property<std::string> _privateSubTitle2Property;
    Zarn::Property<std::string> _privateSubTitle3Property;
    Zarn::Property<std::string> _privateSubTitle4Property;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateSubIconProperty;
    Zarn::Property<std::string> _privateTimeProperty;
};

} // namespace ZarnGUI
