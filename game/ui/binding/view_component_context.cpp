/*
 * Offers this component as the context of the model view on its own object once the base creation
 * step has run, finding the view on first use and keeping it.
 */
#include "game/ui/binding/view_component_context.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace ZarnGUI {

Zarn::RootModelView* ViewComponentContext::View() {
    // A failed lookup is not remembered, so a later call searches and logs again.
    if (!_view) {
        _view = GetGameObject().GetComponent<Zarn::RootModelView>();
        if (!_view)
            engine::Log::Error("RootModelView not exit");
    }
    return _view.Get();
}

void ViewComponentContext::OnObjectCreated() {
    Zarn::ComponentContext::OnObjectCreated();
    if (Zarn::RootModelView* view = View())
        view->SetContext(this, false);
}

} // namespace ZarnGUI
