/*
 * Lists the supported languages as tappable items and carries a confirmed choice through to a
 * reload of the hangar. OnCreate fills the list and OnBringIn sets up the items again at each
 * showing, matching them to languages by position. A tap changes nothing by itself: the switch
 * happens in the dialog's confirm handler.
 */
#include "game/hangar/settings/setting_language.h"

#include "game/audio/units_audio_helper.h"
#include "game/hangar/settings/pop_page_setting_page.h"
#include "game/startup/scenes/level_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

void LanguageItem::SetUp(engine::SystemLanguage itemLanguage, const std::string& name) {
    _privateLanguageProperty.SetValue(name);
    language = itemLanguage;
    if (language == Zarn::LanguageManager::CurrentLanguage)
        _privateSelectedProperty.SetValue(true);
}

void LanguageItem::Click() {
    // A tap on the language already in use skips the dialog and only plays the click sound.
    if (language != Zarn::LanguageManager::CurrentLanguage) {
        // The handler runs after Click has returned, so it keeps its own copy of the language and
        // does not need this item to be alive by then.
        const engine::SystemLanguage chosen = language;
        DialogPage::Show("ChangeLanguageTitle", "ChangeLanguageMsg", "", "Cancel", {}, "Ok",
                         DialogPage::Handler([chosen] {
                             if (Zarn::LanguageManager::Exist())
                                 Zarn::LanguageManager::Inst()->SetLanguage(chosen);
                             // The hangar is loaded again, so that every page is made in the new language.
                             Zarn::LevelManager::SwitchLanguage();
                         }),
                         true, true);
    }
    Zarn::UnitsAudioHelper::PlayeUIClip("BtnClip01");
}

Setting_LanguageModel::Setting_LanguageModel(AbstractPage* page) : AbstractModel(page) {}

void Setting_Language::OnCreate() {
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages()) {
        auto item = std::make_shared<LanguageItem>();
        item->SetUp(language, name);
        StandardModel->LanguageItemList().Add(item);
    }
}

void Setting_Language::OnBringIn() {
    int index = 0;
    // Index 0 is the first supported language, the same order in which OnCreate added the items.
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages())
        Zarn::UIBindingHelper::GetItem(index++, StandardModel->LanguageItemList())->SetUp(language, name);
    // The way back from the languages is the settings pop-up's own view.
    if (auto* settings = dynamic_cast<PopPage_SettingPage*>(ParentPage.Get()))
        settings->SetFuncBack(PopPage_SettingPage::BackAction(settings, &PopPage_SettingPage::ShowActiveTab));
}

} // namespace ZarnGUI
