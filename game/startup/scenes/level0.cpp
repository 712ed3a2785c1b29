/*
 * Runs the game's launch as one long routine, from local content to the login scene. Construct
 * sets up the static services and OnFirstFrame starts Launch, which opens the bundles, then holds
 * at the database, the agreement and the network before the content update runs. The update
 * manager reports back through callbacks that touch the loading page, ask the player, or mark the
 * bundles for a reload. Launch acts on that mark after the update check has ended, so pages and
 * bundles are not torn down from inside a callback. The loading page may be absent at any step, so
 * its users test the reference first.
 */
#include "game/startup/scenes/level0.h"

#include "engine/audio/audio_source.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/device/utility.h"
#include "game/core/io/des_encryption.h"
#include "game/core/storage/sqlite_database_mgr.h"
#include "game/core/utils/utils.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/config/game_config.h"
#include "game/data/config/sealed_settings.h"
#include "game/data/local/temp_data.h"
#include "game/platform/debug/cli_debug.h"
#include "game/script/script_env_manager.h"
#include "game/startup/login/user_agreement_mgr.h"
#include "game/startup/scenes/level_manager.h"
#include "game/startup/scenes/loading_page.h"
#include "game/startup/streaming_asset_sync_mgr.h"
#include "game/startup/update/asset_update.h"
#include "game/startup/update/u_downloader.h"
#include "game/startup/update/update_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"

#include <clocale>
#include <string>

namespace Zarn {

namespace {

constexpr const char* kLoadingPage = "LoadingPage";
constexpr const char* kConfirmPage = "ConfirmPage";

} // namespace

void Level0::Construct() {
    // Number and date texts everywhere use the invariant form.
    std::setlocale(LC_NUMERIC, "C");
    engine::Log::Info("GameConfig.Region : " +
                      std::string(GameConfig::Region() == ServerRegion::China ? "China" : "Global"));
    engine::Log::Info("GameConfig.Platform : " + GameConfig::PlatformName());
    engine::Log::Info("GameConfig.ChannelId : " + GameConfig::ChannelId());
    // A scene may come without a page root; Launch then makes one from the bundles and registers
    // it there.
    if (UIParent)
        ZarnGUI::PageMgr::SetUIParent(UIParent.Get());
    StreamingAssetSyncMgr::CheckVersion();
    InitializeAssetBundles();
    Loader::InstallGlobalLoaders();
}

// This only fills in settings and opens nothing. LoadAssetbundle calls ABManager::Initialize
// later, so the suffix, the cache flag and the decryption are in place by the time the first
// bundle is read.
void Level0::InitializeAssetBundles() {
    ABManager::AssetBundleExt = ".ab";
    ABManager::UseCache = true;
    ABManager::InitializeEncryption(
        SealedSettings::AssetBundle(),
        [](std::span<const std::uint8_t> bytes, const std::string& key) { return DESEncryption::Decrypt(bytes, key); });
}

// The launch has to wait across many frames, so it runs as a routine instead of blocking here.
void Level0::OnFirstFrame() {
    StartRoutine(Launch());
}

ZarnGUI::LoadingPage* Level0::LoadingPageShown() const {
    return _loadingPage ? _loadingPage.Get() : nullptr;
}

// The limit is in bytes, and 10,000,000 applies until a value is stored under this preference key.
int Level0::AssetUpdatePromptLimitForWifi() {
    return engine::Preferences::GetInt("AssetUpdatePromptLimitForWifi", 10000000);
}

int Level0::AssetUpdatePromptLimitForMobile() {
    return engine::Preferences::GetInt("AssetUpdatePromptLimitForMobile", 5000000);
}

// The limits are exclusive. With the default limits, 6,000,000 bytes start without a question on
// Wi-Fi (below 10,000,000) but are asked about on mobile data (not below 5,000,000); exactly
// 5,000,000 on mobile data is asked about too.
std::optional<std::string> Level0::AssetUpdateQuestion(engine::DeviceInfo::NetworkReachability network,
                                                       std::int64_t total) {
    using enum engine::DeviceInfo::NetworkReachability;
    // A size the server did not tell is always asked about.
    const bool known = total != AssetUpdate::kUnknownSize;
    if (network == ReachableViaCarrierDataNetwork) {
        if (known && total < AssetUpdatePromptLimitForMobile())
            return std::nullopt;
        return "AssetUpdateMsg_CellularData";
    }
    // Having no network fails this test as well, so it ends at the general question below.
    if (network == ReachableViaLocalAreaNetwork && known && total < AssetUpdatePromptLimitForWifi())
        return std::nullopt;
    return "AssetUpdateMsg";
}

void Level0::OnSyncAssetFailed() {
    // On every platform: "SyncAssetFailedMsg" in a system dialog where there is one, else in the
    // log, and then quit, so the launch never waits for a copy that will not come.
    StreamingAssetSyncMgr::ReportFailureAndQuit();
}

// Made for polling: callers repeat it frame after frame until it returns true, so both branches
// look at whether the dialog is already up before they change anything.
bool Level0::NetworkCheck() {
    if (!Common::Utility::InternetReachabe()) {
        if (!ZarnGUI::PageMgr::IsPageActive(kConfirmPage))
            ZarnGUI::DialogPage::Show("ConnectFailed", "NotReachable", "", "Ok", {}, true, true);
        engine::Log::Warning("internet NotReachable");
        return false;
    }
    if (ZarnGUI::PageMgr::IsPageActive(kConfirmPage))
        ZarnGUI::PageMgr::Hide(kConfirmPage, true);
    return true;
}

// Launch runs this once at the start and again after an update that changed the bundles. Load
// comes last because the script, texts and audio data are read once the bundles are open.
engine::Routine Level0::LoadAssetbundle() {
    ABManager::Initialize();
    if (ABManager* manager = ABManager::Inst())
        co_await manager->LoadAllAssetbundles_Routine({});
    Load();
}

void Level0::Load() {
    ScriptEnvManager::Get().LoadMainScript();
    if (LanguageManager* languages = LanguageManager::Inst())
        languages->LoadLanguage();
    // An engine error in the audio data is logged and goes no further, so the launch carries on
    // without that configuration.
    try {
        UnitsAudioHelper::LoadAudioConfigData();
    } catch (const engine::Error& error) {
        engine::Log::Error(std::string("Level0 : the audio configuration did not load: ") + error.what());
    }
    // Load runs a second time after a bundle reload, and this test keeps that from creating a
    // second music player.
    if (!BGMController::Exist()) {
        // The music player lives for the whole run, across every scene.
        engine::GameObject& music = engine::GameObject::Create("BGMController");
        // Switched off before the controller is added, so the source does not start playing by
        // itself.
        music.AddComponent<engine::AudioSource>().playOnAwake = false;
        music.AddComponent<BGMController>();
        engine::Object::DontDestroyOnLoad(&music);
    }
}

// The music player is left alone here, so it keeps going through a reload.
void Level0::Unload() {
    if (ZarnGUI::PageCaches::Exist())
        ZarnGUI::PageCaches::Inst()->Unload();
    ScriptEnvManager::Get().Unload();
}

// Reverse order of LoadAssetbundle: pages and scripts are let go before the bundles they came
// from.
engine::Routine Level0::UnloadAssetbundle() {
    Unload();
    if (ABManager* manager = ABManager::Inst())
        co_await manager->Unload_Routine();
}

// Must run before Check_Routine, which raises these events. The callbacks hold references instead
// of plain pointers, because a dialog button can be pressed after the manager or this scene object
// is gone; the call then does nothing.
void Level0::InstallUpdateCallbacks(UpdateMgr& updates) {
    const engine::Ref<UpdateMgr> manager(updates);
    const auto proceed = [manager] {
        if (manager)
            manager->Continue();
    };
    const engine::Ref<Level0> self(*this);
    // The page is looked up at each call and not captured, so a callback gets the page of that
    // moment, or null.
    const auto page = [self]() -> ZarnGUI::LoadingPage* { return self ? self->LoadingPageShown() : nullptr; };
    updates.OnAppVersionUpdate = [page, proceed](VersionInfo info) {
        if (ZarnGUI::LoadingPage* loading = page())
            loading->StopLoadProgress();
        // Copied because the button's callback runs later, when the info parameter no longer
        // exists.
        const std::string url = info.Url;
        if (info.Mandatory) {
            // The game cannot go on: the update stays paused behind the store's address.
            ZarnGUI::DialogPage::Show(
                "VersionUpgradeTitle", "VersionUpgradeMsg", "", "Ok", [url] { engine::DeviceInfo::OpenUrl(url); },
                false, false);
            return;
        }
        // The optional prompt goes on after either answer, so that the launch never waits for ever.
        ZarnGUI::DialogPage::Show("VersionUpgradeTitle", "VersionUpgradeMsg", "", "Cancel", proceed, "Ok",
                                  [url, proceed] {
                                      engine::DeviceInfo::OpenUrl(url);
                                      proceed();
                                  });
    };
    updates.OnAssetUpdate = [page, proceed](std::int64_t total) {
        const std::optional<std::string> question =
            AssetUpdateQuestion(engine::DeviceInfo::InternetReachability(), total);
        // No question means the download starts at once, with the progress bar left running.
        if (!question) {
            proceed();
            return;
        }
        if (ZarnGUI::LoadingPage* loading = page())
            loading->StopLoadProgress();
        const std::string message = LanguageManager::GetValue(*question, AssetUpdate::ShownTotal(total));
        // Declining quits the game; only the Update button lets the manager continue.
        ZarnGUI::DialogPage::Show(
            "AssetUpdateTitle", message, "", "Cancel", [] { Utils::QuitGame(); }, "Update", proceed, false, false);
    };
    // Both failures share this dialog and differ in the message. Skip resumes the manager, so the
    // launch can go on with the update incomplete.
    const auto failed = [proceed](const char* message) {
        ZarnGUI::DialogPage::Show(
            "Error", message, "", "Restart", [] { Utils::QuitGame(); }, "Skip", proceed, false, false);
    };
    updates.OnDownloadFailed = [failed] { failed("Asset Update Error"); };
    updates.OnPatchFailed = [failed] { failed("Asset Patch Error"); };
    updates.OnDownloadCompleted = [page] {
        if (ZarnGUI::LoadingPage* loading = page())
            loading->SetLoadingProgress(0.0f, 0.7f, 0.05f, "AnalyzeAssets");
    };
    updates.OnDownloadProgress = [page](AssetDownloader*, std::string, std::int64_t received, std::int64_t total,
                                        float speed) {
        ZarnGUI::LoadingPage* loading = page();
        if (loading == nullptr)
            return;
        const float progress = AssetUpdate::ProgressValue(received, total);
        const std::string text =
            LanguageManager::GetValue("DownloadAssets", UDownloader::GetShownSize(static_cast<float>(received)),
                                      AssetUpdate::ShownTotal(total), UDownloader::GetShownSize(speed) + "/s");
        loading->SetDownloadProgress(progress, text);
    };
    // Only sets the mark; Launch reads it once Check_Routine has returned.
    updates.OnProcessAssetCompleted = [self] {
        if (self)
            self->needReloadAssetBundle = true;
    };
}

engine::Routine Level0::Launch() {
    // The packaged content has to be in the data folder before the bundles are opened from there.
    co_await StreamingAssetSyncMgr::SyncAssetManifest(&Level0::OnSyncAssetFailed);
    co_await LoadAssetbundle();
    if (!UIParent) {
        // The page root comes from the bundles, so it is made once they are open.
        if (engine::GameObject* root = Loader::InstantiateUITemplate("UIParent")) {
            UIParent = &root->GetTransform();
            ZarnGUI::PageMgr::SetUIParent(UIParent.Get());
        }
    }
    // The cast gives null if the page is missing or of another type, and the launch then goes on
    // without a progress display.
    _loadingPage = dynamic_cast<ZarnGUI::LoadingPage*>(ZarnGUI::PageMgr::ShowBasePage(kLoadingPage));
    SqliteDatabaseMgr& database = GetGameObject().AddComponent<SqliteDatabaseMgr>();
    const engine::Ref<SqliteDatabaseMgr> databaseRef(database);
    // The wait also ends if the database component is destroyed, since a dead reference could
    // never report completion and the launch would hang.
    co_await engine::WaitUntil{[databaseRef] { return !databaseRef || databaseRef->Completed(); }};
    if (_loadingPage)
        _loadingPage->StopLoadProgress();

    // A player who has agreed before passes straight through. The page is told about the wait on
    // both sides, so it must be reset once the agreement is given.
    if (!UserAgreementMgr::UserAgreed()) {
        if (_loadingPage)
            _loadingPage->SetWaitingOnPlayer(true);
        ZarnGUI::PageMgr::ShowPopPage("PopPage_Agreement");
        co_await engine::WaitUntil{[] { return UserAgreementMgr::UserAgreed(); }};
        if (_loadingPage)
            _loadingPage->SetWaitingOnPlayer(false);
    }
    while (!NetworkCheck())
        co_await engine::NextFrame{};

    if (_loadingPage)
        _loadingPage->SetLoadingProgress(-1.0f, 0.7f, 0.1f, "UpdateAssets");
    // Cleared before the check, so that only a callback from this update can ask for a reload.
    needReloadAssetBundle = false;
    {
        // A developer's override file may point the update at another address.
        const auto& overrides = CLI::CLIDebug::DebugProperty();
        const auto url = overrides.find("AssetUpdateUrl");
        // The order is fixed: create the manager, install the callbacks, then check. A question
        // raised with no callback installed would have no dialog to answer it.
        UpdateMgr& updates = UpdateMgr::AddTo(GetGameObject(), url != overrides.end() ? url->second : std::string());
        InstallUpdateCallbacks(updates);
        co_await updates.Check_Routine();
    }
    if (needReloadAssetBundle) {
        // The reload destroys every cached page: keep what the loading page showed, and show it
        // again with the same tip and value, so the rest of the launch uses a live page.
        const std::string tip = _loadingPage ? _loadingPage->LoadingTip() : std::string();
        // Tip and value are copied out now, because the page holding them is gone after the
        // unload.
        const float value = _loadingPage ? _loadingPage->LoadingProgress() : 0.0f;
        co_await UnloadAssetbundle();
        co_await LoadAssetbundle();
        _loadingPage = dynamic_cast<ZarnGUI::LoadingPage*>(ZarnGUI::PageMgr::ShowBasePage(kLoadingPage));
        if (_loadingPage) {
            _loadingPage->SetLoadingTip(tip);
            _loadingPage->SetLoadingProgressValue(value);
        }
    }
    if (_loadingPage) {
        // Level1::Enter takes this entry out again, so the login scene's loading page opens with
        // the same tip.
        TempData::Inst()->Put("LoadingTip", engine::Value(_loadingPage->LoadingTip()));
        // Waits on the page's bar before the scene changes; 0.7 is the same figure passed to
        // SetLoadingProgress above.
        co_await _loadingPage->WaitForFilled(0.7f, 0.5f);
    }
    engine::SceneManager::LoadSceneAsync(LevelManager::kLoginScene, engine::LoadSceneMode::Single);
}

} // namespace Zarn
