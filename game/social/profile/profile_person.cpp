/*
 * Fills one header from either of two sources, the player's own profiles or a pooled record of
 * another pilot, and switches the sub-tabs below it. OnBringIn picks the source from the page
 * parameter, and the IsMe flag set by the chosen Show method then steers the rest: which taps
 * respond, how tabs are switched and what the sub-tabs receive. A once-a-second VIP refresh runs
 * beside this for the player's own header. It can still be running when the page shows someone
 * else, so it checks IsMe before touching the header.
 */
#include "game/social/profile/profile_person.h"

#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/store/vip/vip_profile.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {
namespace {

// Names the repeating call, shared by StartVipRefresh and the cancel in RefreshVip.
constexpr const char* kVipRefresh = "VipRefresh";
constexpr const char* kAvatarTab = "Person_Avatar";

/// Experience into a level against the level's span, in the language's number format.
std::string Fraction(std::int32_t within, std::int32_t span) {
    return Zarn::NumberText::Count(within) + "/" + Zarn::NumberText::Count(span);
}

} // namespace

Profile_Person::ExpDisplay Profile_Person::MakeExpDisplay(std::int32_t level, std::int32_t exp, float progress) {
    const auto table = Zarn::CfgDataCollection::GetExpCfgData();
    const std::int32_t top = table->MaxLevel();
    // At the top level the full bar and its label say all: a count of the last level's span, in
    // five figures twice, would not stand whole beside them.
    if (level >= top)
        return {"FullLevel", 1.0f, std::string()};
    const std::int32_t start = table->GetMinExp(level);
    // With level 5 starting at 1000 and level 6 at 1500, 1200 experience gives 200 within a span
    // of 500. The top level has returned above, so no level past the table's last is looked up
    // here.
    return {"Level", progress, Fraction(exp - start, table->GetMinExp(level + 1) - start)};
}

void Profile_Person::OnCreate() {
    ChoiceButtons::Bind(GetGameObject());
}

void Profile_Person::OnBringIn() {
    const auto profile = Param.TryGet<std::shared_ptr<Zarn::PlayerProfile>>(Zarn::PlayerProfilePool::kProfileParam);
    if (profile) {
        _shown = profile;
        ShowPlayerProfile(profile);
    } else {
        // Lets go of the pilot from an earlier showing, so the page no longer keeps that record
        // alive.
        _shown.reset();
        ShowUserProfile();
    }
    // Forgets the tab of the last showing. OnTapBtn ignores a tap on the active tab of the
    // player's own page, so a leftover kInfoTab would keep the information tab from being opened
    // again.
    _privateActiveIndexProperty.SetValue(-1);
    OnTapBtn(engine::ValueList{engine::Value(kInfoTab)});
}

void Profile_Person::OnDismiss(bool destroyed) {
    // A record left in the parameters would make OnBringIn show that pilot again when the page is
    // next opened for the player himself.
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

void Profile_Person::ShowUserProfile() {
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    const auto vip = Zarn::ProfileMgr::Get<Zarn::VipProfile>();
    const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    const auto medals = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    _privateIsMeProperty.SetValue(true);
    // Has to be set before the lines below, which read it back through IsVip() for the left time,
    // the alias type and the refresh.
    _privateIsVipProperty.SetValue(vip->IsVip());
    _privateDisplayVipLeftTimeProperty.SetValue(IsVip());
    _privateAliasTypeProperty.SetValue(PageHepler::GetAliasType(IsVip(), season->HasPrivilege()));
    if (IsVip())
        StartVipRefresh();
    _privateInTeamProperty.SetValue(user.InTeam());
    // Outside a team the avatar and name properties keep their last values; the flag set above is
    // what tells that they do not apply.
    if (user.InTeam()) {
        const auto team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
        _privateTeamAvatarProperty.SetValue(team->TeamAvatar);
        _privateTeamNameProperty.SetValue(team->TeamName);
    }
    _privateUserAliasProperty.SetValue(user.UserAlias());
    _privateUserAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(user.UserAvatar()));
    _privatePlayerTagProperty.SetValue(user.PlayerTag());
    ShowExp(user.Level(), user.Exp(), user.ExpProgress());
    const auto ranks = Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>();
    // Outside a season the medals are not looked up and the rank falls back to 0.
    ShowRank(medals->IsInSeason() ? ranks->GetRank(medals->GetCurrentSeasonMedal()) : 0);
    _privateCommonPlaneVisibleProperty.SetValue(true);
    _privateGeneralMedalVisibleProperty.SetValue(medals->IsGeneralMedalOpen());
    _privateChampionsHonourVisibleProperty.SetValue(!user.ChampionsLeaguehRwd().empty());
}

// Fills the same header as ShowUserProfile, but from the record alone apart from the honour mark.
// Properties that only one of the two would set must be set in both, since the same page object
// can show the player after another pilot and the other way round.
void Profile_Person::ShowPlayerProfile(const std::shared_ptr<Zarn::PlayerProfile>& profile) {
    _privateIsMeProperty.SetValue(false);
    _privateIsVipProperty.SetValue(Zarn::VipProfile::IsVip(profile->Vip()));
    _privateAliasTypeProperty.SetValue(PageHepler::GetAliasType(IsVip(), profile->HasSeasonManualPrivilege()));
    _privateDisplayVipLeftTimeProperty.SetValue(false);
    _privateUserAliasProperty.SetValue(profile->UserAlias());
    // A record without an avatar is drawn with avatar "1".
    _privateUserAvatarProperty.SetValue(
        Zarn::UIDataUtils::GetAvatarSprite(profile->UserAvatar().empty() ? std::string("1") : profile->UserAvatar()));
    _privatePlayerTagProperty.SetValue(profile->PlayerTag());
    ShowExp(profile->Level(), profile->Exp(), profile->ExpProgress());
    ShowRank(profile->RankLevel);
    _privateInTeamProperty.SetValue(profile->TeamId() != Zarn::UserProfile::kNoTeam);
    if (_privateInTeamProperty.Value) {
        _privateTeamAvatarProperty.SetValue(profile->TeamAvatar());
        _privateTeamNameProperty.SetValue(profile->TeamName());
    }
    _privateCommonPlaneVisibleProperty.SetValue(false);
    _privateGeneralMedalVisibleProperty.SetValue(profile->IsGeneralMedalOpen);
    // The honour mark reads the player's own reward, so it appears only if the record's id is his
    // own; for another pilot it stays hidden.
    _privateChampionsHonourVisibleProperty.SetValue(Zarn::UserProfile::Inst().IsMe(profile->id()) &&
                                                    !Zarn::UserProfile::Inst().ChampionsLeaguehRwd().empty());
}

void Profile_Person::ShowExp(std::int32_t level, std::int32_t exp, float progress) {
    const ExpDisplay display = MakeExpDisplay(level, exp, progress);
    _privateLevelLabelProperty.SetValue(Zarn::LanguageManager::GetValue(display.levelLabelKey));
    _privateExpProgressProperty.SetValue(display.progress);
    _privateExpDetailProperty.SetValue(display.detail);
    _privateLevelProperty.SetValue(level);
}

void Profile_Person::ShowRank(std::int32_t rank) {
    _privateRankNameProperty.SetValue(Zarn::LocalizeUtils::GetMilitaryRank(rank));
    _privateRankSpriteProperty.SetValue(Zarn::UIDataUtils::GetRankSprite(rank));
}

// One refresh at a time, however often the page is shown: a second would run out twice.
void Profile_Person::StartVipRefresh() {
    if (_vipRefreshRunning)
        return;
    _vipRefreshRunning = true;
    InvokeRepeating(kVipRefresh, 0.0f, 1.0f, [this] { RefreshVip(); });
}

// Writes the remaining VIP time until the text comes back empty, which is the sign that it has run
// out. It then stops itself, tells listeners that the profile changed and redraws the header
// without the VIP state.
void Profile_Person::RefreshVip() {
    const std::string left = Zarn::ProfileMgr::Get<Zarn::VipProfile>()->GetLeftTimeStr();
    if (IsMe())
        _privateVipLeftTimeProperty.SetValue(left);
    if (!left.empty())
        return;
    CancelInvoke(kVipRefresh);
    // Cleared before ShowUserProfile below, which may call StartVipRefresh; with the flag still
    // set, a new refresh would be turned down.
    _vipRefreshRunning = false;
    Zarn::Messenger<>::Broadcast("UserProfileUpdate", Zarn::MessengerMode::DontRequireListener);
    // The page may meanwhile show another pilot, whose header this must not overwrite.
    if (IsMe())
        ShowUserProfile();
}

void Profile_Person::OnTapBtn(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    const int index = args[0].ToInt32();
    if (index < 0 || index >= static_cast<int>(kTabs.size()))
        return;
    // Another pilot's tabs switch at once, even to the one already active; the detour through
    // customer service below is for the player's own page only.
    if (!IsMe()) {
        ShowTab(index);
        return;
    }
    if (index == ActiveIndex())
        return;
    const engine::Ref<Profile_Person> self(this);
    PageHepler::SwitchAwayFromCustomService([self, index] {
        // The callback may run after the page is gone, hence the reference and this test.
        if (self)
            self->ShowTab(index);
    });
}

void Profile_Person::ShowTab(int index) {
    if (IsMe()) {
        ShowTabPage(kTabs[index], nullptr);
    } else {
        // Each switch passes the kept record again, so every sub-tab of another pilot is given the
        // same one that the header shows.
        PageParam param;
        param.Set("profile", engine::Value(_shown));
        ShowTabPage(kTabs[index], &param);
    }
    _privateActiveIndexProperty.SetValue(index);
}

void Profile_Person::ChangeAvatar() {
    if (!IsMe() || !ParentPage)
        return;
    // The avatar choice opens as a tab of the hosting page, not of this one, so the callback holds
    // the parent and does not need this page to survive.
    const engine::Ref<AbstractPage> parent = ParentPage;
    PageHepler::SwitchAwayFromCustomService([parent] {
        if (parent)
            parent->ShowTabPage(kAvatarTab, nullptr);
    });
}

void Profile_Person::ClickRank() {
    if (IsMe())
        DialogPage::Show("RankTitle", "RankInfo", "", "Ok");
}

void Profile_Person::ClickTeam() {
    if (!IsMe())
        return;
    if (Zarn::UserProfile::Inst().InTeam()) {
        PageMgr::ShowPopPage("PopPage_AlreadyInTeam");
        return;
    }
    DialogPage::Show("ClickTeamTitle", "NotInTeamMsg", "", "Ok");
}

void Profile_Person::ClickPlayerTag() {
    if (IsMe())
        DialogPage::Show("PlayerTagTitle", "PlayerTagMsg", "", "Ok");
}

void Profile_Person::OnTapVipInfo() {
    if (!IsMe())
        return;
    PageMgr::ShowPopPage("PopPage_VipInfo");
}

} // namespace ZarnGUI
