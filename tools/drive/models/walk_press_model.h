#pragma once

#include "engine/base/value.h"
#include "game/ui/binding/context.h"

namespace walks {

/// The model behind a game button that a walk puts on a page: its click command calls the walk's
/// Lua function, so the press goes through the real button, selection and click binding.
class WalkPressModel : public Zarn::ComponentContext {
public:
    /// The function value called on each press, with no arguments.
    engine::Value onPress;

    void Press();
};

} // namespace walks
