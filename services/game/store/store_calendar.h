#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The store's dated tables, planned around the server's own clock so that the store always has
/// something on show: one festival a week, from Monday 00:00 for seven days, each with a free gift
/// and the festival packages. The client gets last week's, this week's and next week's under
/// "ConfigData"; the server judges claims by the same text.
class StoreCalendar {
public:
    /// The "iapFestivalGift" text at that Unix time.
    static std::string FestivalText(std::int64_t unixSeconds);
    /// The id of the festival running at that Unix time.
    static std::int32_t FestivalIdAt(std::int64_t unixSeconds);
};

} // namespace Zarn::Services
