/*
 * Turns a keyed object into a list of numbered texts sorted from high to low, and joins that list
 * into one string on request.
 */
#include "game/startup/scenes/announcement_manager.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace Zarn {

void AnnouncementManager::InitAnnouncement(const engine::Value& announcements) {
    // Filled aside and moved into the member last, so a throw halfway leaves the old list in
    // place.
    Entries entries;
    if (const auto dict = announcements.AsDict()) {
        std::set<std::int32_t> seen;
        for (const auto& [key, text] : *dict) {
            std::int32_t number = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
            // A minus sign is accepted, but a plus sign, blanks, trailing characters and numbers
            // beyond 32 bits are refused.
            if (error != std::errc() || end != key.data() + key.size() || key.empty())
                throw engine::FormatError("announcement number \"" + key + "\" is not a decimal integer");
            // Compared by value, so "7" and "07" clash.
            if (!seen.insert(number).second)
                throw engine::ArgumentError("announcement number " + key + " is given twice");
            entries.emplace_back(number, text.ToString());
        }
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    engine::Log::Info("Announcements Count : " + std::to_string(entries.size()));
    _announcements = std::move(entries);
}

std::string AnnouncementManager::AnnouncementText() const {
    if (!_announcements)
        return {};
    static const std::string kSeparator = "\n" + std::string(85, '-') + "\n";
    std::string text;
    for (const auto& [number, entry] : *_announcements) {
        // The address test finds the first entry. Testing only for empty text would drop the rule
        // after a first announcement that is itself empty.
        if (!text.empty() || &entry != &_announcements->front().second)
            text += kSeparator;
        text += entry;
    }
    return text;
}

} // namespace Zarn
