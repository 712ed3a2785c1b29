/*
 * Fills two pop-ups: the team rules, as five lists of lines taken from named texts, and a card
 * with the own team's avatar and name. Titles are set once on creation, while the lists and the
 * card are written at each bring-in, so they follow the texts and the team record of that moment.
 */
#include "game/teams/info/pop_page_team_helper.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/social/friends/friend_texts.h"
#include "game/social/page/social_page.h"
#include "game/teams/info/pop_page_team.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PopPage_TeamHelper::FillLines(Zarn::Collection<RuleTips>& list, const std::string& text) {
    // An empty text does not reach SplitLines; it gives no lines, so the count passed on below is
    // 0.
    const std::vector<std::string> lines =
        text.empty() ? std::vector<std::string>{} : RuleTipsFactory::SplitLines(text);
    RuleTipsFactory::FillRules(list, lines);
    // Drops rows of an earlier, longer text: three lines in a list that held five rows leave
    // three.
    PageHepler::RemoveMoreoutItem(static_cast<int>(lines.size()), &list);
}

void PopPage_TeamHelper::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("TeamIntroTitle"));
}

void PopPage_TeamHelper::OnBringIn() {
    FillLines(_privatePositionInfoList, RuleTipsFactory::LinesOf("TeamPositionIntro"));
    FillLines(_privateChestInfoList, RuleTipsFactory::LinesOf("TeamChestDes"));
    FillLines(_privateDonateInfoList, RuleTipsFactory::LinesOf("BlueprintDonationDes"));
    FillLines(_privateEmpireInfoList, RuleTipsFactory::LinesOf("EmpireWarDes"));
    FillLines(_privateTeamLogInfoList, RuleTipsFactory::LinesOf("TeamLogDes"));
}

void PopPage_AlreadyInTeam::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ClickTeamTitle"));
}

void PopPage_AlreadyInTeam::OnBringIn() {
    const auto team = PopPage_Team::OwnTeam();
    _privateTeamAvatarProperty.SetValue(team->TeamAvatar);
    _privateTeamNameProperty.SetValue(FriendTexts::PlainName(team->TeamName));
}

void PopPage_AlreadyInTeam::OnTapGoToTeam() {
    // The tab goes into the page parameters as a plain number, hence the cast from the enum.
    constexpr auto kTeamTab = static_cast<std::int32_t>(SocialPage::SocialSubPageTyp::TeamPage);
    PageMgr::ShowBasePage("SocialPage", PageParam::Hash("type", kTeamTab).get());
}

} // namespace ZarnGUI
