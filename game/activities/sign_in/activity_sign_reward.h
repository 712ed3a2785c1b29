#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The sign-in tabs of the activity centre: the activity's dates, what it gives, and the button
/// to its day list, which closes the centre.
class SignInTabPage : public AbstractPage {
public:
    void OnTapGo();
    void Refresh();

protected:
    void OnCreate() override {}
    void OnBringIn() override { Refresh(); }

    virtual std::string TimeText() const = 0;
    virtual std::string DesTag() const = 0;
    virtual const char* DayListPage() const = 0;

    // Shared by both members' templates, so not private.
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
};

/// The weekly sign-in's tab.
class Activity_SignReward : public SignInTabPage {
protected:
    std::string TimeText() const override;
    std::string DesTag() const override { return "SignReward"; }
    const char* DayListPage() const override { return "PopPage_SignIn"; }
};

/// The newcomer's days' tab.
class Activity_RegisterReward : public SignInTabPage {
protected:
    std::string TimeText() const override;
    std::string DesTag() const override;
    const char* DayListPage() const override { return "PopPage_NewerSign"; }
};

} // namespace ZarnGUI
