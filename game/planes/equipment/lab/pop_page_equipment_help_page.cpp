/*
 * Switches the equipment help between its two tab pages and fills the introduction's texts from
 * language keys. A tap stores the tab index first and then shows the page found under it, so the
 * index and the visible tab agree.
 */
#include "game/planes/equipment/lab/pop_page_equipment_help_page.h"

#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using Zarn::LanguageManager;

void PopPage_EquipmentHelpPage::OnTapTopBtn(engine::ValueList args) {
    if (args.Empty())
        return;
    // The index is held within the tab list: with two tabs, 5 becomes 1 and -1 becomes 0, so the
    // lookup below stays in range.
    _privateBtnIndexProperty.SetValue(std::clamp(args[0].ToInt32(), 0, static_cast<std::int32_t>(subPages.size()) - 1));
    ShowTabPage(subPages[static_cast<std::size_t>(BtnIndex())], nullptr);
}

void PopPage_EquipmentIntroPageModel::Fill() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("EquipIntroTitle"));
    _privateMsgProperty.SetValue(LanguageManager::GetValue("EquipIntroMsg"));
    _privateHint_EngineProperty.SetValue(LanguageManager::GetValue("EquipIntro_Engine"));
    _privateHint_ArmorProperty.SetValue(LanguageManager::GetValue("EquipIntro_Armor"));
    _privateHint_RadarProperty.SetValue(LanguageManager::GetValue("EquipIntro_Radar"));
    _privateHint_CraneProperty.SetValue(LanguageManager::GetValue("EquipIntro_Crane"));
}

void PopPage_EquipmentIntroPageModel::OnTapOK() {
    AbstractPage* help = PageMgr::GetExistedPage("PopPage_EquipmentHelpPage");
    // Hidden only while shown, since a page can exist without being up.
    if (help != nullptr && help->Shown)
        PageMgr::Hide("PopPage_EquipmentHelpPage");
}

} // namespace ZarnGUI
