#include "game/startup/update/u_downloader.h"

#include "engine/base/date_time.h"
#include "engine/base/formatter.h"
#include "engine/net/http_transport.h"

#include <filesystem>
#include <stdexcept>

namespace Zarn {

namespace fs = std::filesystem;

UDownloader::UDownloader() : _task(std::make_shared<AsyncTask>()) {}

UDownloader::~UDownloader() {
    Release();
}

void UDownloader::DownloadAsync(const std::string& url, const std::string& savePath, bool fromBeginning) {
    _task->Url = url;
    _task->SavePath = savePath;
    _task->AsyncTaskState = AsyncTaskState::Prepare;
    try {
        if (!url.starts_with("http://") && !url.starts_with("https://"))
            throw engine::ArgumentError("not an HTTP address: " + url);
        auto mode = std::ios::binary | std::ios::out | (fromBeginning ? std::ios::trunc : std::ios::app);
        _fileStream = std::make_shared<std::ofstream>(savePath, mode);
        if (!*_fileStream)
            throw std::runtime_error("cannot open " + savePath);
        std::error_code error;
        const auto length = fs::file_size(savePath, error);
        const std::int64_t already = error ? 0 : static_cast<std::int64_t>(length);
        _task->ReceivedBytes = already;

        engine::HttpRequest request;
        request.url = url;
        if (already > 0)
            request.headers.emplace_back("Range", "bytes=" + std::to_string(already) + "-");
        // The block sink runs on the transfer's thread and holds what it writes to.
        request.onBody = [task = _task, file = _fileStream](std::string_view block) {
            task->AsyncTaskState = AsyncTaskState::DownLoading;
            file->write(block.data(), static_cast<std::streamsize>(block.size()));
            file->flush();
            if (!*file)
                return false;
            task->ReceivedBytes += static_cast<std::int64_t>(block.size());
            return true;
        };
        _task->Request = engine::HttpTransport::Default().Send(std::move(request), _task->Cancel);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void UDownloader::Fail(const std::string& error) {
    _task->Exception = std::make_exception_ptr(std::runtime_error(error));
    _task->AsyncTaskState = AsyncTaskState::Failed;
}

std::string UDownloader::ErrorText() const {
    try {
        if (_task->Exception)
            std::rethrow_exception(_task->Exception);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "unknown error";
}

void UDownloader::Update() {
    // The request's end settles the transfer: a body read to its end completes it, as does 416
    // (the file already holds every byte); any other failure fails it.
    const AsyncTaskState running = _task->AsyncTaskState.load();
    if ((running == AsyncTaskState::Prepare || running == AsyncTaskState::DownLoading) && _task->Request.IsValid() &&
        _task->Request.IsDone()) {
        const engine::HttpResponse response = _task->Request.Result();
        if (response.Ok()) {
            _task->TotalBytes = _task->ReceivedBytes.load();
            _task->AsyncTaskState = AsyncTaskState::Complete;
        } else if (response.status == 416) {
            _task->AsyncTaskState = AsyncTaskState::Complete;
        } else {
            Fail(response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
        }
    }
    switch (_task->AsyncTaskState.load()) {
    case AsyncTaskState::Complete: {
        Release();
        _task->AsyncTaskState = AsyncTaskState::None;
        _downloadSpeed = 0.0f;
        const double seconds = static_cast<double>(engine::DateTime::Now().Ticks() - _task->StartTime) / 1e7;
        if (OnDownloadCompleted)
            OnDownloadCompleted(_task->Url, _task->SavePath, seconds);
        break;
    }
    case AsyncTaskState::Failed: {
        Release();
        _downloadSpeed = 0.0f;
        _task->AsyncTaskState = AsyncTaskState::None;
        if (OnDownloadFailed)
            OnDownloadFailed(_task->Url, _task->SavePath, ErrorText());
        break;
    }
    case AsyncTaskState::DownLoading: {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - _created).count();
        const std::int64_t received = _task->ReceivedBytes.load();
        if (now - _lastUpdateTime > SampleInterval && received - _lastReceivedBytes >= 0) {
            _downloadSpeed = static_cast<float>(received - _lastReceivedBytes) * 2.0f;
            _lastUpdateTime = now;
            _lastReceivedBytes = received;
        }
        if (OnDownloadProgress)
            OnDownloadProgress(_task->Url, received, _task->TotalBytes, _downloadSpeed);
        break;
    }
    case AsyncTaskState::None:
    case AsyncTaskState::Prepare:
        break;
    }
}

void UDownloader::Release() {
    _task->Release();
    if (_fileStream) {
        // A transfer still running holds the stream itself and closes it when it stops at its
        // next block; only a finished one is closed here.
        if (!_task->Request.IsValid() || _task->Request.IsDone()) {
            _fileStream->flush();
            _fileStream->close();
        }
        _fileStream.reset();
    }
}

std::string UDownloader::GetShownSize(float bytes) {
    if (bytes > 1000000.0f)
        return engine::Format("{0:F2}MB", bytes / 1000000.0f);
    if (bytes > 1000.0f)
        return engine::Format("{0:F2}KB", bytes / 1000.0f);
    return engine::Format("{0:F0}B", bytes);
}

} // namespace Zarn
