#include "game/startup/update/asset_update.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "game/core/io/file_hash_utils.h"
#include "game/startup/update/app_update.h"
#include "game/startup/update/asset_downloader.h"
#include "game/startup/update/asset_patcher.h"
#include "game/startup/update/u_downloader.h"
#include "game/startup/update/update_mgr.h"
#include "game/startup/update/update_paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Zarn {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteText(const std::string& path, const std::string& text) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

bool SameHash(std::string a, std::string b) {
    auto lower = [](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(a);
    lower(b);
    return a == b;
}

std::string TextField(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

void AddSize(std::int64_t& total, std::int64_t size) {
    if (total == AssetUpdate::kUnknownSize || size <= 0 || size > AssetUpdate::kUnknownSize - total)
        total = AssetUpdate::kUnknownSize;
    else
        total += size;
}

} // namespace

std::optional<AssetUpdate::Plan> AssetUpdate::ReadReply(std::string_view text) {
    const auto parsed = engine::Json::TryParse(text);
    const auto reply = parsed ? parsed->AsDict() : nullptr;
    if (!reply)
        return std::nullopt;
    // Every name is checked before any file is looked at, so an unsafe reply touches nothing.
    for (const auto& [name, value] : *reply) {
        if (name != "manifest" && value.AsDict() && !UpdatePaths::IsSafeFileName(name)) {
            engine::Log::Error("CheckAssetResult names a file outside the content folders: " + name);
            return std::nullopt;
        }
    }
    Plan plan;
    for (const auto& [name, value] : *reply) {
        if (name == "manifest") {
            if (value.Is<std::string>())
                plan.manifest = value.Get<std::string>();
            continue;
        }
        const auto fields = value.AsDict();
        if (!fields)
            continue;
        auto item = std::make_shared<DownloadItem>();
        item->Url = TextField(*fields, "url");
        item->FileName = name;
        item->Sha1 = TextField(*fields, "sha1");
        item->SavedPath = UpdatePaths::DownloadPath(name);
        const engine::Value* patch = fields->Find("patch");
        item->Patch = patch != nullptr && patch->Is<bool>() && patch->Get<bool>();
        if (item->Patch)
            item->PatchSha1 = TextField(*fields, "new");
        plan.items.push_back(item);

        if (fs::exists(item->SavedPath)) {
            if (SameHash(FileHashUtils::SHA1File(item->SavedPath), item->Sha1)) {
                engine::Log::Info("文件已存在,无需下载 : " + name);
                item->DownloadCompleted = true;
                continue;
            }
            std::error_code ignored;
            fs::remove(item->SavedPath, ignored);
        }
        const engine::Value* size = fields->Find("size");
        const auto bytes = size != nullptr ? size->TryToInt64() : std::nullopt;
        if (!bytes)
            engine::Log::Error("CheckAssetResult: the size of " + name + " is not a number");
        item->FileSize = bytes.value_or(0);
        AddSize(plan.total, bytes.value_or(0));
    }
    return plan;
}

void AssetUpdate::MoveAsset(const std::vector<std::shared_ptr<DownloadItem>>& items) {
    engine::Log::Info("将处理完的资源复制到 :" + AppUpdate::PersistentDataPath());
    for (const auto& item : items) {
        const std::string target = UpdatePaths::InstalledPath(item->FileName);
        std::error_code ignored;
        fs::remove(target, ignored);
        fs::create_directories(fs::path(target).parent_path(), ignored);
        const std::string source = item->Patch ? item->PatchPath() : item->SavedPath;
        engine::Log::Info(source + " >>>>> " + target);
        std::error_code error;
        fs::rename(source, target, error);
        if (error) {
            // Across file systems a move is a copy and a delete.
            fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
            fs::remove(source, ignored);
        }
        if (error)
            engine::Log::Error("Cannot install " + target + ": " + error.message());
    }
}

float AssetUpdate::ProgressValue(std::int64_t received, std::int64_t sizeSum) {
    if (sizeSum <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(received) / static_cast<double>(sizeSum)), 0.0f, 1.0f);
}

std::string AssetUpdate::ShownTotal(std::int64_t total) {
    return total == kUnknownSize ? "?" : UDownloader::GetShownSize(static_cast<float>(total));
}

engine::Routine AssetUpdate::Check(UpdateMgr& manager, Callbacks callbacks) {
    engine::Log::Info("CheckAssetUpdate");
    const std::string manifestPath = UpdatePaths::ManifestPath();
    if (!fs::exists(manifestPath)) {
        engine::Log::Warning("manifestPath Not Exist :" + manifestPath);
        co_return;
    }
    AppUpdate::Form form = AppUpdate::ClientForm(manager);
    form.emplace_back("manifest", ReadText(manifestPath));
    const engine::HttpResponse response =
        co_await AppUpdate::Post(manager.Setting.AssetUpdate(), form, manager.Setting.Timeout);
    if (!response.Ok()) {
        engine::Log::Info(response.error);
        co_return;
    }
    engine::Log::Info("CheckAssetResult:\n" + response.body);
    const auto plan = ReadReply(response.body);
    if (!plan)
        co_return;
    const auto& items = plan->items;
    if (items.empty()) {
        if (plan->manifest)
            WriteText(manifestPath, *plan->manifest);
        co_return;
    }
    if (plan->total != 0) {
        if (callbacks.assetUpdate)
            callbacks.assetUpdate(plan->total);
        engine::Log::Info("有更新资源需要下载,挂起,等待用户决定");
        co_await engine::WaitUntil{[&manager] { return !manager.Hangup; }};
        manager.Hangup = true;
        engine::Log::Info("开始下载热更新资源");

        std::vector<std::shared_ptr<DownloadItem>> pending;
        std::copy_if(items.begin(), items.end(), std::back_inserter(pending),
                     [](const auto& item) { return !item->DownloadCompleted; });
        AssetDownloader* downloader = manager.GetGameObject().GetComponent<AssetDownloader>();
        if (downloader == nullptr)
            downloader = &manager.GetGameObject().AddComponent<AssetDownloader>();
        downloader->OnTotalDownloadProgress = callbacks.downloadProgress;
        co_await downloader->Download(pending, nullptr, nullptr);
        const bool all =
            std::all_of(items.begin(), items.end(), [](const auto& item) { return item->DownloadCompleted; });
        if (!all) {
            if (callbacks.downloadFailed)
                callbacks.downloadFailed();
            co_await engine::WaitUntil{[&manager] { return !manager.Hangup; }};
            co_return;
        }
        if (callbacks.downloadCompleted)
            callbacks.downloadCompleted();
    }
    if (std::any_of(items.begin(), items.end(), [](const auto& item) { return item->Patch; })) {
        engine::Log::Info("有更新资源需要Patch");
        AssetPatcher& patcher = engine::GameObject::Create("AssetPatcher").AddComponent<AssetPatcher>();
        co_await patcher.ApplyPatch(items);
        if (!AssetPatcher::AllPatchCompleted(items)) {
            if (callbacks.patchFailed)
                callbacks.patchFailed();
            co_await engine::WaitUntil{[&manager] { return !manager.Hangup; }};
            co_return;
        }
    }
    MoveAsset(items);
    engine::Log::Info("写入清单文件:\n" + plan->manifest.value_or(""));
    if (plan->manifest)
        WriteText(manifestPath, *plan->manifest);
    if (callbacks.installed)
        callbacks.installed();
}

} // namespace Zarn
