/*
 * Holds a moment as a count of 100-nanosecond ticks since 0001-01-01 and turns it to and from
 * calendar dates, Unix time and text. Calendar fields are worked out from the ticks on request
 * through CivilFromDays, and the constructor from date parts goes the other way through
 * DaysFromCivil. The Add methods here meet in AddTicks, which throws when the result would leave
 * the range. ToString expands a one-letter format into a pattern and walks it run by run, while
 * TryParse reads a few numeric layouts and leaves the range checks to Build. No zone is stored, so
 * local and UTC values look alike.
 */
#include "engine/base/date_time.h"

#include "engine/base/errors.h"
#include "engine/base/format_pattern.h"
#include "engine/base/number_parse.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kDaysTo1970 = 719162; // days from 0001-01-01 to 1970-01-01

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Indexed by the value of DayOfWeek, so Sunday must stay first.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct Civil {
    int year;
    int month;
    int day;
};

/// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division in C++ rounds towards zero, so negative years are shifted first to round down: year
    // -1 gives -400 / 400 = -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0. For 15 May the month index is 2, (153 * 2 + 2) / 5 = 61
    // days of March and April, and 61 + 15 - 1 = 75.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01 the era is 4 and the day in it 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The exact inverse of DaysFromCivil, with the same eras and March-based years; a change to one
// must be matched in the other.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 75 gives (375 + 2) / 153 = 2, two months after March, and the day is then 75 - 61 + 1 =
    // 15, so 15 May.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that the March-based count took from them.
    return Civil{static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(std::int64_t ticks) {
    // Ticks are never negative, so the division drops the time of day and always rounds down to
    // the whole day.
    return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysTo1970);
}

[[noreturn]] void Unrepresentable() {
    throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
}

using detail::PatternRun;
using detail::TickFraction;
using detail::ZeroPadded;

constexpr std::string_view kWhat = "date-time";

// Returns a view of a literal, so ToString may put it in place of the caller's format. An unknown
// letter gives an empty view, which ToString turns into an error.
std::string_view StandardPattern(char c) {
    switch (c) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 'R':
    case 'r':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

[[noreturn]] void BadFormat(std::string_view format) {
    detail::BadPattern(kWhat, format);
}

/// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // Moves on only when the character matches, so a failed call leaves the cursor where it was
    // for another attempt.
    bool Take(char c) {
        if (!Done() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // Stops after maxDigits and leaves further digits unread, so the caller's next step refuses
    // them: in "2024-123-1" the month reads as 12 and the separator test then meets the 3. The
    // callers ask for at most four digits, so the value cannot overflow.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        std::size_t n = 0;
        int value = 0;
        while (!Done() && n < maxDigits && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++n;
        }
        if (n < minDigits)
            return std::nullopt;
        return value;
    }
};

std::optional<DateTime> Build(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t fractionTicks) {
    // Checked here so that bad input gives an empty result, where the constructor would throw. The
    // month must be tested before DaysInMonth, which throws for one out of range. Hours, minutes
    // and seconds need no lower bound, as Reader takes no minus sign.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second).AddTicks(fractionTicks);
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    // Other methods divide and take remainders of the ticks without a sign check, so no negative
    // value may get in.
    if (ticks < 0 || ticks > kMaxTicks)
        throw ArgumentError("Ticks must be between DateTime.MinValue and DateTime.MaxValue.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw ArgumentError("Year, Month, Day, Hour, Minute, Second or Millisecond parameters describe an "
                            "un-representable DateTime.");
    // For 0001-01-01 DaysFromCivil gives -719162, so the sum is 0 and the tick count starts there.
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    _ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
             second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return UnixEpoch().AddSeconds(seconds);
}
DateTime DateTime::FromUnixMilliseconds(double milliseconds) {
    return UnixEpoch().AddMilliseconds(milliseconds);
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970, and 100 nanoseconds make one tick.
    return DateTime(kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    // Uses the offset in force at this very moment, summer time included. The result carries no
    // mark of being local, so it should not be compared with UtcNow.
    return utc.AddSeconds(LocalOffsetSecondsAt(utc.ToUnixSeconds()));
}

int DateTime::LocalOffsetSecondsAt(double unixSeconds) {
    // Rounds down, so that -0.5 falls in second -1 and not in second 0.
    const auto t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw ArgumentError("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : kDaysIn[month - 1];
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return CivilOf(_ticks).month;
}
int DateTime::Day() const {
    return CivilOf(_ticks).day;
}

// The added 1 turns day 0 into 1, which is Monday in the Sunday-first order of kDays.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(_ticks);
    // 1 March of a leap year is 60 days after 1 January, so it is day 61.
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

double DateTime::ToUnixSeconds() const {
    // Beyond about 28 years from 1970 the tick difference passes 2^53, and a double no longer
    // tells every single tick apart.
    return static_cast<double>(_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}
double DateTime::ToUnixMilliseconds() const {
    return static_cast<double>(_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares against the room left on each side instead of adding first, since the sum itself
    // could overflow.
    if (ticks > kMaxTicks - _ticks || ticks < -_ticks)
        Unrepresentable();
    return DateTime(_ticks + ticks);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // Needed before the conversion to integer ticks, which is undefined for a double out of range.
    // NaN needs its own test because every comparison with it is false. The limit lies a little
    // above 10,000 years, so no shift that could succeed is refused.
    if (std::isnan(value) || std::fabs(value) > 3.2e14)
        Unrepresentable();
    return AddTicks(TimeSpan::TicksOf(value, TimeSpan::kTicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddMilliseconds(value * 1000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddMilliseconds(value * 3600000.0);
}
DateTime DateTime::AddDays(double value) const {
    return AddMilliseconds(value * 86400000.0);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(_ticks);
    // Counts months from zero so that division carries the year. For 2024-01-31 plus one month,
    // 24288 + 0 + 1 = 24289 gives year 2024 and remainder 1, February, and the day is cut from 31
    // to 29.
    const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    const std::int64_t year = total / 12;
    const int month = static_cast<int>(total % 12) + 1;
    // Must come before the month is used: a negative total leaves a remainder that is no month,
    // but its year is below 1 and stops here.
    if (year < 1 || year > 9999)
        Unrepresentable();
    const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    // The constructor call sets midnight, so the time of day is added back.
    return DateTime(static_cast<int>(year), month, day).AddTicks(_ticks % TimeSpan::kTicksPerDay);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty())
        format = "G";
    // A single character is always taken as a standard format, never as a pattern of its own.
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty())
            BadFormat(format);
        format = pattern;
    }
    const Civil c = CivilOf(_ticks);
    const int hour = Hour();
    const auto fraction = _ticks % TimeSpan::kTicksPerSecond;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        // When this returns true it must have moved i on itself, as the continue skips the step at
        // the end of the loop.
        if (detail::CopyPatternLiteral(format, i, out, kWhat))
            continue;
        const char ch = format[i];
        const std::size_t n = PatternRun(format, i);
        // Caps the width of hours, minutes and seconds, so "HHHH" writes the same as "HH".
        const std::size_t two = std::min<std::size_t>(n, 2);
        switch (ch) {
        case 'y':
            out += n <= 2 ? ZeroPadded(c.year % 100, n) : ZeroPadded(c.year, n);
            break;
        case 'M':
            out += n <= 2   ? ZeroPadded(c.month, n)
                   : n == 3 ? std::string(kMonths[c.month - 1], 3)
                            : kMonths[c.month - 1];
            break;
        case 'd': {
            const char* name = kDays[static_cast<int>(DayOfWeek())];
            out += n <= 2 ? ZeroPadded(c.day, n) : n == 3 ? std::string(name, 3) : name;
            break;
        }
        case 'H':
            out += ZeroPadded(hour, two);
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            out += ZeroPadded(hour % 12 == 0 ? 12 : hour % 12, two);
            break;
        case 'm':
            out += ZeroPadded(Minute(), two);
            break;
        case 's':
            out += ZeroPadded(Second(), two);
            break;
        case 'f':
        case 'F': {
            // One tick is the seventh decimal of a second, so there are no further digits to
            // write.
            if (n > 7)
                BadFormat(format);
            const std::string digits = TickFraction(fraction, n, ch == 'F');
            // When F leaves no digits, the point written before it goes too: "ss.FFF" on a whole
            // second gives "05", not "05.".
            if (ch == 'F' && digits.empty() && !out.empty() && out.back() == '.')
                out.pop_back();
            out += digits;
            break;
        }
        case 't':
            out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case 'g':
            out += "A.D.";
            break;
        case 'K':
            break; // the value has no zone to write
        case 'z':
            // Throws and does not return, so control never falls into the default case.
            BadFormat(format);
        default:
            out.append(n, ch);
            break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Reader r{NumberParse::Trim(text)};
    int year = 0;
    int month = 0;
    int day = 0;
    const std::size_t start = r.at;
    auto first = r.Number(1, 4);
    if (!first)
        return std::nullopt;
    // The digit count of the first number picks the layout: four digits mean the year comes first,
    // as in 2024-3-5, and fewer mean the month does, as in 3/5/2024.
    if (r.at - start == 4) {
        // yyyy-MM-dd, yyyy/MM/dd or yyyy.MM.dd
        const char separator = r.Done() ? '\0' : r.text[r.at];
        if (separator != '-' && separator != '/' && separator != '.')
            return std::nullopt;
        ++r.at;
        auto m = r.Number(1, 2);
        // The second separator must equal the first, so "2024-03/05" is refused.
        if (!m || !r.Take(separator))
            return std::nullopt;
        auto d = r.Number(1, 2);
        if (!d)
            return std::nullopt;
        year = *first, month = *m, day = *d;
    } else {
        // MM/dd/yyyy
        if (!r.Take('/'))
            return std::nullopt;
        auto d = r.Number(1, 2);
        if (!d || !r.Take('/'))
            return std::nullopt;
        auto y = r.Number(4, 4);
        if (!y)
            return std::nullopt;
        year = *y, month = *first, day = *d;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;
    // The time is optional, but once a T or a space is taken, hour and minute must follow.
    if (r.Take('T') || r.Take(' ')) {
        while (r.Take(' ')) {
        }
        auto h = r.Number(1, 2);
        if (!h || !r.Take(':'))
            return std::nullopt;
        auto mi = r.Number(2, 2);
        if (!mi)
            return std::nullopt;
        hour = *h, minute = *mi;
        if (r.Take(':')) {
            auto s = r.Number(2, 2);
            if (!s)
                return std::nullopt;
            second = *s;
            if (r.Take('.')) {
                std::int64_t scale = TimeSpan::kTicksPerSecond;
                std::size_t digits = 0;
                while (!r.Done() && r.text[r.at] >= '0' && r.text[r.at] <= '9') {
                    // The first digit is worth a tenth of a second, so ".25" adds 2 * 1000000 + 5
                    // * 100000 = 2500000 ticks. After seven digits the scale is 0, so a longer run
                    // adds nothing before the count below refuses it.
                    scale /= 10;
                    fractionTicks += (r.text[r.at] - '0') * scale;
                    ++r.at;
                    ++digits;
                }
                if (digits == 0 || digits > 7)
                    return std::nullopt;
            }
        }
    }
    // A closing Z is accepted but changes nothing in the value, which has no zone. Any text after
    // it makes the parse fail.
    r.Take('Z');
    if (!r.Done())
        return std::nullopt;
    return Build(year, month, day, hour, minute, second, fractionTicks);
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto parsed = TryParse(text))
        return *parsed;
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

} // namespace engine
