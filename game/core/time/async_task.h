#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>

namespace Zarn {

/// Where one download stands; the downloader moves it along.
enum class AsyncTaskState : std::uint8_t { None, Prepare, DownLoading, Failed, Complete };

/// The record of one HTTP download, owned by the content downloader: where it comes from and
/// goes to, how far it got, and how it failed.
class AsyncTask {
public:
    static constexpr std::size_t BufferSize = 2048;

    AsyncTask();

    /// The device's local clock at creation, in ticks of 100 ns since 0001-01-01.
    std::int64_t StartTime = 0;
    ::Zarn::AsyncTaskState AsyncTaskState = ::Zarn::AsyncTaskState::None;
    std::array<std::uint8_t, BufferSize> BufferRead{};
    std::exception_ptr Exception;
    std::int64_t ReceivedBytes = 0;
    std::int64_t TotalBytes = 0;
    std::string SavePath;
    std::string Url;
    // PENDING(startup): the running request, its response and ResponseStream, with Release
    // aborting and closing them, come with the downloader's HTTP client.
};

} // namespace Zarn
