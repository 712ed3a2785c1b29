/*
 * Numbers the weeks from Monday 1970-01-05 and derives everything about a festival from that
 * number: its id, its tag and its start. Nothing is stored, so the same time gives the same text,
 * and both public methods agree on the ids because they share one week count.
 */
#include "services/game/store/store_calendar.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <array>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
/// 1970-01-01 was a Thursday: Monday 00:00 UTC weeks start three days later.
constexpr std::int64_t kFirstMonday = 4 * kSecondsPerDay;
constexpr std::int32_t kFirstFestivalId = 1000;
constexpr std::array<const char*, 4> kTags{"Spring", "Summer", "Autumn", "Winter"};
constexpr const char* kPackages = "300,301,302,303";

// Time 1000000 is 654400 seconds past the first Monday, so week 1 and festival 1001. Earlier times
// give -1, since plain division would round them up into week 0.
std::int64_t WeekIndex(std::int64_t unixSeconds) {
    const std::int64_t since = unixSeconds - kFirstMonday;
    return since >= 0 ? since / kSecondsPerWeek : -1;
}

} // namespace

std::int32_t StoreCalendar::FestivalIdAt(std::int64_t unixSeconds) {
    return kFirstFestivalId + static_cast<std::int32_t>(WeekIndex(unixSeconds));
}

std::string StoreCalendar::FestivalText(std::int64_t unixSeconds) {
    auto festivals = std::make_shared<engine::ValueDict>();
    const std::int64_t week = WeekIndex(unixSeconds);
    for (std::int64_t w = week - 1; w <= week + 1; ++w) {
        // Negative weeks must go before the tag is picked: the remainder is taken unsigned, so a
        // negative week would not count back through the tags.
        if (w < 0)
            continue;
        auto festival = std::make_shared<engine::ValueDict>();
        festival->Set("tag", std::string(kTags[static_cast<std::size_t>(w % kTags.size())]));
        const auto start = engine::DateTime::FromUnixSeconds(static_cast<double>(kFirstMonday + w * kSecondsPerWeek));
        festival->Set("s", start.ToString("yyyy-MM-dd HH:mm:ss"));
        festival->Set("h", 168);
        festival->Set("f", 1);
        festival->Set("g", std::string(kPackages));
        festivals->Set(std::to_string(kFirstFestivalId + w), engine::Value(festival));
    }
    return engine::Json::Write(engine::Value(festivals));
}

} // namespace Zarn::Services
