/*
 * Runs one form both for founding a team and for editing the player's own; OnBringIn() chooses by
 * membership. The input fields, the avatar and the two stepper indexes hold the choices, and
 * Refresh() must follow each change of an index to bring the shown values up to date. The avatar
 * is chosen on another tab, so flags decide whether a return keeps the form or loads it again.
 * Founding passes through a purchase before its request, editing sends its request directly, and
 * both give a failed reply to ShowTeamRefusal().
 */
#include "game/teams/create/team_create.h"
#include "game/missions/tasks/achievement_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/ui/input_field.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/teams/create/click_step.h"
#include "game/teams/create/team_refusal_tip.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/pop_tabs_page.h"
#include "game/ui/pages/tips_mgr.h"

#include <string_view>

namespace ZarnGUI {
namespace {

constexpr const char* kHostPage = "PopPage_Team";
constexpr const char* kAvatarEditor = "Team_EditAvatar";
constexpr const char* kAvatarParam = "TeamAvatar";
/// Flag 1 with badge 1, the avatar a new team starts from.
constexpr const char* kFirstAvatar = "11";
constexpr const char* kGold = "gold";
constexpr std::int32_t kRequireStepSize = 100;
/// `TeamTypeEnum` has three members: open, on approval, closed.
constexpr std::int32_t kTeamTypeCount = 3;

bool IsBlank(std::string_view text) {
    return engine::NumberParse::Trim(text).empty();
}

std::shared_ptr<Zarn::TeamProfile> OwnTeam() {
    return Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
}

/// Keeps an input's text as `process` makes it, as the player types.
void KeepFiltered(engine::InputField* field, std::string (*process)(const std::string&), std::int32_t limit) {
    if (field == nullptr)
        return;
    field->SetCharacterLimit(limit);
    // The handler keeps a Ref rather than the raw pointer, so it can tell when the field is gone
    // and do nothing.
    const engine::Ref<engine::InputField> ref(field);
    field->OnValueChanged() += [ref, process](const std::string& text) {
        engine::InputField* edited = ref.Get();
        if (edited == nullptr)
            return;
        const std::string kept = process(text);
        // Writing back only a changed text keeps the handler from going round in circles should
        // SetText() raise the event again: text that the filter leaves alone is not set a second
        // time.
        if (kept != text)
            edited->SetText(kept);
    };
}

/// The filter that masks forbidden words; a word it caught is told the player once, as he types it.
std::string Masked(const std::string& text, std::int32_t limit) {
    bool forbidden = false;
    std::string kept = Zarn::InputFilter::Filter(text, forbidden, limit);
    if (forbidden)
        TipsMgr::Inst()->Create("TeamTextFiltered", Zarn::UIDataUtils::RED_TXT_COLOR);
    return kept;
}

} // namespace

std::string Team_Create::ProcessNameInput(const std::string& text) {
    // Line breaks go before the masking, so the word filter sees the name as one line. If
    // RemoveNewline() gives no value, the name becomes empty.
    const std::string oneLine = Zarn::InputFilter::RemoveNewline(text).value_or(std::string());
    return Masked(oneLine, Zarn::CfgDataCollection::GetMiscCfgData()->TeamNameCharacterLimit());
}

std::string Team_Create::ProcessDescInput(const std::string& text) {
    return Masked(text, Zarn::CfgDataCollection::GetMiscCfgData()->TeamDescCharacterLimit());
}

void Team_Create::OnCreate() {
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    KeepFiltered(input_Name.Get(), &Team_Create::ProcessNameInput, misc->TeamNameCharacterLimit());
    KeepFiltered(input_Desc.Get(), &Team_Create::ProcessDescInput, misc->TeamDescCharacterLimit());
    // An exclusive bound, unlike condition2Limit below: the type index runs from 0 to 2.
    condition1Limit = kTeamTypeCount;
    // Counts whole steps, and the last one may be chosen. A medal limit of 1050 gives 10 by
    // integer division, so the highest requirement offered is 1000.
    condition2Limit = misc->TeamMedalRequireLimit() / kRequireStepSize;
    _privateCostValProperty.SetValue(misc->CreateTeamGold());
}

void Team_Create::OnObjectDestroyed() {
    for (const engine::Ref<engine::InputField>* input : {&input_Name, &input_Desc}) {
        if (engine::InputField* field = input->Get())
            field->OnValueChanged().Clear();
    }
    // The host is another page and may outlive this one, so the handler comes off here and a later
    // dismissal does not reach a destroyed page.
    if (AbstractPage* host = _host.Get())
        host->DissmissEvent -= {this, &Team_Create::OnHostDismissed};
    AbstractPage::OnObjectDestroyed();
}

void Team_Create::OnBringIn() {
    const bool inTeam = Zarn::UserProfile::Inst().InTeam();
    const std::string avatar = Param.TryPopGet<std::string>(kAvatarParam, "");
    // Three things must hold to keep the form: the tab was left through OnTapEdit(), the form has
    // been loaded, and membership is the same as at that loading. A player who joined a team in
    // between gets a full Load(), as the founding entries do not describe that team.
    const bool fromAvatarEditor = _inAvatarEditor && _loaded && inTeam == _loadedInTeam;
    // Lowered as soon as it is read, so one trip to the editor spares one return from reloading.
    _inAvatarEditor = false;
    if (fromAvatarEditor) {
        // Only the avatar comes back; what was chosen and typed before stays as it was.
        if (!avatar.empty())
            _privateTeamAvatarProperty.SetValue(avatar);
        // The gold may have changed while the editor was up, so whether it covers the price is
        // worked out again. A member pays nothing here and skips it.
        if (!inTeam)
            _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(kGold, CostVal(), false));
        Refresh();
        return;
    }
    Load(inTeam, avatar);
}

void Team_Create::OnDismiss(bool destroyed) {
    // The founding form's refusals speak of the form: leaving it for another tab ends them.
    for (const char* key : {"TeamNameIsNull", "TeamTextFiltered"})
        TipsMgr::Inst()->Withdraw(key);
    WithdrawTeamRefusal();
    AbstractPage::OnDismiss(destroyed);
}

void Team_Create::Load(bool inTeam, const std::string& avatar) {
    _privateInTeamProperty.SetValue(inTeam);
    _loaded = true;
    _loadedInTeam = inTeam;
    if (inTeam) {
        const auto team = OwnTeam();
        // An avatar handed in with the page wins over the team's saved one, and stays a choice on
        // the form until OnTapConfirm() sends it.
        _privateTeamAvatarProperty.SetValue(avatar.empty() ? team->TeamAvatar : avatar);
        if (engine::InputField* name = input_Name.Get())
            name->SetText(team->TeamName);
        if (engine::InputField* desc = input_Desc.Get())
            desc->SetText(team->TeamDesc);
        condition1Index = team->TeamType;
        // A saved requirement of 300 becomes step 3, which Refresh() multiplies back to 300.
        condition2Index = team->TeamRequire / kRequireStepSize;
    } else {
        // The name and the description keep what was typed.
        _privateTeamAvatarProperty.SetValue(avatar.empty() ? std::string(kFirstAvatar) : avatar);
        _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(kGold, CostVal(), false));
        condition1Index = 0;
        condition2Index = 0;
    }
    Refresh();
}

// The indexes are the source and the shown values follow from them: a condition2Index of 4 shows
// 400.
void Team_Create::Refresh() {
    _privateCondition1Property.SetValue(Zarn::LocalizeUtils::GetTeamType(condition1Index));
    _privateCondition2Property.SetValue(condition2Index * kRequireStepSize);
}

std::string Team_Create::InputText(const engine::Ref<engine::InputField>& input) const {
    // A field that is gone reads as empty text, which OnTapCreate() then refuses as a blank name.
    const engine::InputField* field = input.Get();
    return field != nullptr ? field->GetText() : std::string();
}

void Team_Create::OnTapEdit() {
    // Subscribes once for each new host. Further taps under the same parent leave the handler
    // alone, and a changed parent moves it over from the old one, so handlers do not pile up.
    if (AbstractPage* host = ParentPage.Get(); host != nullptr && host != _host.Get()) {
        if (AbstractPage* old = _host.Get())
            old->DissmissEvent -= {this, &Team_Create::OnHostDismissed};
        _host = engine::Ref<AbstractPage>(*host);
        host->DissmissEvent += {this, &Team_Create::OnHostDismissed};
    }
    _inAvatarEditor = true;
    // The call takes a raw pointer, so the named local keeps the parameters alive until it
    // returns.
    const auto param = PageParam::Hash(kAvatarParam, TeamAvatar());
    PageMgr::ShowPopTabPage(kHostPage, kAvatarEditor, param.get());
}

void Team_Create::OnHostDismissed(AbstractPage*) {
    // A pop-up closed while the editor was up: the next showing starts afresh.
    _inAvatarEditor = false;
}

void Team_Create::OnTapCondition1(engine::ValueList param) {
    const auto step = ClickStep::StepOf(param);
    if (!step)
        return;
    // Wraps at both ends: -1 from 0 gives 2, and 1 from 2 gives 0. A larger overshoot also lands
    // on the far end and not on a remainder, so 2 from 2 gives 0 as well.
    condition1Index += *step;
    if (condition1Index < 0)
        condition1Index = condition1Limit - 1;
    else if (condition1Index >= condition1Limit)
        condition1Index = 0;
    Refresh();
}

void Team_Create::OnTapCondition2(engine::ValueList param) {
    const auto step = ClickStep::StepOf(param);
    if (!step)
        return;
    // The steps run from 0 to the limit, both included.
    condition2Index += *step;
    // The limit is itself a valid step, so going below 0 lands on it and not on one less. With a
    // limit of 10, -1 from 0 gives 10, shown as 1000, and one more step up gives 0.
    if (condition2Index < 0)
        condition2Index = condition2Limit;
    else if (condition2Index > condition2Limit)
        condition2Index = 0;
    Refresh();
}

void Team_Create::OnTapCreate() {
    if (IsBlank(InputText(input_Name))) {
        TipsMgr::Inst()->Create("TeamNameIsNull", Zarn::UIDataUtils::RED_TXT_COLOR);
        return;
    }
    // Short of gold, the purchase offers diamonds for the rest; the server takes the price.
    const engine::Ref<Team_Create> self(*this);
    Zarn::PurchaseWorkflow::Inst().StartPurchase(Zarn::ResCost(kGold, CostVal()),
                                                 Zarn::PurchaseWorkflow::Action([self] {
                                                     // The page may be gone by the time the purchase runs
                                                     // this action; then no request is sent.
                                                     if (Team_Create* page = self.Get())
                                                         page->RequestCreate();
                                                 }));
}

void Team_Create::RequestCreate() {
    // Membership is tested here and not at the tap, since it may have changed while the purchase
    // was running.
    if (Zarn::UserProfile::Inst().InTeam()) {
        engine::Log::Warning("you are in a team");
        return;
    }
    // The form is read now, so whatever was edited since the tap is what gets sent. The reply
    // handler captures nothing and works without the page.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("TeamLogic:CreateTeam",
                                     {engine::Value(InputText(input_Name)), engine::Value(TeamAvatar()),
                                      engine::Value(condition1Index), engine::Value(Condition2()),
                                      engine::Value(InputText(input_Desc))}),
        [](const Zarn::JsonRPCResult& reply) {
            if (!reply.Success()) {
                ShowTeamRefusal(reply);
                return;
            }
            PageHepler::ShowMyTeam();
            Zarn::ProfileMgr::Get<Zarn::AchievementProfile>()->RefreshAchievement();
        });
}

void Team_Create::OnTapConfirm() {
    const auto team = OwnTeam();
    const std::string desc = InputText(input_Desc);
    // Compares exactly the four values the edit request carries; the name is neither compared nor
    // sent.
    if (desc == team->TeamDesc && Condition2() == team->TeamRequire && condition1Index == team->TeamType &&
        TeamAvatar() == team->TeamAvatar) {
        // With nothing changed no request goes out, and the page goes back if its parent is a
        // PopTabsPage.
        if (auto* tabs = dynamic_cast<PopTabsPage*>(ParentPage.Get()))
            tabs->OnTapBack();
        return;
    }
    const std::int32_t self = Zarn::UserProfile::Inst().id();
    // Checked only once there is something to send, so a member without editing rights can still
    // leave an unchanged form through this button.
    if (!Zarn::UserProfile::Inst().InTeam() || !team->CanEditTeam(self)) {
        engine::Log::Warning("you are not in a team or not commander");
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("TeamLogic:EditTeam", {engine::Value(TeamAvatar()), engine::Value(condition1Index),
                                                            engine::Value(Condition2()), engine::Value(desc)}),
        [](const Zarn::JsonRPCResult& reply) {
            if (reply.Success())
                PageHepler::ShowMyTeam();
            else
                ShowTeamRefusal(reply);
        });
}

} // namespace ZarnGUI
