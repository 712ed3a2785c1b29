/*
 * Splits the avatar string handed to the page into a flag index and a badge index, lets the arrows
 * move them, and joins them into one string again on confirming. The two indices are the state
 * that counts: bring-in and each tap that yields a step change them first and then call Refresh,
 * which derives icons and labels from them.
 */
#include "game/teams/create/team_edit_avatar.h"

#include "engine/base/number_parse.h"
#include "game/core/text/number_text.h"
#include "game/teams/create/click_step.h"
#include "game/teams/info/view_team_avatar_binding.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {
namespace {

// The same key is read on bring-in and written on confirming, so both directions of the exchange
// must keep it.
constexpr const char* kAvatarParam = "TeamAvatar";

} // namespace

// Passing an end lands on the opposite end however large the step: 9 + 1 = 10 gives 1, and 1 - 1 =
// 0 gives 9.
std::int32_t Team_EditAvatar::Stepped(std::int32_t index, std::int32_t step) {
    const std::int32_t next = index + step;
    if (next < 1)
        return Limit;
    if (next > Limit)
        return 1;
    return next;
}

std::int32_t Team_EditAvatar::IndexOf(const std::string& digits) {
    return engine::NumberParse::TryParseInt32(digits).value_or(1);
}

void Team_EditAvatar::OnBringIn() {
    std::string badge;
    std::string flag;
    Zarn::ViewTeamAvatarBinding::ParseAvatar(Param.TryGet<std::string>(kAvatarParam, ""), badge, flag);
    _flagIndex = IndexOf(flag);
    _badgeIndex = IndexOf(badge);
    Refresh();
}

void Team_EditAvatar::Refresh() {
    _privateBackIconProperty.SetValue("Team_B_" + std::to_string(_flagIndex));
    _privateForeIconProperty.SetValue("Team_F_" + std::to_string(_badgeIndex));
    _privateBackLabelProperty.SetValue(Zarn::LanguageManager::GetValue("BackLabel") + " " +
                                       Zarn::NumberText::Ratio(_flagIndex, Limit));
    _privateForeLabelProperty.SetValue(Zarn::LanguageManager::GetValue("ForeLabel") + " " +
                                       Zarn::NumberText::Ratio(_badgeIndex, Limit));
}

void Team_EditAvatar::OnTapBack(engine::ValueList param) {
    if (const auto step = ClickStep::StepOf(param)) {
        _flagIndex = Stepped(_flagIndex, *step);
        Refresh();
    }
}

void Team_EditAvatar::OnTapFore(engine::ValueList param) {
    if (const auto step = ClickStep::StepOf(param)) {
        _badgeIndex = Stepped(_badgeIndex, *step);
        Refresh();
    }
}

void Team_EditAvatar::OnTapConfirm() {
    // The flag goes first and no separator follows: flag 3 and badge 7 give "37". This relies on
    // one digit per part; with a Limit above 9, "112" could mean 1 and 12 or 11 and 2.
    const auto param = PageParam::Hash(kAvatarParam, std::to_string(_flagIndex) + std::to_string(_badgeIndex));
    PageMgr::ShowPopTabPage("PopPage_Team", "Team_Create", param.get());
}

} // namespace ZarnGUI
