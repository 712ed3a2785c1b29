/*
 * Passes the page on to the base model and leaves both page hooks empty.
 */
#include "game/ui/pages/pop_page_sample.h"

namespace ZarnGUI {

PopPage_SampleModel::PopPage_SampleModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_Sample::OnCreate() {}

void PopPage_Sample::OnBringIn() {}

} // namespace ZarnGUI
