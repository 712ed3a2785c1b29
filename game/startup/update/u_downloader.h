#pragma once

#include "game/core/time/async_task.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace Zarn {

/// Moves one file from an HTTP address into a local file. A partial file is resumed with a byte
/// range from its length; the body arrives in 2 KiB blocks on the HTTP client's thread, each
/// written and flushed at once, so a transfer cut anywhere resumes where it stopped. The main
/// thread polls `Update` once a frame, which turns the transfer's state into the callbacks and
/// measures the speed. One downloader serves one transfer.
class UDownloader {
public:
    static constexpr float SampleInterval = 0.5f;

    std::function<void(const std::string& url, const std::string& savePath, double seconds)> OnDownloadCompleted;
    std::function<void(const std::string& url, const std::string& savePath, const std::string& error)> OnDownloadFailed;
    std::function<void(const std::string& url, std::int64_t received, std::int64_t total, float bytesPerSecond)>
        OnDownloadProgress;

    UDownloader();
    ~UDownloader();
    UDownloader(const UDownloader&) = delete;
    UDownloader& operator=(const UDownloader&) = delete;

    void DownloadAsync(const std::string& url, const std::string& savePath, bool fromBeginning);
    void Update();
    /// Aborts a running transfer and closes the file.
    void Release();

    const std::string& Url() const { return _task->Url; }
    float DownloadSpeed() const { return _downloadSpeed; }
    std::int64_t ReceivedBytes() const { return _task->ReceivedBytes.load(); }
    AsyncTaskState State() const { return _task->AsyncTaskState.load(); }

    /// "1.50MB", "1000.00KB", "1000B": the limits are exclusive.
    static std::string GetShownSize(float bytes);

private:
    void Fail(const std::string& error);
    std::string ErrorText() const;

    std::shared_ptr<AsyncTask> _task;
    std::shared_ptr<std::ofstream> _fileStream;
    float _downloadSpeed = 0.0f;
    std::int64_t _lastReceivedBytes = 0;
    double _lastUpdateTime = 0.0;
    std::chrono::steady_clock::time_point _created = std::chrono::steady_clock::now();
};

} // namespace Zarn
