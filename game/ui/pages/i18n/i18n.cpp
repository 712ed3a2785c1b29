/*
 * Keeps the current language's texts in one shared dictionary and looks them up, formatting them
 * on request. Loads either merge JSON members into that dictionary or swap it for another. A
 * missing key comes back as itself, so gaps show on screen instead of failing.
 */
#include "game/ui/pages/i18n/i18n.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/text/number_text.h"

namespace Zarn {

LanguageDictionary& I18N::Table() {
    // Made on first use, so lookups before any load work on an empty table.
    if (!_languageDict)
        _languageDict = std::make_shared<LanguageDictionary>();
    return *_languageDict;
}

std::vector<std::string> I18N::AllKeys() {
    return Table().Keys();
}

std::string I18N::GetValue(std::string_view key) {
    if (key.empty())
        return "";
    std::string text;
    return Table().TryGetValue(std::string(key), text) ? text : std::string(key);
}

std::string I18N::GetValue(std::string_view key, std::span<const engine::Value> args) {
    if (key.empty())
        return "";
    std::string text;
    // Only a found text is formatted; a missing key keeps its braces and backslashes.
    return Table().TryGetValue(std::string(key), text) ? FormateValue(text, args) : std::string(key);
}

std::string I18N::FormateValue(std::string_view text, std::span<const engine::Value> args) {
    // Without arguments the composer is skipped, so braces in such a text stay literal. Line
    // breaks are converted afterwards, which means a backslash-n brought in by an argument becomes
    // a break too.
    std::string formatted = args.empty() ? std::string(text) : NumberText::Compose(text, args);
    // Texts write their line breaks as the two characters backslash and n.
    std::string result;
    result.reserve(formatted.size());
    for (std::size_t i = 0; i < formatted.size(); ++i) {
        // The bounds test keeps a lone backslash at the very end as it is. The extra step skips
        // the n, so the four characters a, backslash, n, b become three.
        if (formatted[i] == '\\' && i + 1 < formatted.size() && formatted[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += formatted[i];
        }
    }
    return result;
}

void I18N::LoadLanguage(std::string_view json) {
    const auto parsed = engine::Json::TryParse(json);
    const auto members = parsed ? parsed->AsDict() : nullptr;
    if (!members)
        return;
    LanguageDictionary& table = Table();
    for (const auto& entry : *members) {
        // A null member is stored as an empty text: the key then counts as known and shows
        // nothing, not its own name.
        if (entry.value.IsNone())
            table.Set(entry.key, "");
        else if (entry.value.Is<std::string>())
            table.Set(entry.key, entry.value.Get<std::string>());
        else
            throw engine::InvalidCastError("The text of " + entry.key + " is not a string");
    }
}

void I18N::LoadLanguage(std::shared_ptr<LanguageDictionary> dict) {
    // The dictionary is shared, not copied, so later `AddKV` calls write into the caller's object
    // as well. Null gives a fresh empty table.
    _languageDict = dict ? std::move(dict) : std::make_shared<LanguageDictionary>();
}

void I18N::AddKV(const std::string& key, std::string text) {
    Table().Set(key, std::move(text));
}

bool I18N::ContainsKey(std::string_view key) {
    return Table().ContainsKey(std::string(key));
}

} // namespace Zarn
