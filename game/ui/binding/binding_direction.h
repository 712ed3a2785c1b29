#pragma once

namespace Zarn {

/// Which way a binding carries values.
enum class BindingDirection { TwoWay = 0, ModelToViewOnly = 1, ViewToModelOnly = 2 };

/// Which side wins when a polling binding starts.
enum class BindingInitialValue { TakeFromModel = 0, TakeFromView = 1 };

/// What a direction asks of a binding.
class BindingDirectionExtensions {
public:
    /// The binding must watch its control.
    static bool NeedsViewTracking(BindingDirection direction) { return direction != BindingDirection::ModelToViewOnly; }
    /// The binding must write its control.
    static bool NeedsViewUpdate(BindingDirection direction) { return direction != BindingDirection::ViewToModelOnly; }
};

} // namespace Zarn
