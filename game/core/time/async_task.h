#pragma once

#include "engine/net/http_request.h"
#include "engine/scene/task.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>

namespace Zarn {

/// Where one download stands; the downloader moves it along.
enum class AsyncTaskState : std::uint8_t { None, Prepare, DownLoading, Failed, Complete };

/// The record of one HTTP download, owned by the content downloader: where it comes from and
/// goes to, how far it got, and how it failed. The transfer's thread writes the state and the
/// byte count while the main thread reads them, so both are atomic; the error is written before
/// the state turns to `Failed`, and read only after.
class AsyncTask {
public:
    static constexpr std::size_t BufferSize = 2048;

    AsyncTask();

    /// The device's local clock at creation, in ticks of 100 ns since 0001-01-01.
    std::int64_t StartTime = 0;
    std::atomic<::Zarn::AsyncTaskState> AsyncTaskState = ::Zarn::AsyncTaskState::None;
    std::array<std::uint8_t, BufferSize> BufferRead{};
    std::exception_ptr Exception;
    std::atomic<std::int64_t> ReceivedBytes = 0;
    std::int64_t TotalBytes = 0;
    std::string SavePath;
    std::string Url;
    /// The running request; its result is the response once the body has been read.
    engine::Task<engine::HttpResponse> Request;
    engine::HttpCancelFlag Cancel = std::make_shared<std::atomic<bool>>(false);

    /// Aborts the request; the transfer stops at its next block.
    void Release();
};

} // namespace Zarn
