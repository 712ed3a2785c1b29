/*
 * Builds a rules page from the mode name it is opened with: that name completes the text keys for
 * the title and for three sections of heading and rule lines.
 */
#include "game/missions/battle/pop_page_battle_act_info.h"

#include "game/ui/pages/i18n/language_manager.h"

#include <utility>

namespace ZarnGUI {

void PopPage_BattleActInfo::OnCreate() {}

void PopPage_BattleActInfo::OnBringIn() {
    const std::string mode = Param.TryGet<std::string>("gameMode");
    if (mode.empty())
        return;
    using Zarn::LanguageManager;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("gameModeTitle_" + mode));
    const std::array<std::pair<Zarn::Property<std::string>*, Zarn::Collection<RuleTips>*>, 3> sections{{
        {&_privateModeSubHead1Property, &_privateModeSubInfo1Des},
        {&_privateModeSubHead2Property, &_privateModeSubInfo2Des},
        {&_privateModeSubHead3Property, &_privateModeSubInfo3Des},
    }};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        sections[i].first->SetValue(LanguageManager::GetValue("gameModeSubHead" + number + "_" + mode));
        const std::vector<std::string> lines =
            RuleTipsFactory::SplitLines(RuleTipsFactory::LinesOf("gameModeSubInfo" + number + "_" + mode));
        Zarn::Collection<RuleTips>& rules = *sections[i].second;
        RuleTipsFactory::FillRules(rules, lines);
        // Rows left from a longer text are dropped from the end, so the indexes still to visit do
        // not shift: 5 rows against 3 lines removes 4, then 3. The cast keeps the comparison
        // signed, since `k` starts at -1 for an empty list.
        for (int k = rules.Count() - 1; k >= static_cast<int>(lines.size()); --k)
            rules.Remove(k);
    }
}

} // namespace ZarnGUI
