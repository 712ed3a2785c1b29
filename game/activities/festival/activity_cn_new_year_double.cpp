/*
 * Fills a promotion page with its time, description and language-dependent part whenever it comes
 * in, and sends its button to the diamond store.
 */
#include "game/activities/festival/activity_cn_new_year_double.h"

#include "game/activities/activity_manager.h"
#include "game/activities/activity_type.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

void Activity_CNNewYearDouble::OnBringIn() {
    Refresh();
}

void Activity_CNNewYearDouble::Refresh() {
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::CNNewYearDouble));
    _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes("CNNewYearDouble"));
    // Decided by the language in use and read again at each refresh.
    _privateVisibleProperty.SetValue(Zarn::LanguageManager::IsChineseSimplified());
}

void Activity_CNNewYearDouble::OnTapGo() {
    PageHepler::ToStore(PageHepler::StoreType::Diamond);
}

} // namespace ZarnGUI
