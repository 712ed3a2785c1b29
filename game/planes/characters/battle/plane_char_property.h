#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One shown character of a plane in battle: what it adds, until when, and whose it is.
class PlaneCharPropertyItem {
public:
    std::string CharFullTypeId;
    float Char01Addition = 0.0f;
    float Char02Addition = 0.0f;
    std::int32_t EndTime = 0;
    std::int32_t TotalTime = 1000;
    bool IgnoreTime = false;
    std::int32_t MeetCnt = 0;
    std::uint8_t PlaneHashCode = 0;
    bool Active = false;
    bool Disabled = false;

    /// Whole server seconds until the effect ends.
    std::int32_t LeftTime() const;
    /// The elapsed fraction of the effect's time.
    float GetLeftTimeProgress() const;
    std::string GetValue01Value2UI() const;
    std::string GetValue02Value2UI() const;
    std::string ToString() const;
};

/// The active characters of a plane, as its character manager or the server lists them; the HUD
/// shows them.
class PlaneCharProperty {
public:
    std::vector<PlaneCharPropertyItem> ActivatePlaneChars;

    /// Replaces the items with the list's objects (the keys of the active-character objects).
    void Load(const std::vector<engine::Value>& list);
    /// The player's own items first, in the plane's slot order, then the others by hash code.
    void Sort(const std::string& planeCode, std::uint8_t playerHashCode);
    /// The items as a JSON array, for the logs.
    std::string ToJson() const;
};

} // namespace Zarn
