/*
 * Turns the JSON text of a language asset into a Language, all or nothing: when the record, its
 * Dict or one of the texts is unusable, an error is logged and null returned.
 */
#include "game/ui/pages/i18n/language.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::shared_ptr<Language> Language::FromText(std::string_view text) {
    const auto parsed = engine::Json::TryParse(text);
    const auto record = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* dict = record ? record->Find("Dict") : nullptr;
    const auto members = dict ? dict->AsDict() : nullptr;
    if (!members) {
        engine::Log::Error("A language asset holds no texts");
        return nullptr;
    }
    auto language = std::make_shared<Language>();
    // A version that is missing or does not convert to 32 bits leaves the default of 1 and is no
    // error.
    if (const engine::Value* version = record->Find("VersionCode"); version && version->TryToInt32())
        language->VersionCode = *version->TryToInt32();
    for (const auto& entry : *members) {
        if (!entry.value.Is<std::string>()) {
            engine::Log::Error("The text of " + entry.key + " in a language asset is not a string");
            return nullptr;
        }
        language->Dict->Set(entry.key, entry.value.Get<std::string>());
    }
    return language;
}

} // namespace Zarn
