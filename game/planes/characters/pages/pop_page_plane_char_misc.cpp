/*
 * Turns every way of choosing a tab into one call of SelectTab, which records the index and shows
 * that tab's page with the plane code held from bring-in.
 */
#include "game/planes/characters/pages/pop_page_plane_char_misc.h"

#include "engine/base/value_list.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PopPage_PlaneCharMisc::OnCreate() {}

void PopPage_PlaneCharMisc::OnBringIn() {
    CurPlaneCode = Param.TryGet<std::string>("planeCode", "");
    SelectTab(0);
}

void PopPage_PlaneCharMisc::OnTapTopBtn(const engine::ValueList& args) {
    if (args.Count() > 0)
        SelectTab(args[0].ToInt32());
}

void PopPage_PlaneCharMisc::OnTapPreviewTab() {
    SelectTab(0);
}

void PopPage_PlaneCharMisc::OnTapSortTab() {
    SelectTab(1);
}

void PopPage_PlaneCharMisc::SelectTab(std::int32_t index) {
    // Indexes other than 0 and 1 are dropped before the button state changes, so the marked button
    // and the shown page stay in step.
    if (index < 0 || index >= static_cast<std::int32_t>(subPages.size()))
        return;
    _privateBtnIndexProperty.SetValue(index);
    auto param = PageParam::Hash("planeCode", CurPlaneCode);
    ShowTabPage(subPages[static_cast<std::size_t>(index)], param.get());
}

void PopPage_PlaneCharDevSort::OnCreate() {}

void PopPage_PlaneCharDevSort::OnBringIn() {}

} // namespace ZarnGUI
