#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/startup/update/download_item.h"
#include "game/startup/update/u_downloader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// Fetches the files of one content update, all at once: one `UDownloader` per item, each file
/// checked by SHA-1 when it arrives, a failed or mismatched file tried again (three attempts in
/// all), and the combined progress reported each frame. Completion, failure and the count of
/// attempts belong to the item a transfer was started for, so two items with one address are
/// each finished by their own transfer.
class AssetDownloader : public engine::Component {
public:
    static constexpr int RetryCountLimit = 3;

    std::function<void(AssetDownloader&, const std::string& url, std::int64_t received, std::int64_t total,
                       float bytesPerSecond)>
        OnTotalDownloadProgress;
    std::vector<std::shared_ptr<DownloadItem>> FailedItems;

    /// Fetches every item, then calls `completed` when all of them passed, else `failed`.
    engine::Routine Download(std::vector<std::shared_ptr<DownloadItem>> items, std::function<void()> failed,
                             std::function<void()> completed);
    void StartDownload(std::vector<std::shared_ptr<DownloadItem>> items, std::function<void()> failed,
                       std::function<void()> completed);

    bool AllDownloadCompleted() const;
    std::int64_t TotalSize() const { return _totalSize; }
    std::int64_t ReceiveSize() const;
    float DownloadSpeed() const;

protected:
    void OnObjectDestroyed() override;

private:
    struct Running {
        std::shared_ptr<DownloadItem> item;
        std::shared_ptr<UDownloader> downloader;
    };

    void DownloadAsset(const std::shared_ptr<DownloadItem>& item);
    void Finished(const std::shared_ptr<DownloadItem>& item);
    void Failed(const std::shared_ptr<DownloadItem>& item, const std::string& error);
    void Remove(const DownloadItem* item);

    std::vector<std::shared_ptr<DownloadItem>> _downloadItems;
    std::vector<Running> _downloaders;
    std::vector<std::shared_ptr<UDownloader>> _retired;
    std::int64_t _totalSize = 0;
    std::map<const DownloadItem*, int> _downloadCount;
};

} // namespace Zarn
