/*
 * Turns the text of the "reward" parameter into the numbers and class names that the bubble's
 * properties expose. The class names are written first, then the entries are read into local
 * counters, and the counters reach the properties together after the loop. The per-class blueprint
 * counts are not in the text; they are computed from the chest table.
 */
#include "game/chests/pages/treasure_box_bubble.h"

#include "engine/base/formatter.h"
#include "engine/base/number_parse.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

void TreasureBoxBubble::OnBringIn() {
    ShowTreasure(Param.TryPopGet<std::string>("reward"));
}

void TreasureBoxBubble::ShowTreasure(std::string_view reward) {
    // One localized pattern serves all three names; the class letter is its only argument.
    const std::string type = Zarn::LanguageManager::GetValue("BpType");
    const auto named = [&type](const char* category) {
        const engine::Value args[] = {engine::Value(category)};
        return engine::Formatter::Format(type, args);
    };
    _privateBpBNameProperty.SetValue(named("B"));
    _privateBpANameProperty.SetValue(named("A"));
    _privateBpSNameProperty.SetValue(named("S"));
    if (reward.empty())
        return;
    int gold = 0, chips = 0, modules = 0, blueprints = 0, b = 0, a = 0, s = 0;
    std::size_t start = 0;
    // The bound includes size() so that a trailing "/" yields one last empty entry, which matches
    // no code. In "gold@500/LT@20" the first slash is at 8, so the second pass starts at 9.
    while (start <= reward.size()) {
        const auto slash = reward.find('/', start);
        const std::string_view entry =
            reward.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const auto at = entry.find('@');
        const std::string_view code = entry.substr(0, at);
        // An entry without "@" is all code and counts 0, as does an amount that is no integer.
        const int amount = at == std::string_view::npos
                               ? 0
                               : engine::NumberParse::TryParseInt32(std::string(entry.substr(at + 1))).value_or(0);
        if (code == "gold") {
            // Amounts are assigned, not summed, so a repeated code keeps its last amount.
            gold = amount;
        } else if (code == "XP") {
            chips = amount;
        } else if (code == "MK") {
            modules = amount;
        } else if (code == "LT") {
            blueprints = amount;
            const auto split = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>()->CalcSznManTreasureBlueprint(
                amount, Zarn::ChestCfgData::SznManBoxId);
            // Clearing first matters when "LT" comes twice: a class missing from the second split
            // must not keep the first one's count.
            b = a = s = 0;
            for (const auto& [category, count] : split) {
                if (category == "B")
                    b = count;
                else if (category == "A")
                    a = count;
                else if (category == "S")
                    s = count;
            }
        }
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    _privateGoldNumProperty.SetValue(gold);
    _privateChipNumProperty.SetValue(chips);
    _privatePMNumProperty.SetValue(modules);
    _privateBpNumProperty.SetValue(blueprints);
    _privateBpBNumProperty.SetValue(b);
    _privateBpANumProperty.SetValue(a);
    _privateBpSNumProperty.SetValue(s);
}

} // namespace ZarnGUI
