#include "game/chests/pages/pop_page_prop_info_page.h"

#include "engine/base/formatter.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace ZarnGUI {

void PopPage_PropInfoPage::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ItemsProbability"));
}

void PopPage_PropInfoPage::OnBringIn() {
    ShowChest(Param.TryGet<std::int32_t>("ChestId"));
}

std::string PopPage_PropInfoPage::FormatProbability(double probability) {
    return fmt::format("{:.3f} %", probability * 100.0);
}

void PopPage_PropInfoPage::ShowChest(std::int32_t chestId) {
    cheatId = chestId;
    _props.clear();
    const auto chests = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>();
    const auto* cards = chests->GetBpCardProb(chestId);
    const auto cardOf = [cards](const char* category) -> double {
        if (cards == nullptr)
            return 0.0;
        const auto found = cards->find(category);
        return found != cards->end() ? found->second : 0.0;
    };
    for (const char* category : cats) {
        const double share = chests->GetBlueprintProb(chestId, category);
        if (share > 0.0)
            _props.emplace_back(Zarn::LocalizeUtils::GetBpTypeName(std::string_view(category)),
                                share * (1.0 - cardOf(category)));
    }
    const std::string cardTitle = Zarn::LanguageManager::GetValue("BlueprintCardTitle");
    for (const char* category : cats) {
        const double card = cardOf(category);
        if (card <= 0.0)
            continue;
        // A class C card stands for every class the chest does not give blueprints of.
        const double share = std::string_view(category) == "C" ? 1.0 - (chests->GetBlueprintProb(chestId, "B") +
                                                                        chests->GetBlueprintProb(chestId, "A") +
                                                                        chests->GetBlueprintProb(chestId, "S"))
                                                               : chests->GetBlueprintProb(chestId, category);
        const engine::Value args[] = {engine::Value(category)};
        _props.emplace_back(engine::Formatter::Format(cardTitle, args), card * share);
    }
    int row = 0;
    for (const auto& [name, probability] : _props)
        Zarn::UIBindingHelper::GetItem(row++, _privatePropInfoList)->Set(name, FormatProbability(probability), true);
    for (; row < _privatePropInfoList.Count(); ++row)
        _privatePropInfoList.GetItem(row)->Hide();
}

} // namespace ZarnGUI
