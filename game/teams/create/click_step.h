#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>

namespace ZarnGUI {

/// The step a stepper's arrow hands to its command: placed beside the arrow's
/// `ViewOnClickParamsBinding`, it gives the click the one argument `Step` (such as 1 or -1).
class ClickStep : public engine::Component {
public:
    std::int32_t Step = 1;

    /// The step a stepper's command was given: its first argument; none for an empty array.
    static std::optional<std::int32_t> StepOf(const engine::ValueList& args);

protected:
    void OnObjectCreated() override;
};

} // namespace ZarnGUI
