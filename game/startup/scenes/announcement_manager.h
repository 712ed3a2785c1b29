#pragma once

#include "engine/base/value.h"
#include "game/core/base/singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// The game announcements as numbered texts, newest (highest number) first, and the one text an
/// announcement panel shows. The script layer fills it from a server reply and shows its text.
class AnnouncementManager : public Singleton<AnnouncementManager> {
public:
    using Entries = std::vector<std::pair<std::int32_t, std::string>>;

    /// Replaces the announcements by the members of a string-keyed object (anything else gives
    /// none). A key that is not a decimal number, or two keys of one number, fail and keep the
    /// announcements as they were.
    void InitAnnouncement(const engine::Value& announcements);
    /// The texts newest first, separated by a rule of 85 hyphens; empty when never set.
    std::string AnnouncementText() const;
    const std::optional<Entries>& Announcements() const { return _announcements; }

    bool ShowAnnouncement() const { return _showAnnouncement; }
    void SetShowAnnouncement(bool show) { _showAnnouncement = show; }

private:
    std::optional<Entries> _announcements;
    bool _showAnnouncement = false;
};

} // namespace Zarn
