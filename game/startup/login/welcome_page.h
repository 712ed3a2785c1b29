#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The banner that greets the player by the name the sign-in left behind, for a few seconds.
class WelcomePage : public AbstractPage {
public:
    static constexpr float sustain = 3.5f;

    /// Shows the banner when a sign-in left a nickname ("SDKNickName"), which it takes.
    static void Show();

    std::string WelcomeTip() const { return _privateWelcomeTipProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFinishBringIn() override;

private:
    Zarn::Property<std::string> _privateWelcomeTipProperty;
};

} // namespace ZarnGUI
