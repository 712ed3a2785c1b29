#pragma once

#include <string_view>

namespace engine {

/// The runtime permissions the system grants the application, and the way to the system's own
/// settings page of the application. A desktop grants file access without asking, so its answer
/// for a permission is whether the data folder can be written; it has no settings page of the
/// application to open.
class Permissions {
public:
    /// Whether the named permission (a phone system's name, "android.permission....") is held.
    static bool IsGranted(std::string_view permission);
    /// Opens the system's settings page of the application; false where there is none.
    static bool OpenAppSettings();
};

} // namespace engine
