#pragma once

#include "game/core/base/component_singleton_base.h"

namespace Zarn {

/// The base of a component manager that comes into being when it is first needed: `Inst()` finds
/// it in the loaded scenes, or creates it on a new scene object named "A Temp Instance of "
/// and the class's full name (which the manager's `Construct` usually renames).
template <typename T>
class ComponentSingletonAC : public ComponentSingletonBase<T, true> {};

} // namespace Zarn
