#include "game/startup/update/update_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/data/assets/loader.h"
#include "game/startup/update/app_update.h"
#include "game/startup/update/asset_update.h"

namespace Zarn {

UpdateMgr& UpdateMgr::AddTo(engine::GameObject& object, const std::string& replaceUrl) {
    UpdateMgr& manager = object.AddComponent<UpdateMgr>();
    manager.Setting = Loader::AppUpdateSettingsLoader();
    if (!replaceUrl.empty())
        manager.Setting.ReplaceBaseUr(replaceUrl);
    return manager;
}

const std::optional<Zarn::About>& UpdateMgr::About() const {
    if (!_aboutRead) {
        _about = Zarn::About::Load();
        _aboutRead = true;
    }
    return _about;
}

void UpdateMgr::Check() {
    StartRoutine(Check_Routine());
}

engine::Routine UpdateMgr::Check_Routine() {
    CheckCompleted = false;
    co_await AppUpdate::Check(*this, [this](const VersionInfo& info) {
        if (OnAppVersionUpdate)
            OnAppVersionUpdate(info);
    });
    AssetUpdate::Callbacks callbacks;
    callbacks.assetUpdate = [this](std::int64_t total) {
        if (OnAssetUpdate)
            OnAssetUpdate(total);
    };
    callbacks.downloadFailed = [this] {
        engine::Log::Info("有文件下载失败,由用户决定是否跳过此次更新");
        if (OnDownloadFailed)
            OnDownloadFailed();
    };
    callbacks.downloadCompleted = [this] {
        engine::Log::Info("文件下载完成,开始进行资源处理");
        if (OnDownloadCompleted)
            OnDownloadCompleted();
    };
    callbacks.downloadProgress = [this](AssetDownloader& downloader, const std::string& url, std::int64_t received,
                                        std::int64_t total, float speed) {
        if (OnDownloadProgress)
            OnDownloadProgress(&downloader, url, received, total, speed);
    };
    callbacks.patchFailed = [this] {
        engine::Log::Info("有文件合并失败,由用户决定是否跳过此次更新");
        if (OnPatchFailed)
            OnPatchFailed();
    };
    callbacks.installed = [this] {
        engine::Log::Info("文件下载和处理已经完成,需要卸载资源然后重新加载");
        if (OnProcessAssetCompleted)
            OnProcessAssetCompleted();
    };
    co_await AssetUpdate::Check(*this, std::move(callbacks));
    CheckCompleted = true;
}

} // namespace Zarn
