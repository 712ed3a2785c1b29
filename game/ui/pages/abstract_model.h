#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/context.h"

namespace ZarnGUI {

class AbstractPage;

/// The base of a page's model: the bindable state of a page kept apart from the page, made by
/// `AbstractPageOf<T>` with its page. Every model class takes its page as its constructor's only
/// argument.
class AbstractModel : public Zarn::Context {
public:
    explicit AbstractModel(AbstractPage* page);

    /// The close command of the model's page: hides it and takes it off the navigation record.
    virtual void OnTapClose();

protected:
    engine::Ref<AbstractPage> Page;
};

} // namespace ZarnGUI
