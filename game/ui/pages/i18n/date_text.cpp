/*
 * Writes dates by handing their parts to format texts of the current language. Single dates all go
 * through `Form`; ranges first compare the calendar parts and join two finished texts only when
 * these differ. The two ends are written in the order given, without a check that the first is the
 * earlier.
 */
#include "game/ui/pages/i18n/date_text.h"

#include "game/ui/pages/i18n/language_manager.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Zarn {
namespace {

constexpr int kMonths = 12;

/// The month's short name from the language's twelve, "|"-separated; its number where the
/// language lists fewer.
std::string MonthName(int month) {
    const std::string names = LanguageManager::GetValue("DateMonthNames");
    std::vector<std::string_view> parts;
    // The parts are views into `names`, which must stay alive and unchanged until the chosen one
    // is copied out.
    std::string_view rest(names);
    for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        parts.push_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    // The text after the last bar is a part too, so twelve names need eleven bars. A text with no
    // bar is a single part and falls back to the number; with twelve, month 1 takes index 0.
    parts.push_back(rest);
    if (parts.size() != kMonths || month < 1 || month > kMonths)
        return std::to_string(month);
    return std::string(parts[static_cast<std::size_t>(month - 1)]);
}

// The forms take the year, the month's number, the day and the month's name, in that order.
std::string Form(std::string_view key, engine::DateTime at) {
    // Every form gets all four values, even a month form that has no use for the day.
    return LanguageManager::GetValue(key, at.Year(), at.Month(), at.Day(), MonthName(at.Month()));
}

std::string Range(const std::string& from, const std::string& to) {
    return LanguageManager::GetValue("DateRange", from, to);
}

} // namespace

std::string DateText::Day(engine::DateTime at) {
    return Form("DateDay", at);
}

std::string DateText::DayShort(engine::DateTime at) {
    return Form("DateDayShort", at);
}

std::string DateText::Month(engine::DateTime at) {
    return Form("DateMonth", at);
}

std::string DateText::DayRange(engine::DateTime from, engine::DateTime to) {
    // Only the dates count: 08:00 and 20:00 of one day give that day alone.
    return from.Date() == to.Date() ? Day(from) : Range(Day(from), Day(to));
}

std::string DateText::DayShortRange(engine::DateTime from, engine::DateTime to) {
    return from.Date() == to.Date() ? DayShort(from) : Range(DayShort(from), DayShort(to));
}

std::string DateText::MonthRange(engine::DateTime from, engine::DateTime to) {
    // The year is compared too, so December 2026 to December 2027 stays a range.
    const bool oneMonth = from.Year() == to.Year() && from.Month() == to.Month();
    return oneMonth ? Month(from) : Range(Month(from), Month(to));
}

} // namespace Zarn
