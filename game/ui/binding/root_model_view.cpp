/*
 * Gathers the bindings that belong to one page or panel and, on its first frame, binds those that
 * are still unbound on hidden objects.
 */
#include "game/ui/binding/root_model_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/base_binding.h"
#include "game/ui/binding/context.h"

namespace Zarn {
namespace {

// The model-view test is made on children only, so the starting object's bindings are taken even
// when it carries a view itself.
void Collect(engine::GameObject& object, std::vector<BaseBinding*>& bindings) {
    for (BaseBinding* binding : object.GetComponents<BaseBinding>())
        bindings.push_back(binding);
    engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.GetComponent<ModelView>() == nullptr)
            Collect(child, bindings);
    }
}

} // namespace

void RootModelView::SetContext(IContext* context, bool rewrite) {
    if (rewrite || Context == nullptr)
        Context = context;
}

std::vector<BaseBinding*> RootModelView::GetBindings(engine::GameObject& object) {
    std::vector<BaseBinding*> bindings;
    Collect(object, bindings);
    return bindings;
}

void RootModelView::OnObjectCreated() {
    // A context set before creation wins over the default.
    if (DefaultContext && Context == nullptr)
        Context = DefaultContext.Get();
}

void RootModelView::OnFirstFrame() {
    for (BaseBinding* binding : GetBindings(GetGameObject())) {
        // Bindings on active objects are left alone here, and one already bound is not bound
        // twice.
        if (!binding->Binded && !binding->GetGameObject().IsActiveInHierarchy())
            binding->OnContextChange();
    }
}

} // namespace Zarn
