#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"

#include <string>
#include <string_view>

namespace ZarnGUI {

/// One line of a help text, as the help pop-ups list them.
class SimpleHelpDesContext : public Zarn::ItemContext {
public:
    const std::string& Des() const { return _privateDesProperty.Value; }
    void SetDes(std::string text) { _privateDesProperty.SetValue(std::move(text)); }

    /// Fills the list with the localised text of the key, one item a line (empty lines too),
    /// reusing the items it holds and removing those beyond the last line.
    static void RefreshList(Zarn::Collection<SimpleHelpDesContext>& list, std::string_view textKey);

private:
    Zarn::Property<std::string> _privateDesProperty;
};

} // namespace ZarnGUI
