#pragma once

#include "game/core/base/component_singleton_base.h"

namespace Zarn {

/// The base of a manager that is a component placed in a scene, or created by the code that owns
/// it. `Inst()` finds it in the loaded scenes and logs an error when it is not there; `InstAC()`
/// creates a temporary one instead. Declare a manager as
///
///     class TimeManager : public ComponentSingleton<TimeManager> {
///     protected:
///         void Construct() override;
///         void Release() override;
///     };
///
/// and reach it as `TimeManager::Inst()`, testing `TimeManager::Exist()` first wherever it may
/// be absent (scene changes, logout, quitting).
template <typename T>
class ComponentSingleton : public ComponentSingletonBase<T, false> {
public:
    /// As `Inst()`, but creates the instance on a new scene object when none is found.
    static T* InstAC() { return ComponentSingletonBase<T, false>::Access(true); }
};

} // namespace Zarn
