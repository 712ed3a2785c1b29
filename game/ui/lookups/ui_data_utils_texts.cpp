/*
 * Finds the localized texts of plane characters, plane natures and medal seasons by building
 * language keys. The plane lookups try the full type id first and then the shared id cut from its
 * front, testing the earlier keys for existence and asking for the last one untested. The season
 * title is worked out from the date text of the season's start, which is cut up by position.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "engine/base/date_time.h"
#include "engine/base/number_parse.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <array>

namespace Zarn {

namespace {

// A full type id names one plane character at one quality; its first characters name the
// character itself, whose texts serve every quality that has none of its own.
constexpr std::size_t kTypeIdLength = 7;

// An id shorter than seven characters comes back whole, so the fallback key then equals the full
// one.
std::string TypeIdOf(std::string_view fullTypeId) {
    return std::string(fullTypeId.substr(0, kTypeIdLength));
}

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

bool Has(const std::string& key) {
    return LanguageManager::ContainsKey(key);
}

} // namespace

std::string UIDataUtils::GetPlaneCharName(std::string_view fullTypeId) {
    const std::string full(fullTypeId);
    return Has(full) ? Text(full) : Text(TypeIdOf(fullTypeId));
}

std::string UIDataUtils::GetPlaneCharAttrDes(std::string_view fullTypeId) {
    const std::string full(fullTypeId);
    // The order is the priority: the plain description of this quality hides its `_Self` one when
    // both exist.
    for (const std::string& key : {full + "_Des", full + "_Des_Self"}) {
        if (Has(key))
            return Text(key);
    }
    return Text(TypeIdOf(fullTypeId) + "_Des");
}

// An in-game text of the shared character is preferred to the general description of the exact
// quality. The general one is the last resort.
std::string UIDataUtils::GetPlaneCharAddrDesInGame(std::string_view fullTypeId) {
    constexpr std::string_view kSuffix = "_Des_InGame";
    for (const std::string& key :
         {std::string(fullTypeId) + std::string(kSuffix), TypeIdOf(fullTypeId) + std::string(kSuffix)}) {
        if (Has(key))
            return Text(key);
    }
    return GetPlaneCharAttrDes(fullTypeId);
}

// Falls back from the full id to the shared one with the same suffix, and does not go on to the
// general description as the overload above does.
std::string UIDataUtils::GetPlaneCharAddrDesInGame(std::string_view fullTypeId, bool ownPlane) {
    const std::string suffix = ownPlane ? "_Des_Self" : "_Des_Other";
    const std::string full = std::string(fullTypeId) + suffix;
    return Has(full) ? Text(full) : Text(TypeIdOf(fullTypeId) + suffix);
}

std::string UIDataUtils::GetPlaneCharRequirePlaneNatureName(std::int32_t nature) {
    static constexpr std::array<std::string_view, 6> kNatureKeys{"EquipNature_Commom", "EquipNature_Agility",
                                                                 "EquipNature_Attack", "EquipNature_Defense",
                                                                 "EquipNature_Blance", "EquipNature_Special"};
    // Natures count from 1: 1 takes the first key and 6 the last. 0, 7 and the like give an empty
    // text instead of reading outside the array.
    if (nature < 1 || nature > static_cast<std::int32_t>(kNatureKeys.size()))
        return "";
    return Text(kNatureKeys[static_cast<std::size_t>(nature - 1)]);
}

// A medal season is half a month, the 1st to the 15th or the 16th to the month's end, and is
// named by its days, so that it never reads as another numbering of the season pass.
std::string UIDataUtils::GetSeasonTime(std::string_view seasonStart) {
    constexpr std::string_view kNoData = "NoData";
    constexpr std::int32_t kSecondHalfDay = 16;
    // Ten characters cover a date such as "2024-02-16": year at 0, month at 5, day at 8. The
    // separators are not looked at, and whatever follows the day is ignored.
    if (seasonStart.size() < 10)
        return std::string(kNoData);
    const std::string year(seasonStart.substr(0, 4));
    const std::string month(seasonStart.substr(5, 2));
    const auto yearNumber = engine::NumberParse::TryParseInt32(year);
    const auto monthNumber = engine::NumberParse::TryParseInt32(month);
    const auto day = engine::NumberParse::TryParseInt32(seasonStart.substr(8, 2));
    // The month has to be in range before the calendar calls below use it. An unreadable day is
    // not refused here.
    if (!yearNumber || !monthNumber || *monthNumber < 1 || *monthNumber > 12)
        return std::string(kNoData);
    // A start on the 16th picks the second half. Any other day, or one that could not be parsed,
    // counts as the first.
    const int half = day == kSecondHalfDay ? 2 : 1;
    const int firstDay = half == 2 ? kSecondHalfDay : 1;
    // For February 2024 the second half runs from the 16th to the 29th; the first half ends on the
    // 15th in every month.
    const int lastDay = half == 2 ? engine::DateTime::DaysInMonth(*yearNumber, *monthNumber) : kSecondHalfDay - 1;
    const std::string days = DateText::DayShortRange(engine::DateTime(*yearNumber, *monthNumber, firstDay),
                                                     engine::DateTime(*yearNumber, *monthNumber, lastDay));
    // Year and month go in as the text that was cut out, so a leading zero as in "02" is kept.
    return LanguageManager::GetValue("TeamLeaderboardSeasonTitle_" + std::to_string(half), year, month, days);
}

} // namespace Zarn
