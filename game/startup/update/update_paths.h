#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// Where the content update reads and writes: the installed content under the persistent data
/// folder and the platform name, downloads in the temporary cache folder, patch results in its
/// "TempPatchOutput". File names come from the update service's reply, so each one is checked
/// before anything is joined to it: only a relative path that stays inside its folder is taken.
class UpdatePaths {
public:
    static constexpr const char* kPatchOutputFolder = "TempPatchOutput";

    /// A relative path of plain parts: not empty, not rooted, no drive or "\\", no "." or ".."
    /// part, no empty part, no control character.
    static bool IsSafeFileName(std::string_view name);

    static std::string Platform();
    /// persistent data folder / platform
    static std::string InstalledFolder();
    /// persistent data folder / platform / platform + ".json"
    static std::string ManifestPath();
    static std::string InstalledPath(const std::string& fileName);
    static std::string DownloadPath(const std::string& fileName);
    static std::string PatchOutputPath(const std::string& fileName);
};

} // namespace Zarn
