/*
 * Carries a stepper's signed step through a click's argument list: the component fills the list
 * when it is created, and the command reads it back with StepOf().
 */
#include "game/teams/create/click_step.h"

#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/ui/binding/view_click_bindings.h"

namespace ZarnGUI {

std::optional<std::int32_t> ClickStep::StepOf(const engine::ValueList& args) {
    if (args.Count() == 0)
        return std::nullopt;
    return args[0].ToInt32();
}

void ClickStep::OnObjectCreated() {
    if (auto* click = GetComponent<Zarn::ViewOnClickParamsBinding>())
        click->SetParams(engine::ValueList{engine::Value(Step)});
}

} // namespace ZarnGUI
