#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The double-diamond promotion's page: its dates, what it promises, and Go to the store's
/// diamonds. The promotion itself is the server's and the store's; this page only announces it.
class Activity_CNNewYearDouble : public AbstractPage {
public:
    void Refresh();
    /// The store at its diamond section; the centre stays open beneath it.
    void OnTapGo();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Des() const { return _privateDesProperty.Value; }
    bool Visible() const { return _privateVisibleProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    /// The part of the page written for the simplified-Chinese store only.
    Zarn::BoolProperty _privateVisibleProperty;
};

} // namespace ZarnGUI
