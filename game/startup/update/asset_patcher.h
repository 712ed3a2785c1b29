#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/startup/update/download_item.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// Turns each downloaded binary patch into the new file: applies it to the installed copy (the
/// one in persistent storage, else the one shipped with the game), checks the result's SHA-1 and
/// records where it lies, for the asset check to install. Each patch runs on a worker thread of
/// its own; the main thread polls. A file that must first come out of the application package is
/// extracted into the temporary cache, never into the installed content, so a failed update
/// leaves nothing behind that the bundle manager would open.
class AssetPatcher : public engine::Component {
public:
    static constexpr const char* kBuiltInFolder = "BuiltInForPatch";

    engine::Routine ApplyPatch(std::vector<std::shared_ptr<DownloadItem>> items);
    static bool AllPatchCompleted(const std::vector<std::shared_ptr<DownloadItem>>& items);
    /// The patch job of one item; any failure sets the shared failure flag.
    static void Patch(const std::shared_ptr<DownloadItem>& item, const std::string& platform);
    /// Extracts a file of the application package into the temporary cache.
    static engine::Routine DownloadAndroidAsset(std::string platform, std::string fileName);

    /// A diagnostic: fetches the address on the patcher found in the scene and logs how it went.
    static void DownloadTest(const std::string& url);
    engine::Routine DownloadTest_Routine(std::string url);

    static bool PatchFailed() { return _patchFailed.load(); }
    /// Patch jobs that have been started and not yet ended.
    static int Running() { return _running.load(); }

    /// The installed copy of a file, else its built-in copy (the extracted one first); nothing
    /// when the file has no built-in entry.
    static std::optional<std::string> OldFile(const std::string& platform, const std::string& fileName);

private:
    static std::string ExtractedPath(const std::string& platform, const std::string& fileName);
    static void Fail(const std::string& message);

    static inline std::atomic<bool> _patchFailed{false};
    static inline std::atomic<int> _running{0};
};

} // namespace Zarn
