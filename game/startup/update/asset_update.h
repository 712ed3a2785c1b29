#pragma once

#include "engine/scene/routine.h"
#include "game/startup/update/download_item.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

class AssetDownloader;
class UpdateMgr;

/// The asset check: sends the installed bundle manifest to the update service, takes the list of
/// whole files and binary patches that bring it to the published content, asks the player, then
/// downloads, verifies, patches and installs them and writes the new manifest. Nothing is
/// installed and the manifest stays when any step fails, so the old content keeps playing.
///
/// Every file name of the reply is checked before a file is touched: one that is not a plain
/// relative path inside the cache and content folders makes the whole reply unreadable.
class AssetUpdate {
public:
    /// The total of a download with a file of unknown size.
    static constexpr std::int64_t kUnknownSize = std::numeric_limits<std::int64_t>::max();

    struct Callbacks {
        std::function<void(std::int64_t total)> assetUpdate;
        std::function<void()> downloadFailed;
        std::function<void()> downloadCompleted;
        std::function<void(AssetDownloader&, const std::string&, std::int64_t, std::int64_t, float)> downloadProgress;
        std::function<void()> patchFailed;
        std::function<void()> installed;
    };

    /// What a reply asks for: its items (those already in the cache included), the new manifest
    /// text, and the bytes still to fetch.
    struct Plan {
        std::vector<std::shared_ptr<DownloadItem>> items;
        std::optional<std::string> manifest;
        std::int64_t total = 0;
    };

    static engine::Routine Check(UpdateMgr& manager, Callbacks callbacks);

    /// Reads a reply and looks at the cache: a cached file with the right SHA-1 is kept and left
    /// out of the total, one with another is deleted. Nothing for a reply that is not a JSON
    /// object or names an unsafe file.
    static std::optional<Plan> ReadReply(std::string_view text);
    /// Moves each item's verified file (the patch result for a patch) into the installed folder.
    static void MoveAsset(const std::vector<std::shared_ptr<DownloadItem>>& items);

    /// The download bar: received over the sum of sizes, 0 while the sum is 0, within 0..1.
    static float ProgressValue(std::int64_t received, std::int64_t sizeSum);
    /// A download total as the player reads it: "?" when unknown.
    static std::string ShownTotal(std::int64_t total);
};

} // namespace Zarn
