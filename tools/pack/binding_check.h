#pragma once

#include "engine/assets/scene_template.h"

namespace pack {

/// Fails a template whose bindings name a property, collection or command that the class of
/// their model view does not have, with the file, the binding's line and the reason. A region
/// whose context class is unknown is not checked; a model view's `ContextClass` that names no
/// class is an error.
class BindingCheck {
public:
    /// Throws `engine::ContentError` for the first fault.
    static void Check(const engine::SceneTemplate& source);
};

} // namespace pack
