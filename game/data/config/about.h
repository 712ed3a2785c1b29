#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The build record, the optional built-in resource "About": who built the content, when, from
/// which commit and engine, and the build number that tells one installed version from the next.
struct About {
    static constexpr const char* kResourceName = "About";

    std::string Builder;
    std::string BuildTime;
    std::string CommitId;
    std::string EngineVersion;
    std::int32_t VersionCode = 0;

    /// The record, or none in a build without one (its users then leave out what it gives).
    static std::optional<About> Load();
    /// Five lines for the log: Builder, Time, the engine version, VersionCode and CommitId.
    std::string ToString() const;
};

} // namespace Zarn
