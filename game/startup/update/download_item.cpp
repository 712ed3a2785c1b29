#include "game/startup/update/download_item.h"

namespace Zarn {

std::string DownloadItem::PatchPath() const {
    const auto path = LoadPatchPath();
    return path ? *path : std::string();
}

void DownloadItem::SetPatchPath(std::string path) {
    std::atomic_store(&_patchPath, std::shared_ptr<const std::string>(std::make_shared<std::string>(std::move(path))));
}

} // namespace Zarn
