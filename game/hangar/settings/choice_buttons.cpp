/*
 * Goes through the click bindings under a root and turns the number ending each button's name into
 * its command's argument, leaving alone bindings that already carry parameters.
 */
#include "game/hangar/settings/choice_buttons.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/view_click_bindings.h"

#include <cctype>
#include <string>

namespace ZarnGUI {

void ChoiceButtons::Bind(engine::GameObject& root) {
    for (Zarn::ViewOnClickParamsBinding* binding : root.GetComponentsInChildren<Zarn::ViewOnClickParamsBinding>(true)) {
        if (!binding->Params.empty() || binding->Args.Count() != 0)
            continue;
        const std::string& name = binding->GetGameObject().GetName();
        // Scans back over the final digits: "Tab12" stops at 3 and gives 12. Names without them
        // are skipped, so stoi never gets an empty string.
        std::size_t digits = name.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
            --digits;
        if (digits == name.size())
            continue;
        binding->SetParams(engine::ValueList{engine::Value(std::stoi(name.substr(digits)))});
    }
}

} // namespace ZarnGUI
