#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The base of the profiles whose data arrives as one JSON text under a reply key. A reply repeats
/// most keys unchanged, so the text is parsed only when it differs from the last one; a profile
/// that changed itself locally calls `SetDirty`, so the server's next text is applied even when it
/// equals the old one. Each derived profile adds the `IProfile` mark itself.
class JsonProfile {
public:
    virtual ~JsonProfile() = default;

    /// Hands a new text to the profile. The text is kept before `Load` runs, so a text whose load
    /// failed is not tried again; the failure reaches the caller. A null text never counts as kept.
    void LoadProfile(const std::optional<std::string>& jsonContent);
    /// Forgets the kept text, so that the next `LoadProfile` parses whatever it is given.
    void SetDirty();
    const std::optional<std::string>& JsonContent() const { return _jsonContent; }
    /// How many server texts the profile has applied: a local change made ahead of a request can
    /// be undone after its failure only while this has not moved since.
    std::uint64_t LoadCount() const { return _loadCount; }

    /// The text parsed, or none for a null or malformed text: what most profiles treat as no data.
    static engine::Value ParseOrNone(const std::optional<std::string>& jsonContent);

protected:
    /// Parses the text into the profile's fields; null means no data.
    virtual void Load(const std::optional<std::string>& jsonContent) = 0;

private:
    std::optional<std::string> _jsonContent;
    std::uint64_t _loadCount = 0;
};

} // namespace Zarn
