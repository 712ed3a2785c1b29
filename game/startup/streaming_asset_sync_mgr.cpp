/*
 * Brings the packaged content files into persistent storage and remembers in the preferences what
 * was copied. CheckVersion clears the finished mark when the version code changes; Sync then
 * decides from that mark, the presence of the files and a digest of the shipped ones whether to
 * copy. Workers copy and, where an entry asks for it, decrypt; they report through a shared
 * counter and failure flag that the main-thread routine polls. The mark and digest are written
 * only after every copy has succeeded, so an interrupted sync is done again on the next start.
 */
#include "game/startup/streaming_asset_sync_mgr.h"

#include "engine/assets/resources.h"
#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/main_thread.h"
#include "game/core/base/singleton_support.h"
#include "game/core/io/des_encryption.h"
#include "game/core/io/file_hash_utils.h"
#include "game/data/assets/streaming_asset_manifest.h"
#include "game/data/config/about.h"
#include "game/data/config/game_config.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace Zarn {

namespace fs = std::filesystem;

namespace {

std::string Format(std::string_view pattern, const std::string& a, const std::string& b) {
    const std::array<engine::Value, 2> args{engine::Value(a), engine::Value(b)};
    return engine::Formatter::Format(pattern, args);
}

std::optional<StreamingAssetManifest> BuiltInList() {
    const auto text = engine::Resources::LoadText(StreamingAssetManifest::kResourceName);
    return text ? StreamingAssetManifest::FromJson(*text) : std::nullopt;
}

std::string PackagedPath(const AssetManifest& entry) {
    const std::string base = entry.BasePath().empty() ? engine::Paths::StreamingAssetsFolder() : entry.BasePath();
    // JoinedPath has to be relative: with std::filesystem an absolute right-hand side would
    // replace the base folder.
    return (fs::path(base) / entry.JoinedPath()).string();
}

std::string PersistentPath(const AssetManifest& entry) {
    return (fs::path(engine::Paths::PersistentDataFolder()) / entry.JoinedPath()).string();
}

// The digests of the shipped files that each sync copies afresh. A new build may ship other
// content under the same version code (a build from source does); its copies are then stale and
// are made again, or the bundles no longer match the copied bundle list and nothing loads.
std::string ShippedDigest() {
    const auto list = BuiltInList();
    if (!list)
        return {};
    std::string digest;
    for (const AssetManifest& entry : list->Manifests) {
        // SyncOnce entries are left out because Sync keeps an existing copy of them, whatever the
        // package now holds. The digest is taken of the packaged form, before any decryption, and
        // follows the list's order.
        if (entry.NeedSync && !entry.SyncOnce)
            digest += FileHashUtils::SHA1File(PackagedPath(entry));
    }
    return digest;
}

} // namespace

void StreamingAssetSyncMgr::Construct() {
    GetGameObject().SetName(SingletonSupport::FullTypeName(typeid(StreamingAssetSyncMgr)));
    // The sync routine runs on this object, so it has to outlive a scene change.
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void StreamingAssetSyncMgr::CheckVersion() {
    OldVersionCode = -1;
    if (const auto about = About::Load()) {
        const int stored = engine::Preferences::GetInt(VersionCodeKey, 0);
        // Any difference counts, a lower code as well. With 41 stored and 45 in the build record,
        // OldVersionCode becomes 41; on a fresh install there is no key and it stays -1.
        if (about->VersionCode != stored) {
            IsFirstLaunchApp = true;
            // The old code and the old record are both read before the writes below replace them.
            OldVersionCode = engine::Preferences::HasKey(VersionCodeKey) ? stored : -1;
            engine::Preferences::SetInt(StreamingAssetsSyncedKey, 0);
            engine::Preferences::SetInt(VersionCodeKey, about->VersionCode);
            if (engine::Preferences::HasKey(AboutKey)) {
                const std::string previous = engine::Preferences::GetString(AboutKey);
                if (previous.size() >= 5) {
                    // The record has the form written below: version "1.2.3" with code 45 is
                    // stored as "1.2.3(45)", and its first five characters give back "1.2.3".
                    OldVersion = previous.substr(0, 5);
                } else {
                    OldVersion.reset();
                    OldVersionCode = -1;
                    engine::Log::Error("The stored version record \"" + previous + "\" is too short.");
                }
            }
            engine::Preferences::SetString(AboutKey,
                                           GameConfig::Version() + "(" + std::to_string(about->VersionCode) + ")");
            engine::Preferences::Save();
        }
    }
    engine::Log::Info(std::string("IsFirstLaunchApp :") + (IsFirstLaunchApp ? "True" : "False"));
}

bool StreamingAssetSyncMgr::NeedSyncStreamingAsset() {
    // Ordered by cost: the digest, which reads the shipped files in full, is computed only when
    // the mark is set and no file is missing.
    return engine::Preferences::GetInt(StreamingAssetsSyncedKey, 0) != 1 || !CheckAssetIntegrity() ||
           engine::Preferences::GetString(ShippedDigestKey) != ShippedDigest();
}

bool StreamingAssetSyncMgr::CheckAssetIntegrity() {
    const auto list = BuiltInList();
    // Without a list nothing is known to be required, so nothing can be missing.
    if (!list)
        return true;
    for (const AssetManifest& entry : list->Manifests) {
        // Tests presence only; a copy with altered content passes.
        if (entry.NeedSync && !fs::exists(PersistentPath(entry))) {
            const std::array<engine::Value, 1> args{engine::Value(entry.JoinedPath())};
            engine::Log::Warning(engine::Formatter::Format("资源不完整,缺少:{0},重新同步", args));
            return false;
        }
    }
    return true;
}

void StreamingAssetSyncMgr::DeleteStreamingAssetsSyncedKey() {
    // The missing key reads as 0, so the next check asks for a sync. SyncOnce files that exist are
    // still kept.
    engine::Preferences::DeleteKey(StreamingAssetsSyncedKey);
    engine::Preferences::Save();
}

void StreamingAssetSyncMgr::ReportFailureAndQuit() {
    // No system dialog on the desktop: the log is where the player's report comes from.
    engine::Log::Error(std::string(kFailedMessageKey) +
                       ": the game's content could not be copied into its data folder; the game ends.");
    if (engine::Engine* running = engine::Engine::Current())
        running->Quit();
}

void StreamingAssetSyncMgr::StartSync(std::function<void()> failureAction) {
    StreamingAssetSyncMgr* manager = Inst();
    // While a sync is open the call does nothing and its failure action is dropped. A failed sync
    // stays open, so it cannot be restarted this way.
    if (manager == nullptr || manager->_syncing)
        return;
    // Set before the routine starts, since Sync clears it itself; set afterwards, it would stay
    // true if Sync ended at once.
    manager->_syncing = true;
    manager->StartRoutine(manager->Sync(std::move(failureAction)));
}

void StreamingAssetSyncMgr::StartSync() {
    StartSync(ReportFailureAndQuit);
}

engine::Routine StreamingAssetSyncMgr::SyncAssetManifest(std::function<void()> failureAction) {
    StartSync(std::move(failureAction));
    // Looked up again each frame, so the wait also ends if the manager is destroyed.
    const engine::Ref<StreamingAssetSyncMgr> manager(Inst());
    while (manager.Get() != nullptr && manager.Get()->_syncing)
        co_await engine::NextFrame{};
}

engine::Routine StreamingAssetSyncMgr::Sync(std::function<void()> failureAction) {
    if (!NeedSyncStreamingAsset()) {
        // Every way out of the routine has to clear this flag, or SyncAssetManifest would wait for
        // ever.
        _syncing = false;
        co_return;
    }
    engine::Log::Info("Begin SyncAssetManifest");
    const auto list = BuiltInList();
    if (!list) {
        MarkSynced();
        _syncing = false;
        co_return;
    }
    for (const AssetManifest& entry : list->Manifests) {
        std::error_code ignored;
        // Old copies go first, so a sync that is cut short leaves files missing rather than stale.
        // SyncOnce copies are spared.
        if (!entry.SyncOnce && fs::exists(PersistentPath(entry), ignored))
            fs::remove(PersistentPath(entry), ignored);
    }
    auto progress = std::make_shared<Progress>();
    // Counts the whole list, and each entry takes one off: here if it is skipped, in its worker
    // once copied. With five entries, one not to be synced and one SyncOnce already present, three
    // are left to the workers.
    progress->open = static_cast<int>(list->Manifests.size());
    for (const AssetManifest& entry : list->Manifests) {
        const std::string source = PackagedPath(entry);
        const std::string target = PersistentPath(entry);
        if (!entry.NeedSync) {
            --progress->open;
        } else if (entry.SyncOnce && fs::exists(target)) {
            engine::Log::Info(target + " 已存在,不需要同步");
            --progress->open;
        } else {
            engine::Log::Info(Format("Copy {0} To {1}", source, target));
            // The thread is detached and may outlive this routine and its list, so it gets its own
            // copies of the strings and a share of the progress.
            std::thread(CopyOnWorker, progress, source, target, entry.Enctypt, entry.EncryptKey).detach();
        }
    }
    bool reported = false;
    // A failed copy never takes its one off. If one of three copies fails, the count stops at 1,
    // so MarkSynced is not reached and the loop keeps waiting after the action has run.
    while (progress->open > 0 || progress->failed) {
        if (progress->failed && progress->open > 0 && !reported) {
            reported = true;
            if (failureAction)
                failureAction();
        }
        co_await engine::NextFrame{};
    }
    MarkSynced();
    _syncing = false;
}

void StreamingAssetSyncMgr::MarkSynced() {
    engine::Preferences::SetInt(StreamingAssetsSyncedKey, 1);
    // Stored for NeedSyncStreamingAsset to compare with the package on the next start.
    engine::Preferences::SetString(ShippedDigestKey, ShippedDigest());
    engine::Preferences::Save();
}

void StreamingAssetSyncMgr::CopyOnWorker(std::shared_ptr<Progress> progress, std::string source, std::string target,
                                         bool encrypted, std::string key) {
    // The log belongs to the main thread (its listeners are not made for others), so the copy
    // hands its lines there; each is posted before the count or the flag that it explains.
    auto log = [](engine::LogLevel level, std::string line) {
        // The line is moved into the posted task because the worker may have ended before the main
        // thread runs it.
        engine::MainThread::Post([level, line = std::move(line)] { engine::Log::Write(level, line); });
    };
    try {
        fs::create_directories(fs::path(target).parent_path());
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        // The encrypted file has been copied as it is; it is now read whole, decrypted in memory
        // and written back over itself. The input is closed before the same path is opened for
        // truncation.
        if (encrypted) {
            log(engine::LogLevel::Info, target + " 资源加密,解密....");
            std::ifstream in(target, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            in.close();
            const std::vector<std::uint8_t> plain = DESEncryption::Decrypt(bytes, key);
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(plain.data()), static_cast<std::streamsize>(plain.size()));
            if (!out)
                throw std::runtime_error("cannot write " + target);
        }
        log(engine::LogLevel::Info, Format("Copy {0} To {1} Success", source, target));
        // Last step of a successful copy, after the output stream has closed with its block; the
        // main thread may mark the sync finished as soon as it sees zero.
        --progress->open;
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program, so it becomes a log
        // line and a flag for the main thread.
        log(engine::LogLevel::Error, Format("Copy {0} failed: {1}", source, error.what()));
        progress->failed = true;
    }
}

} // namespace Zarn
