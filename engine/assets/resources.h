#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The built-in resources shipped inside the application's content: small settings files that
/// the program needs before any bundle is open (the built-in content list, sealed settings). The
/// packer puts content/resources/<name>.json at <content>/resources/<name>.json.
class Resources {
public:
    static constexpr const char* kFolderName = "resources";

    static std::string PathOf(std::string_view name);
    /// The resource's text, or nothing when the build has no such resource.
    static std::optional<std::string> LoadText(std::string_view name);
};

} // namespace engine
