/*
 * Fills the two sign-in tabs and leads from them to their day lists. The base class writes the
 * texts and handles the button, while the subclasses supply the activity, the description tag and
 * the page to open.
 */
#include "game/activities/sign_in/activity_sign_reward.h"

#include "game/activities/activity_manager.h"
#include "game/data/config/game_config_extensions.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

// Runs on each bring-in, so time and description are fetched anew whenever the tab appears.
void SignInTabPage::Refresh() {
    _privateTimeProperty.SetValue(TimeText());
    _privateDesProperty.SetValue(LocalizeUtils::GetActivityDes(DesTag()));
}

void SignInTabPage::OnTapGo() {
    ActivityManager::CloseOAPage(true);
    PageMgr::ShowPopPage(DayListPage());
}

std::string Activity_SignReward::TimeText() const {
    return ActivityManager::Inst()->GetActivityTime(ActivityType::SignReward);
}

std::string Activity_RegisterReward::TimeText() const {
    return ActivityManager::Inst()->GetActivityTime(ActivityType::RegisterReward);
}

std::string Activity_RegisterReward::DesTag() const {
    // The channel changes the description alone; dates and day list stay the same.
    return GameConfigExtensions::IsVantrelChannel() ? "RegisterReward_Morvi" : "RegisterReward";
}

} // namespace ZarnGUI
