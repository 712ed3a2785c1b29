/*
 * Splits a span into number slots, hides those not worth showing and joins the rest with unit
 * names. Plain and coloured countdowns share one routine; flight time has its own, and the clock
 * texts go straight through a format string. Countdown unit names are cached on first use, so a
 * language change needs a `Reset`, while flight time looks its names up on each call.
 */
#include "game/core/time/time_formatter.h"

#include "engine/base/formatter.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"

#include <array>
#include <cmath>
#include <limits>

namespace Zarn {

namespace {

// The order matches the unit name arrays, which are indexed by slot.
enum Slot { kDays, kHours, kMinutes, kSeconds, kSlotCount };
constexpr int kHidden = -1;

// Indexed by the numeric day of the week, so Sunday has to stay first.
constexpr std::array<std::string_view, 7> kWeekdayKeys{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

/// Whole seconds of a span, none when it is not positive; a span beyond the count's reach (a ban
/// for decades) holds at the largest count.
int WholeSeconds(double totalSeconds) {
    // Written as a negation so that NaN also ends here and never reaches the cast.
    if (!(totalSeconds > 0.0))
        return 0;
    constexpr int kMost = std::numeric_limits<int>::max();
    // The comparison is made in double because converting a value outside the range of int is
    // undefined.
    return totalSeconds >= static_cast<double>(kMost) ? kMost : static_cast<int>(totalSeconds);
}

void TrimTrailingBlanks(std::string& text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
}

/// Hides the slots from the end that hold nothing, up to the first that holds something.
template <std::size_t N>
void HideTrailingZeros(std::array<int, N>& slots) {
    // Slots already hidden are below 1 too, so the walk passes over them.
    for (std::size_t i = N; i-- > 0;) {
        if (slots[i] >= 1)
            break;
        slots[i] = kHidden;
    }
}

} // namespace

void TimeFormatter::LocalizeUnit() {
    if (_unitLocalized)
        return;
    for (std::size_t i = 0; i < TIME_UNIT.size(); ++i) {
        TimeUnit_Text[i] = Text(TIME_UNIT[i]);
        TimeUnit2_Text[i] = Text(TIME_UNIT2[i]);
        TimeUnit2One_Text[i] = LongUnitText(TIME_UNIT2[i], TIME_UNIT2_ONE[i], 1);
    }
    _unitLocalized = true;
}

void TimeFormatter::Reset() {
    _unitLocalized = false;
}

std::string TimeFormatter::GetColoredNum(const std::string& hexColor, int num) {
    // An empty colour gives bare digits without the tag.
    if (hexColor.empty())
        return std::to_string(num);
    return engine::Format(numColorFormat, hexColor, num);
}

std::string TimeFormatter::FormatTime(double totalSeconds, TimeUnitType tType) {
    return Format(totalSeconds, tType, nullptr);
}

std::string TimeFormatter::FormatTimeByColor(double totalSeconds, TimeUnitType tType, const std::string& colorHex) {
    return Format(totalSeconds, tType, &colorHex);
}

std::string TimeFormatter::Format(double totalSeconds, TimeUnitType tType, const std::string* colorHex) {
    // Has to come before the names are read below, since it fills them after a `Reset`.
    LocalizeUnit();
    _builder.clear();
    const auto number = [&](int value) {
        return colorHex ? GetColoredNum(*colorHex, value) : NumberText::Count(value);
    };
    const std::string space = LanguageSpace();
    const auto& names = tType == TimeUnitType::t2 ? TimeUnit2_Text : TimeUnit_Text;

    // For 93784 seconds the slots become 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4
    // seconds; the rules below then keep only the day and the hours.
    std::array<int, kSlotCount> slots{kHidden, kHidden, kHidden, kHidden};
    const int n = WholeSeconds(totalSeconds);
    if (n >= TimeManager::SecondsPerDay)
        slots[kDays] = n / TimeManager::SecondsPerDay;
    if (n >= 3600)
        slots[kHours] = n / 3600 % 24;
    if (n >= 60)
        slots[kMinutes] = n / 60 % 60;
    slots[kSeconds] = n % 60;
    // Two units at most: days drop minutes and seconds, hours drop seconds.
    if (slots[kDays] > 0)
        slots[kMinutes] = slots[kSeconds] = kHidden;
    if (slots[kHours] > 0)
        slots[kSeconds] = kHidden;
    // 3605 seconds has lost its 5 seconds by now, and its 0 minutes go here, which leaves the hour
    // alone.
    HideTrailingZeros(slots);

    for (int slot = kDays; slot < kSlotCount; ++slot) {
        if (slots[slot] == kHidden)
            continue;
        // A unit stands apart from its number as the language writes it: "59 s", "59秒".
        _builder += number(slots[slot]);
        _builder += space;
        _builder += tType == TimeUnitType::t2 && slots[slot] == 1 ? TimeUnit2One_Text[slot] : names[slot];
        if (slot != kSeconds)
            _builder += space;
    }
    // Reached with nothing written only when the span has no whole second; the zero takes the
    // ordinary seconds name, not the form after a 1.
    if (_builder.empty())
        _builder = number(0) + space + names[kSeconds];
    TrimTrailingBlanks(_builder);
    return _builder;
}

std::string TimeFormatter::FormatFlyTime(double totalSeconds, TimeUnitType tType) {
    std::array<int, 3> slots{kHidden, kHidden, kHidden};
    const int n = WholeSeconds(totalSeconds);
    if (n >= 3600)
        slots[0] = n / 3600;
    if (n >= 60)
        slots[1] = n / 60 % 60;
    // Seconds show only below one hour. Hours are not split into days: 90000 seconds reads as 25
    // hours.
    if (slots[0] < 1)
        slots[2] = n % 60;
    HideTrailingZeros(slots);

    const auto& keys = tType == TimeUnitType::t2 ? TIME_UNIT_H2 : TIME_UNIT_H;
    std::string text;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] == kHidden)
            continue;
        text += NumberText::Count(slots[slot]);
        text += tType == TimeUnitType::t2 ? std::string(" ") : LanguageSpace();
        // The forms after a 1 start with the day, which flight time lacks, hence the index shifted
        // by one.
        text += (tType == TimeUnitType::t2 ? LongUnitText(keys[slot], TIME_UNIT2_ONE[slot + 1], slots[slot])
                                           : Text(keys[slot])) +
                ' ';
    }
    if (text.empty())
        text = "0 " + Text(keys[2]);
    TrimTrailingBlanks(text);
    return text;
}

std::string TimeFormatter::ConvertToTime(float time) {
    // Rounding up keeps a countdown from showing zero while time is left: 59.2 becomes 60 and
    // reads "00:01:00".
    const int s = static_cast<int>(std::ceil(time));
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeFormatter::ConvertToTimeIgnoreHours(float time) {
    // The rounding comes before the hours are dropped, so 3599.5 becomes 3600 and reads "00:00".
    const int s = static_cast<int>(std::ceil(time));
    return engine::Format("{0:D2}:{1:D2}", s % 3600 / 60, s % 60);
}

std::string TimeFormatter::SecondToMinSecFormate(float timer, bool ingoreFirstZero) {
    // Rounds down, unlike the clock texts above: 125.9 gives 2 minutes and 5 seconds, "02:05" or
    // "2:05".
    const int minutes = static_cast<int>(std::floor(timer / 60.0f));
    const int seconds = static_cast<int>(std::floor(timer - minutes * 60.0f));
    return engine::Format(ingoreFirstZero ? "{0:0}:{1:00}" : "{0:00}:{1:00}", minutes, seconds);
}

int TimeFormatter::SecToMin(float seconds) {
    return static_cast<int>(std::floor(seconds / 60.0f));
}

double TimeFormatter::DateTimeStrToSeconds(const std::string& dateTimeStr) {
    return (engine::DateTime::Parse(dateTimeStr) - TimeManager::UNIX_START).TotalSeconds();
}

std::string TimeFormatter::ConvertDateToWeeklyTime(engine::DateTime date) {
    const std::string weekday = Text(kWeekdayKeys[static_cast<std::size_t>(date.DayOfWeek())]);
    return engine::Format("{0}:{1}:{2:D2}", weekday, date.Hour(), date.Minute());
}

engine::DateTime TimeFormatter::RoundSecondToMinute(engine::DateTime date) {
    const int s = date.Second();
    if (s == 0)
        return date;
    // Exactly 30 seconds goes up, so 10:15:30 becomes 10:16:00. Adding seconds lets the change
    // carry into the next hour or day.
    return s < 30 ? date.AddSeconds(-s) : date.AddSeconds(60 - s);
}

} // namespace Zarn
