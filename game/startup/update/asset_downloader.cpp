#include "game/startup/update/asset_downloader.h"

#include "engine/base/log.h"
#include "game/core/io/file_hash_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Zarn {

namespace fs = std::filesystem;

namespace {

bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

engine::Routine AssetDownloader::Download(std::vector<std::shared_ptr<DownloadItem>> items,
                                          std::function<void()> failed, std::function<void()> completed) {
    _downloaders.clear();
    _downloadCount.clear();
    _totalSize = 0;
    _downloadItems = std::move(items);
    for (const auto& item : _downloadItems) {
        _totalSize += item->FileSize;
        DownloadAsset(item);
    }
    while (!AllDownloadCompleted() && FailedItems.empty()) {
        // A callback may start a retry, which appends to the list; walk it by index.
        for (std::size_t i = 0; i < _downloaders.size(); ++i) {
            UDownloader* downloader = _downloaders[i].downloader.get();
            downloader->Update();
        }
        _retired.clear();
        co_await engine::NextFrame{};
    }
    if (AllDownloadCompleted()) {
        if (completed)
            completed();
    } else if (failed) {
        failed();
    }
}

void AssetDownloader::StartDownload(std::vector<std::shared_ptr<DownloadItem>> items, std::function<void()> failed,
                                    std::function<void()> completed) {
    StartRoutine(Download(std::move(items), std::move(failed), std::move(completed)));
}

bool AssetDownloader::AllDownloadCompleted() const {
    return std::all_of(_downloadItems.begin(), _downloadItems.end(),
                       [](const auto& item) { return item->DownloadCompleted; });
}

std::int64_t AssetDownloader::ReceiveSize() const {
    std::int64_t sum = 0;
    for (const Running& running : _downloaders)
        sum += running.downloader->ReceivedBytes();
    return sum;
}

float AssetDownloader::DownloadSpeed() const {
    float sum = 0.0f;
    for (const Running& running : _downloaders)
        sum += running.downloader->DownloadSpeed();
    return sum;
}

void AssetDownloader::DownloadAsset(const std::shared_ptr<DownloadItem>& item) {
    engine::Log::Info("DownloadAsset : " + item->Url + "\n" + item->SavedPath);
    ++_downloadCount[item.get()];
    auto downloader = std::make_shared<UDownloader>();
    std::error_code ignored;
    fs::create_directories(fs::path(item->SavedPath).parent_path(), ignored);
    downloader->OnDownloadCompleted = [this, item](const std::string&, const std::string&, double) { Finished(item); };
    downloader->OnDownloadFailed = [this, item](const std::string&, const std::string&, const std::string& error) {
        Failed(item, error);
    };
    downloader->OnDownloadProgress = [this](const std::string& url, std::int64_t, std::int64_t, float) {
        if (OnTotalDownloadProgress)
            OnTotalDownloadProgress(*this, url, ReceiveSize(), TotalSize(), DownloadSpeed());
    };
    downloader->DownloadAsync(item->Url, item->SavedPath, false);
    _downloaders.push_back({item, std::move(downloader)});
}

void AssetDownloader::Finished(const std::shared_ptr<DownloadItem>& item) {
    engine::Log::Info("文件下载完成 : " + item->Url + "\n" + item->SavedPath);
    const std::string found = FileHashUtils::SHA1File(item->SavedPath);
    if (SameHash(found, item->Sha1)) {
        item->DownloadCompleted = true;
        return;
    }
    engine::Log::Error(
        fmt::format("文件({0})下载完成,但是文件的Sha1值不一致 {1},{2}, 删除文件", item->FileName, item->Sha1, found));
    std::error_code ignored;
    fs::remove(item->SavedPath, ignored);
    Failed(item, "SHA-1 mismatch");
}

void AssetDownloader::Remove(const DownloadItem* item) {
    // The finished downloader is only marked for removal here: its own `Update` is still on the
    // stack, so it is released once the frame's walk is over.
    const auto it = std::find_if(_downloaders.begin(), _downloaders.end(),
                                 [item](const Running& running) { return running.item.get() == item; });
    if (it != _downloaders.end()) {
        _retired.push_back(std::move(it->downloader));
        _downloaders.erase(it);
    }
}

void AssetDownloader::Failed(const std::shared_ptr<DownloadItem>& item, const std::string& error) {
    engine::Log::Warning(error);
    Remove(item.get());
    const int attempts = _downloadCount[item.get()];
    if (attempts >= RetryCountLimit) {
        engine::Log::Error(fmt::format("文件下载失败:{0}", item->Url));
        FailedItems.push_back(item);
        return;
    }
    engine::Log::Info(fmt::format("文件下载失败:{1},重试({0})", attempts + 1, item->Url));
    DownloadAsset(item);
}

void AssetDownloader::OnObjectDestroyed() {
    _downloaders.clear();
    _retired.clear();
}

} // namespace Zarn
