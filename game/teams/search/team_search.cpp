/*
 * Turns the taps and text of the search tab into a request and shows the teams found, one row a
 * frame. Taps change private step counts, `RefreshSearchOption` copies these into the bound
 * properties, and `OnTapSearch` sends the property values. A reply does not come straight back to
 * the page: it goes to `TeamSearchResultMgr`, which stores the records and broadcasts them, and
 * the two listeners here pass them on to `UpdateResult`. The page listens only between `OnBringIn`
 * and `OnDismiss`, so a reply that arrives later changes the stored result but not the rows.
 */
#include "game/teams/search/team_search.h"

#include "engine/base/number_parse.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/create/click_step.h"
#include "game/teams/create/team_refusal_tip.h"
#include "game/teams/team_leaderboard.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {
namespace {

// Both names must equal the strings `TeamSearchResultMgr` broadcasts with, or its results never
// reach this page.
constexpr const char* kSearchEvent = "UpdateSearchTeamResult";
constexpr const char* kRecommendEvent = "UpdateCanJoinedTeamsResult";
constexpr std::int32_t kMedalStepSize = 100;
constexpr char kTagMark = '#';

using Announced = Zarn::Messenger<std::shared_ptr<const Zarn::TeamRecords>, std::int32_t>;

} // namespace

// The mark counts only when something follows it: "#AB1" gives the field "Tag" with "AB1", while a
// lone "#" is searched as a name. Blanks are trimmed around the whole input, not again after the
// mark.
Team_Search::Query Team_Search::ParseQuery(const std::string& input) {
    std::string text(engine::NumberParse::Trim(input));
    if (text.size() > 1 && text.front() == kTagMark)
        return {"Tag", text.substr(1)};
    return {"Name", std::move(text)};
}

// Both ends are valid values. The callers pass the opposite end for each overrun, so a stepper
// cycles: with a range of 0 to 50, one down from 0 gives 50 and one up from 50 gives 0.
std::int32_t Team_Search::StepWrapped(std::int32_t value, std::int32_t low, std::int32_t high, std::int32_t belowLow,
                                      std::int32_t aboveHigh) {
    if (value < low)
        return belowLow;
    if (value > high)
        return aboveHigh;
    return value;
}

void Team_Search::OnCreate() {
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    // Whole division drops the remainder: a limit of 5550 gives 55 steps, so the highest
    // requirement on offer is 5500.
    _medalStepLimit = misc->TeamMedalRequireLimit() / kMedalStepSize;
    _memberLimit = misc->MaxTeamMembers();
    // The member range starts at its widest, from 0 to the limit.
    _maxMemberStep = _memberLimit;
    _medalStep = 0;
    _minMemberStep = 0;
    RefreshSearchOption();
}

void Team_Search::OnBringIn() {
    // Must come before the recommendations are asked for: within the reuse interval the manager
    // broadcasts the stored list during the call itself, and a page not yet listening would miss
    // it.
    Listen(true);
    if (engine::InputField* input = input_Search.Get())
        input->SetText("");
    _privateInSeniorProperty.SetValue(false);
    _privateSearchResultLabelProperty.SetValue("");
    // A member gets no recommendations: his list shows what it showed last until he searches.
    if (!Zarn::UserProfile::Inst().InTeam())
        Zarn::TeamSearchResultMgr::Inst()->GetCanJoinedTeams();
}

void Team_Search::OnDismiss(bool destroyed) {
    StopAllRoutines();
    _privateSearchResultLabelProperty.SetValue("");
    _privateResultTextProperty.SetValue("");
    Listen(false);
    AbstractPage::OnDismiss(destroyed);
}

void Team_Search::Listen(bool on) {
    // Makes repeated calls harmless, so a listener is neither added twice nor removed when it was
    // never added.
    if (on == _listening)
        return;
    _listening = on;
    const Announced::Callback search{this, &Team_Search::UpdateSearchTeamResult};
    const Announced::Callback recommend{this, &Team_Search::UpdateCanJoinedTeamsResult};
    if (on) {
        Announced::AddListener(kSearchEvent, search);
        Announced::AddListener(kRecommendEvent, recommend);
    } else {
        Announced::RemoveListener(kSearchEvent, search);
        Announced::RemoveListener(kRecommendEvent, recommend);
    }
}

// The search reads the properties, not the steps, so a changed step takes effect only after this
// call. The medal step is scaled here: step 3 becomes 300 medals.
void Team_Search::RefreshSearchOption() {
    _privateMinMedalProperty.SetValue(_medalStep * kMedalStepSize);
    _privateMinMemberProperty.SetValue(_minMemberStep);
    _privateMaxMemberProperty.SetValue(_maxMemberStep);
}

void Team_Search::OnTapSenior() {
    _privateInSeniorProperty.SetValue(!InSenior());
    RefreshSearchOption();
}

void Team_Search::OnTapCanJoinBtn() {
    _privateJoinLimitProperty.SetValue(!JoinLimit());
}

void Team_Search::OnTapMedalBtn(engine::ValueList param) {
    const auto step = ClickStep::StepOf(param);
    if (!step)
        return;
    _medalStep = StepWrapped(_medalStep + *step, 0, _medalStepLimit, _medalStepLimit, 0);
    RefreshSearchOption();
}

void Team_Search::OnTapMinMemberBtn(engine::ValueList param) {
    const auto step = ClickStep::StepOf(param);
    if (!step)
        return;
    // The upper end is the current maximum, not the team limit, so the minimum cannot pass it:
    // with a maximum of 20, one up from 20 gives 0.
    _minMemberStep = StepWrapped(_minMemberStep + *step, 0, _maxMemberStep, _maxMemberStep, 0);
    RefreshSearchOption();
}

void Team_Search::OnTapMaxMemberBtn(engine::ValueList param) {
    const auto step = ClickStep::StepOf(param);
    if (!step)
        return;
    // Mirrors the minimum's stepper: with a minimum of 5 and a limit of 50, one down from 5 gives
    // 50 and one up from 50 gives 5.
    _maxMemberStep = StepWrapped(_maxMemberStep + *step, _minMemberStep, _memberLimit, _memberLimit, _minMemberStep);
    RefreshSearchOption();
}

void Team_Search::OnTapSearch() {
    const engine::InputField* input = input_Search.Get();
    if (input == nullptr)
        return;
    const Query query = ParseQuery(input->GetText());
    if (query.text.empty())
        return;
    _privateInSeniorProperty.SetValue(false);
    if (MaxMember() < MinMember())
        return;
    // The values go by position, so their order is part of the request. The callback captures
    // nothing of the page and therefore stays valid if the page is gone when the reply comes.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("TeamLogic:SearchTeam",
                                     {engine::Value(query.field), engine::Value(query.text), engine::Value(MinMedal()),
                                      engine::Value(MinMember()), engine::Value(MaxMember()),
                                      engine::Value(std::int32_t{JoinLimit() ? 1 : 0})}),
        [](const Zarn::JsonRPCResult& reply) {
            if (reply.Success())
                Zarn::TeamSearchResultMgr::Inst()->UpdateSearchTeamResult(reply);
            else
                ShowTeamRefusal(reply);
        });
}

void Team_Search::UpdateSearchTeamResult(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length) {
    _privateSearchResultLabelProperty.SetValue(Zarn::LanguageManager::GetValue("FindResultLabel"));
    UpdateResult(std::move(teams), length);
}

void Team_Search::UpdateCanJoinedTeamsResult(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length) {
    _privateSearchResultLabelProperty.SetValue(Zarn::LanguageManager::GetValue("RecommendResultLabel"));
    UpdateResult(std::move(teams), length);
}

void Team_Search::UpdateResult(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length) {
    if (engine::InputField* input = input_Search.Get())
        input->SetText("");
    if (InSenior())
        _privateInSeniorProperty.SetValue(false);
    if (engine::ScrollRect* view = scroll.Get())
        view->SetVerticalNormalizedPosition(1.0f);
    _privateResultTextProperty.SetValue(length > 0 ? std::string() : Zarn::LanguageManager::GetValue("NoResultFound"));
    // A newer result replaces one still being filled, so that its rows never mix with the last.
    if (_filling.IsRunning())
        StopRoutine(_filling);
    _filling = StartRoutine(UpdateResult_Routine(std::move(teams), length));
}

// The list is taken by value because the routine outlives its caller's frame; the shared pointer
// keeps the records alive between frames.
engine::Routine Team_Search::UpdateResult_Routine(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length) {
    for (std::int32_t i = 0; i < length && teams && i < static_cast<std::int32_t>(teams->size()); ++i) {
        const std::shared_ptr<Zarn::TeamLeaderboard>& team = (*teams)[i];
        if (!team)
            break;
        Zarn::UIBindingHelper::GetItem(i, _privateResultList)->SetUp(*team, this);
        co_await engine::NextFrame{};
    }
    // Rows past the result are kept hidden for the next one.
    const auto& rows = _privateResultList.Items();
    // Runs after the last row is filled, so surplus rows of a longer earlier list stay visible
    // until then. With 30 rows and a result of 12, rows 12 to 29 are hidden; a length of 0 hides
    // them all.
    for (std::size_t i = static_cast<std::size_t>(length > 0 ? length : 0); i < rows.size(); ++i)
        rows[i]->SetActive(false);
}

} // namespace ZarnGUI
