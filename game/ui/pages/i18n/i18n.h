#pragma once

#include "engine/base/value.h"
#include "game/core/collections/dictionaries.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The text table of the current language and its raw lookups. A bundle load replaces the table
/// object wholesale; a built-in load adds its entries into whatever table is current. Lookups take
/// no lock: the table is written only on the main thread, at start-up, logout and a language
/// change.
class I18N {
public:
    static std::vector<std::string> AllKeys();
    /// The empty text for an empty key, the text for a known key, otherwise the key itself.
    static std::string GetValue(std::string_view key);
    /// The same, with a found text composite-formatted by the arguments (only when there are
    /// any) and every backslash-n turned into a line break; a missing key gives the key as it is.
    static std::string GetValue(std::string_view key, std::span<const engine::Value> args);
    static std::string FormateValue(std::string_view text, std::span<const engine::Value> args);

    /// Adds the members of a JSON object to the table, in order. A text that is no JSON object
    /// changes nothing; a member whose value is not a string throws `InvalidCastError`, keeping
    /// the members read before it.
    static void LoadLanguage(std::string_view json);
    /// Makes that dictionary the table.
    static void LoadLanguage(std::shared_ptr<LanguageDictionary> dict);
    static void AddKV(const std::string& key, std::string text);
    static bool ContainsKey(std::string_view key);

private:
    static LanguageDictionary& Table();

    static inline std::shared_ptr<LanguageDictionary> _languageDict;
};

} // namespace Zarn
