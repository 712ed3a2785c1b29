#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

/// One file of the asset check's reply: where to fetch it, what it must hash to, and, for a
/// binary patch, what the patched file must hash to. The downloader marks it complete once the
/// file passed its check; the patcher records where the patched file lies. The patch result is
/// written by a worker thread and read by the main thread, so it is published once, atomically.
class DownloadItem {
public:
    std::string Url;
    std::string FileName;
    std::string Sha1;
    std::string SavedPath;
    bool Patch = false;
    std::string PatchSha1;
    std::int64_t FileSize = 0;
    bool DownloadCompleted = false;

    /// The verified patched file, or empty while there is none.
    std::string PatchPath() const;
    void SetPatchPath(std::string path);

private:
    std::shared_ptr<const std::string> LoadPatchPath() const { return std::atomic_load(&_patchPath); }
    std::shared_ptr<const std::string> _patchPath;
};

} // namespace Zarn
