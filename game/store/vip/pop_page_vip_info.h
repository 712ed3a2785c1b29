#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// How long the player's VIP still runs, counted down each second; once it has run out the page
/// hides itself.
class PopPage_VipInfo : public AbstractPage {
public:
    void RefreshPerSecond();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
};

} // namespace ZarnGUI
