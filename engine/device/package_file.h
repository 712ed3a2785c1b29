#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Reads a file that ships with the application. On the desktop the package is a plain folder;
/// a "file://" address names the same file.
class PackageFile {
public:
    /// The whole file, or none when it is missing or unreadable (the reason is logged).
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& pathOrUri);
};

} // namespace engine
