#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the installed application says about itself: its identifier (the package name on a
/// phone) and the entries of its meta-data. On the desktop the package is the content folder,
/// and its meta-data is the built-in resource "AppMetaData", a JSON object of texts.
class AppMetaData {
public:
    static constexpr std::string_view kResourceName = "AppMetaData";

    /// The identifier, "cloudwing-arena" on the desktop.
    static std::string Identifier();
    /// The entry's text, or none when the meta-data lacks it (or is not there at all).
    static std::optional<std::string> Get(std::string_view key);
};

} // namespace engine
