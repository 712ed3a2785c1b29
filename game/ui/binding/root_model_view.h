#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/model_view.h"

#include <vector>

namespace Zarn {

class BaseBinding;
class ComponentContext;

/// The model view at the root of a page or panel. Its context is the page (or the page's
/// model), set when the page is created unless the template named one in `DefaultContext`.
class RootModelView : public ModelView {
public:
    engine::Ref<ComponentContext> DefaultContext;

    /// Sets the context when `rewrite` is set or none is set yet.
    void SetContext(IContext* context, bool rewrite);

    /// The bindings of the object and its descendants, leaving out every child that has a model
    /// view of its own, with its whole subtree.
    static std::vector<BaseBinding*> GetBindings(engine::GameObject& object);

protected:
    void OnObjectCreated() override;
    /// A binding on an object that is hidden when the page comes in has no first frame of its
    /// own; binding it here lets it show its object when its value says so.
    void OnFirstFrame() override;
};

} // namespace Zarn
