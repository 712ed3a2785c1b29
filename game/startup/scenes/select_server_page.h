#pragma once

#include "game/data/config/platform_config.h"
#include "game/startup/company_infos.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <functional>
#include <optional>
#include <string>

namespace ZarnGUI {

/// The server page after the account sign-in: the region the build plays on and whether it is
/// open, links to the agreement, and the buttons to enter the game, switch account or look at the
/// regions. Entering fixes the build's region, remembers it and runs the login scene's next step.
/// The publisher's notice and web links come from the "CompanyInfos" settings.
class SelectServerPage : public AbstractPage {
public:
    std::function<void()> StartAction;

    static Zarn::ServerRegion GetSelectRegion();
    void UpdatePage();
    void ShowTip();
    void OnTapEnterGame();
    void OnTapChangeServer();
    void OnTapChangeAccount();
    void OnTapCADPA();
    /// The links to the agreement and the policy on the web, in the game's language.
    void ClickAgreement();
    void ClickPolicy();

    std::string FluencyIcon() const { return _privateFluencyIconProperty.Value; }
    std::string ServerName() const { return _privateServerNameProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    bool CADPAVisible() const { return _privateCADPAVisibleProperty.Value; }
    bool Open() const { return _privateOpenProperty.Value; }
    std::string StateText() const { return _privateStateTextProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnRefresh() override;

private:
    Zarn::Property<std::string> _privateFluencyIconProperty;
    Zarn::Property<std::string> _privateServerNameProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateCADPAVisibleProperty;
    Zarn::BoolProperty _privateOpenProperty;
    Zarn::Property<std::string> _privateStateTextProperty;
    std::optional<Zarn::CompanyInfos> _companyInfos;
};

} // namespace ZarnGUI
