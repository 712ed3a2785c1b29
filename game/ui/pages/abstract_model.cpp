/*
 * Holds a model's page by a reference that may be empty, in which case closing does nothing.
 */
#include "game/ui/pages/abstract_model.h"

#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

AbstractModel::AbstractModel(AbstractPage* page) {
    if (page != nullptr)
        Page = engine::Ref<AbstractPage>(*page);
}

void AbstractModel::OnTapClose() {
    if (AbstractPage* page = Page.Get())
        page->Hide(true);
}

} // namespace ZarnGUI
