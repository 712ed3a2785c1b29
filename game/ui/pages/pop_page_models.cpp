/*
 * Passes the page down the constructor chain to `AbstractModel` and gives the click handlers empty
 * bodies for derived models to override.
 */
#include "game/ui/pages/pop_page_models.h"

namespace ZarnGUI {

PopPageModel1::PopPageModel1(AbstractPage* page) : AbstractModel(page) {}

void PopPageModel1::ClickButton(engine::ValueList) {}

void PopPageModel1::ClickBack() {}

PopPageModel2::PopPageModel2(AbstractPage* page) : PopPageModel1(page) {}

PopPageModel3::PopPageModel3(AbstractPage* page) : PopPageModel2(page) {}

} // namespace ZarnGUI
