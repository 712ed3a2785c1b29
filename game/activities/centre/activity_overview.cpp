/*
 * Fills the festival overview page each time it is brought in, from the festival running at that
 * moment. The festival's tag completes the language keys and picture names, while the dates are
 * asked of the activity manager.
 */
#include "game/activities/centre/activity_overview.h"

#include "game/activities/activity_manager.h"
#include "game/activities/centre/festival_overview_cfg_data.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

void Activity_Overview::OnBringIn() {
    const auto festival =
        Zarn::CfgDataCollection::Get<Zarn::FestivalOverviewCfgData>()->GetActiveFestival(Zarn::ActivityManager::Now());
    if (festival == nullptr)
        return;
    const std::string& tag = festival->tag;
    _privateTimeProperty.SetValue(Zarn::LanguageManager::GetValue(
        "OAEventDates", engine::Value(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::Overview))));
    // With the tag "Spring" the heading's key is "ActHead_Spring" and the lines' keys run from
    // "ActSubHead1_Spring" to "ActSubHead3_Spring", so a property's number is one ahead of its
    // key's.
    _privateSubTitle1Property.SetValue(Zarn::LanguageManager::GetValue("ActHead_" + tag));
    _privateSubTitle2Property.SetValue(Zarn::LanguageManager::GetValue("ActSubHead1_" + tag));
    _privateSubTitle3Property.SetValue(Zarn::LanguageManager::GetValue("ActSubHead2_" + tag));
    _privateSubTitle4Property.SetValue(Zarn::LanguageManager::GetValue("ActSubHead3_" + tag));
    _privateIconProperty.SetValue("ActBanner_" + tag);
    _privateSubIconProperty.SetValue("ActIcon_" + tag);
}

} // namespace ZarnGUI
