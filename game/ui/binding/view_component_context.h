#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/root_model_view.h"

namespace ZarnGUI {

/// A component that is the binding context of the model view on its own object, so that the
/// bindings beneath find their properties on it, or on the feature component derived from it.
/// A model view that already has a context keeps it.
class ViewComponentContext : public Zarn::ComponentContext {
public:
    /// The model view beside it; "RootModelView not exit" is logged when there is none.
    Zarn::RootModelView* View();

protected:
    void OnObjectCreated() override;

private:
    engine::Ref<Zarn::RootModelView> _view;
};

} // namespace ZarnGUI

namespace UIBindingExtend {

/// The same context under the name older templates use.
class ViewComponentContext : public ZarnGUI::ViewComponentContext {};

} // namespace UIBindingExtend
