#include "game/startup/update/asset_patcher.h"

#include "engine/assets/binary_patch.h"
#include "engine/base/log.h"
#include "engine/net/http_transport.h"
#include "engine/scene/game_object.h"
#include "game/core/io/file_hash_utils.h"
#include "game/startup/update/app_update.h"
#include "game/startup/update/update_paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace Zarn {

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameHash(std::string a, std::string b) {
    auto lower = [](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(a);
    lower(b);
    return a == b;
}

std::string BuiltInPath(const std::string& platform, const std::string& fileName) {
    const auto& manifest = AppUpdate::StreamingAssetManifest();
    const AssetManifest* entry = manifest ? manifest->GetAssetManifest(fileName) : nullptr;
    if (entry == nullptr)
        return {};
    const std::string base = entry->BasePath().empty() ? AppUpdate::StreamingAssetsPath() : entry->BasePath();
    return (fs::path(base) / platform / fileName).string();
}

} // namespace

std::string AssetPatcher::ExtractedPath(const std::string& platform, const std::string& fileName) {
    return (fs::path(AppUpdate::TemporaryCachePath()) / kBuiltInFolder / platform / fileName).string();
}

std::optional<std::string> AssetPatcher::OldFile(const std::string& platform, const std::string& fileName) {
    const std::string installed = (fs::path(AppUpdate::PersistentDataPath()) / platform / fileName).string();
    if (fs::exists(installed))
        return installed;
    const std::string builtIn = BuiltInPath(platform, fileName);
    if (builtIn.empty())
        return std::nullopt;
    const std::string extracted = ExtractedPath(platform, fileName);
    return fs::exists(extracted) ? extracted : builtIn;
}

void AssetPatcher::Fail(const std::string& message) {
    engine::Log::Error(message);
    _patchFailed = true;
}

bool AssetPatcher::AllPatchCompleted(const std::vector<std::shared_ptr<DownloadItem>>& items) {
    return std::all_of(items.begin(), items.end(),
                       [](const auto& item) { return !item->Patch || !item->PatchPath().empty(); });
}

engine::Routine AssetPatcher::ApplyPatch(std::vector<std::shared_ptr<DownloadItem>> items) {
    const std::string platform = UpdatePaths::Platform();
    for (const auto& item : items) {
        if (!item->Patch)
            continue;
        engine::Log::Info("开始资源Patch : " + item->FileName);
        const std::string installed = UpdatePaths::InstalledPath(item->FileName);
        if (platform == "Android" && !fs::exists(installed)) {
            engine::Log::Info(fmt::format("外部文件{0}不存在", installed));
            const std::string builtIn = BuiltInPath(platform, item->FileName);
            if (!builtIn.empty() && !fs::is_regular_file(builtIn)) {
                engine::Log::Info(fmt::format("内部文件{0}也不存在,从APK里下载", builtIn));
                co_await DownloadAndroidAsset(platform, item->FileName);
            }
        }
        ++_running;
        std::thread([item, platform] {
            Patch(item, platform);
            --_running;
        }).detach();
    }
    co_await engine::WaitUntil{[items] { return AllPatchCompleted(items) || PatchFailed(); }};
}

void AssetPatcher::Patch(const std::shared_ptr<DownloadItem>& item, const std::string& platform) {
    try {
        const auto old = OldFile(platform, item->FileName);
        if (!old) {
            Fail(item->FileName + " manifest not Exist");
            return;
        }
        if (!fs::exists(*old)) {
            Fail(item->FileName + " 原始文件不存在 " + *old);
            return;
        }
        const std::string result = UpdatePaths::PatchOutputPath(item->FileName);
        fs::create_directories(fs::path(result).parent_path());
        const auto patched = engine::BinaryPatch::Apply(ReadAll(*old), ReadAll(item->SavedPath));
        {
            std::ofstream out(result, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(patched.data()), static_cast<std::streamsize>(patched.size()));
            if (!out)
                throw std::runtime_error("cannot write " + result);
        }
        if (!SameHash(FileHashUtils::SHA1File(result), item->PatchSha1)) {
            Fail(fmt::format("文件({0})Patch完成,但是生成文件的Sha1值和本来的文件不一致", item->FileName));
            return;
        }
        item->SetPatchPath(result);
    } catch (const std::exception& error) {
        Fail(item->FileName + ": " + error.what());
    }
}

void AssetPatcher::DownloadTest(const std::string& url) {
    if (AssetPatcher* patcher = engine::Object::FindObjectOfType<AssetPatcher>())
        patcher->StartRoutine(patcher->DownloadTest_Routine(url));
}

engine::Routine AssetPatcher::DownloadTest_Routine(std::string url) {
    engine::HttpRequest request;
    request.url = url;
    const engine::HttpResponse response = co_await engine::HttpTransport::Default().Send(std::move(request));
    if (!response.Ok())
        engine::Log::Info(url + " 下载失败 : " + response.error);
    else
        engine::Log::Info(url + " 下载完成 " + std::to_string(response.body.size()));
}

engine::Routine AssetPatcher::DownloadAndroidAsset(std::string platform, std::string fileName) {
    const auto& manifest = AppUpdate::StreamingAssetManifest();
    if (!manifest || manifest->GetAssetManifest(fileName) == nullptr) {
        engine::Log::Error(fileName + " manifest not Exist");
        co_return;
    }
    const std::string source = (fs::path(AppUpdate::StreamingAssetsPath()) / "Android" / fileName).string();
    const std::string target = ExtractedPath(platform, fileName);
    engine::Log::Info("Download :" + source + " >> " + target);
    std::error_code error;
    fs::create_directories(fs::path(target).parent_path(), error);
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error)
        engine::Log::Warning(fileName + " 下载失败 : " + error.message());
    co_return;
}

} // namespace Zarn
