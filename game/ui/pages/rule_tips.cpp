/*
 * Turns one looked-up text into a list of rule items: LinesOf fetches it, SplitLines cuts it at
 * line feeds and FillRules writes line k into item k.
 */
#include "game/ui/pages/rule_tips.h"

#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

// "a\nb" gives "a" and "b", and an empty text gives one empty line, so the result is never empty.
std::vector<std::string> RuleTipsFactory::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
}

void RuleTipsFactory::FillRules(Zarn::Collection<RuleTips>& rules, const std::vector<std::string>& lines) {
    // Only the items that have a line are written: three lines over five items leave items 3 and 4
    // with their old tips.
    for (std::size_t i = 0; i < lines.size(); ++i)
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), rules)->SetTips(lines[i]);
}

void RuleTipsFactory::InitRules(Zarn::Collection<RuleTips>& rules, const std::string& rulesKey) {
    FillRules(rules, SplitLines(LinesOf(rulesKey)));
}

std::string RuleTipsFactory::LinesOf(const std::string& key) {
    // The formatted lookup is the one that turns the written line breaks into real ones.
    return Zarn::LanguageManager::GetValue(key, std::span<const engine::Value>());
}

} // namespace ZarnGUI
