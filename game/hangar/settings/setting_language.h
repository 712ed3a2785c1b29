#pragma once

#include "engine/device/system_language.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <string>

namespace ZarnGUI {

/// One language of the language page, under its own name; a tap asks before switching to it.
class LanguageItem : public Zarn::ItemContext {
public:
    engine::SystemLanguage language = engine::SystemLanguage::English;

    bool Selected() const { return _privateSelectedProperty.Value; }
    std::string Language() const { return _privateLanguageProperty.Value; }
    /// Marks the item when it is the current language; it never clears the mark.
    void SetUp(engine::SystemLanguage itemLanguage, const std::string& name);
    void Click() override;

private:
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::Property<std::string> _privateLanguageProperty;
};

class Setting_LanguageModel : public AbstractModel {
public:
    explicit Setting_LanguageModel(AbstractPage* page);
    Zarn::Collection<LanguageItem>& LanguageItemList() { return _privateLanguageItemList; }

private:
    Zarn::Collection<LanguageItem> _privateLanguageItemList;
};

/// The settings tab that lists the supported languages and marks the current one. A confirmed
/// change is stored and the hangar is loaded again in the new language.
class Setting_Language : public AbstractPageOf<Setting_LanguageModel> {
protected:
    void OnCreate() override;
    void OnBringIn() override;
};

} // namespace ZarnGUI
