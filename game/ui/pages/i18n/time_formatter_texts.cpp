/*
 * Connects TimeFormatter to LanguageManager for its unit words and spacing.
 */
#include "game/core/time/time_formatter.h"

#include "game/ui/pages/i18n/language_manager.h"

// The time formatter's words, from the current language.
namespace Zarn {

std::string TimeFormatter::Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

// The singular needs both the number 1 and a language that has `oneKey`; otherwise `key` serves.
std::string TimeFormatter::LongUnitText(std::string_view key, std::string_view oneKey, int number) {
    return Text(number == 1 && LanguageManager::ContainsKey(oneKey) ? oneKey : key);
}

std::string TimeFormatter::LanguageSpace() {
    return LanguageManager::GetLanguageSpace();
}

} // namespace Zarn
