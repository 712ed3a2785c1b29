/*
 * Copies the reputation profile's score, battle permission and recovery countdown into bound
 * properties, driven by a repeating call that starts when the page comes in and is cancelled when
 * it is dismissed. The helper pop-up fills its title and its rule list each time it is brought in.
 */
#include "game/social/profile/person_reputation.h"

#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {
namespace {

// Key of the repeating call: OnDismiss has to cancel under the same name OnBringIn started it
// with, or the refresh would go on.
constexpr const char* kPerSecond = "ReputationRefresh";

} // namespace

void Person_Reputation::OnBringIn() {
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { Refresh(); });
}

void Person_Reputation::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    AbstractPage::OnDismiss(destroyed);
}

void Person_Reputation::Refresh() {
    const auto reputation = Zarn::ProfileMgr::Get<Zarn::ReputationProfile>();
    const std::int32_t score = reputation->ReputationValue();
    _privateScoreProperty.SetValue(score);
    _privateTipProperty.SetValue(reputation->CanBattle() ? Zarn::LanguageManager::GetValue("ReputationMsg1", score)
                                                         : Zarn::LanguageManager::GetValue("ReputationMsg2"));
    const std::int32_t seconds = reputation->RefreshReputationValue();
    // Below one second the countdown becomes empty text: 0 gives an empty string, while 1 is still
    // formatted.
    _privateCountdownProperty.SetValue(
        seconds < 1 ? std::string()
                    : Zarn::LanguageManager::GetValue(
                          "ReputationDeliverMsg",
                          Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1)));
}

void Person_Reputation::OnTapInfo() {
    PageMgr::ShowPopPage("PopPage_CreditScoreHelper");
}

void PopPage_CreditScoreHelper::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ReputationScore"));
    RuleTipsFactory::InitRules(_privateCreditScoreDesList, "ReputationScoreTip");
}

} // namespace ZarnGUI
