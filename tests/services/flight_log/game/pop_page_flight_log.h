#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The flight log: its stamps out of the table's, and Stamp, which asks the server for one more.
/// The count follows every reply that changes the player's profile.
class PopPage_FlightLog : public AbstractPage {
public:
    void OnTapStamp();
    void OnTapClose() override;

    /// Bound as "Stamps": "2 / 3".
    const std::string& Stamps() const { return _privateStampsProperty.Value; }
    /// The code of the last refused stamp; 0 while none was refused.
    int RefusedCode() const { return _refusedCode; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void Refresh();

    Zarn::Property<std::string> _privateStampsProperty;
    int _refusedCode = 0;
    bool _listening = false;
};

} // namespace ZarnGUI
