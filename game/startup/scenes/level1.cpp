#include "game/startup/scenes/level1.h"

#include "game/audio/bgm_controller.h"
#include "game/battle/pools/pool_manager.h"
#include "game/net/anti_addiction_mgr.h"
#include "game/planes/weapons/weapon_record_helper.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/relay/enet_relay_transport.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/net/room_plugin.h"
#include "game/core/base/dont_destroy.h"
#include "game/core/base/messenger.h"
#include "game/core/io/version_utils.h"
#include "game/core/time/game_env.h"
#include "game/core/time/time_ex.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/yielders.h"
#include "game/core/utils/utils.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/temp_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_update_mgr.h"
#include "game/data/tables/config_data_helper.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/account/user_account_mgr.h"
#include "game/net/anti_addiction_confirm_page.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/net/rpc_code.h"
#include "game/net/server_state_checker.h"
#include "game/platform/sdk/role_data_manager.h"
#include "game/platform/sdk_init.h"
#include "game/realtime/realtime_mgr.h"
#include "game/realtime/zarn_signature_factory.h"
#include "game/startup/login/bind_account_note.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/login/user_agreement_mgr.h"
#include "game/startup/login/welcome_page.h"
#include "game/startup/scenes/app_settings.h"
#include "game/startup/scenes/level0.h"
#include "game/startup/scenes/level_manager.h"
#include "game/startup/scenes/loading_page.h"
#include "game/startup/scenes/server_mgr.h"
#include "game/startup/streaming_asset_sync_mgr.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/filter_word_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/battle/tb_group_mgr.h"

#include <memory>

#include <regex>

namespace Zarn {

namespace {

// number.number.number, the only form the version order reads.
bool IsPlainVersion(const std::string& version) {
    static const std::regex kForm(R"(^\d+\.\d+\.\d+$)");
    return std::regex_match(version, kForm);
}

constexpr const char* kLoadingPage = "LoadingPage";

template <typename T>
void EnsureObject(const char* name) {
    if (T::Exist())
        return;
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<T>();
}

const char* LoginTypeName(AccountLoginType type) {
    static constexpr const char* kNames[] = {"Guest",  "Official", "Facebook", "AppleId", "GooglePlay",
                                             "Amazon", "WeChat",   "QQ",       "SDK"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "Guest";
}

} // namespace

void Level1::Construct() {
    engine::Log::Info("进入 Level1");
    if (UIParent)
        ZarnGUI::PageMgr::SetUIParent(UIParent.Get());
    EnsureObject<TimeManager>("TimeManager");
    EnsureObject<GameEnv>("GameEnv");
    // The battle's effect pools outlive the scenes; the first sign-in of a run makes them.
    EnsureObject<PoolManager>("PoolManager");
    if (ServerStateChecker::Exist())
        ServerStateChecker::Inst()->StopScheduleCheck();
    CfgUpdateMgr::Init();
    TimeEx::ResumeTime();
    FilterWordManager::Init();
    HotfixCheck();
}

void Level1::Release() {
    // Loaded or still loading: either way the hangar is what comes next.
    if (engine::SceneManager::GetSceneByName("Level2_3D").IsValid() && BGMController::Exist())
        BGMController::Inst()->PlayMainMenuMusic();
}

// The main script replaces this check with its own; while this body runs, script patching is not
// in effect and the login goes no further.
void Level1::HotfixCheck() {
    ZarnGUI::DialogPage::Show("部署有问题", "热修复没有生效", "", "Ok", {}, true, true);
    SetEnabled(false);
}

ZarnGUI::LoadingPage* Level1::LoadingPageShown() const {
    return _loadingPage ? _loadingPage.Get() : nullptr;
}

void Level1::OnFirstFrame() {
    StartRoutine(Start());
}

engine::Routine Level1::Start() {
    if (!UserAgreementMgr::UserAgreed()) {
        ZarnGUI::PageMgr::ShowPopPage("PopPage_Agreement");
        co_await engine::WaitUntil{[] { return UserAgreementMgr::UserAgreed(); }};
        co_await engine::WaitForSeconds{0.5f};
    }
    while (!SDKInit::Inited)
        co_await engine::NextFrame{};
    while (!Level0::NetworkCheck())
        co_await engine::NextFrame{};
    ServerStateChecker* checker = ServerStateChecker::Inst();
    co_await checker->Check(3, true);
    checker->StartScheduleCheck();
    LoginHelper::PlatformCheck();
}

void Level1::AccountLoginSuccess() {
    ZarnGUI::WelcomePage::Show();
    ServerMgr::Inst()->ShowSelectServer([] {
        if (Level1::Exist())
            Level1::Inst()->Enter();
    });
}

void Level1::Enter() {
    _loadingPage = dynamic_cast<ZarnGUI::LoadingPage*>(ZarnGUI::PageMgr::ShowBasePage(kLoadingPage));
    if (_loadingPage) {
        const engine::Value tip = TempData::Inst()->Pop("LoadingTip");
        if (!tip.IsNone())
            _loadingPage->SetLoadingTip(tip.ToString());
        _loadingPage->SetLoadingProgress(0.0f, 0.7f, engine::Random::Shared().Range(0.2f, 0.5f), "Loading");
    }
    ResetLocalData();
    Login();
}

void Level1::ResetLocalData() {
    ProfileMgr::UnloadAll();
    TutorialMgr::ResetData();
    UserProfile::Inst().Reset();
    LocalUserProfile::ClearKeyCaches();
}

engine::ValueDict Level1::LoginArguments() {
    engine::ValueDict arguments;
    arguments.Set("platform", static_cast<std::int32_t>(GameConfig::GetPlatform()));
    arguments.Set("channel", GameConfig::ChannelId());
    arguments.Set("version", GameConfig::Version());
    arguments.Set("cfgVersion", CfgUpdateMgr::BasicCfgVersionCode());
    arguments.Set("versionCode", AppSettings::About ? AppSettings::About->VersionCode : 0);
    arguments.Set("language", static_cast<std::int32_t>(LanguageManager::CurrentLanguage));
    arguments.Set("zone", UserAccountMgr::ZoneSeconds());
    arguments.Set("region", std::string(GameConfig::Region() == ServerRegion::China ? "China" : "Global"));
    if (ABManager::AssetBundleManifest) {
        arguments.Set("abVersion", ABManager::AssetBundleManifest->Version);
        arguments.Set("abVersionCode", std::to_string(ABManager::AssetBundleManifest->VersionCode));
    }
    if (GameConfig::GetPlatform() == Platform::Official) {
        const AccountLoginType type = AccountLoginTypeMgr::GetLoginType();
        arguments.Set("loginType", std::string(LoginTypeName(type)));
        if (type == AccountLoginType::Official)
            arguments.Set("sessionToken", OfficialAccountRemeber::GetSession().value_or(""));
    }
    return arguments;
}

void Level1::Login() {
    if (_loadingPage)
        _loadingPage->ResumeLoadProgress();
    std::vector<engine::Value> values;
    values.emplace_back(std::make_shared<engine::ValueDict>(LoginArguments()));
    values.emplace_back(Identifys::DeviceId().value_or(""));
    const engine::Ref<Level1> self(this);
    AsyncRPCExtensions::OnRequestCompleted(
        AsyncJsonRPC::Request("Login", std::move(values)), [self](const JsonRPCResult& reply) {
            if (!self)
                return;
            if (reply.Success()) {
                self->StartRoutine(self->LoginSuccess(reply));
                return;
            }
            if (reply.Code() == RPCCode::UnderageLogin) {
                ZarnGUI::AntiAddictionConfirmPage::Show(
                    "Tip", "UnderageOverGameMsg", "HaveRest", [] { Utils::QuitGame(); }, false, false);
            } else {
                const engine::Value* message = reply.TryGetValue("errorMsg");
                ZarnGUI::DialogPage::Show(
                    "Tip", LocalizeUtils::GetRequestResult(reply.Code(), message ? message->ToString() : ""), "", "OK",
                    [] {
                        if (Level1::Exist())
                            Level1::Inst()->Login();
                    },
                    false, false);
            }
            if (self->_loadingPage)
                self->_loadingPage->StopLoadProgress();
        });
}

engine::Routine Level1::LoginSuccess(JsonRPCResult reply) {
    if (UserProfile::Inst().id() == 0) {
        ZarnGUI::DialogPage::Show("错误", "玩家id为0", "", "Ok", {}, true, true);
        co_return;
    }
    ProfileMgr::LocalSettings()->Reload();
    engine::Log::Info("LoginSuccess : " + std::to_string(UserProfile::Inst().id()));
    // Settings of versions before 2.7.0 were kept globally under the user id; they move to the
    // per-user store once.
    if (const std::optional<std::string>& before = StreamingAssetSyncMgr::OldVersion;
        before && IsPlainVersion(*before) && GameFramework::Utils::BeforVersion(*before, "2.7.0"))
        ProfileMgr::LocalSettings()->VersionUpgrade(Identifys::UserId().value_or(std::string()));
    if (_loadingPage)
        _loadingPage->StopLoadProgress();
    co_await AntiAddictionMgr::Inst()->Check();
    if (_loadingPage)
        _loadingPage->ResumeLoadProgress();
    ProfileMgr::LocalUserProfile()->ImportLocalUserData();
    WeaponRecordHelper::LoadLocalActiveWeapon();
    BindAccountNote::SendPending();
    RoleDataManager::SubmitUserData();
    co_await LoadRealtime(reply);
    LoadServerConfig(reply);
    // The new login's profile and tables are in: what the last account saw is recomputed.
    Messenger<>::Broadcast("MSG_LoginProfileLoaded", MessengerMode::DontRequireListener);
    // The season table the login brings may be the first to hold a running season, after the
    // realtime login found none to subscribe to.
    if (CLGroupMgr::InstAC()->CLGroups.empty())
        CLGroupMgr::Inst()->Subs();
    HashCodeMgr::Reset();
    GameRoomMgr::Inst()->Reset();
    LoadRoomPlugin();
    // A running territory battle takes the player into its room instead of the hangar.
    if (co_await TBGroupMgr::CheckGroup())
        co_return;
    // Every login asks after a running cup battle; a rejoin answers false and goes on, only a
    // failure that put up the disconnect page ends the chain.
    if (co_await CLGroupMgr::CheckGroup())
        co_return;
    // A player whose game ended during a battle goes back into its room instead of the hangar.
    // The room's referee answers the rejoin with the battle's start-load, which loads the battle
    // scene over this one; its replay then hands back the player's plane as it stands.
    if (co_await RoomHelper::JoinUnfinishedBattle())
        co_return;
    co_await Next();
}

engine::Routine Level1::LoadRealtime(JsonRPCResult reply) {
    Realtime::RealtimeMgr& realtime = Realtime::RealtimeMgr::Create();
    realtime.StartFromLogin(reply);
    float timer = 0.0f;
    bool warned = false;
    const engine::Ref<Realtime::RealtimeMgr> channel(realtime);
    while (!(channel && channel->IsLogin())) {
        co_await engine::NextFrame{};
        timer += engine::Time::UnscaledDeltaTime();
        if (timer >= kRealtimeTimeout && !warned) {
            warned = true;
            auto param = std::make_shared<ZarnGUI::PageParam>();
            param->Set("AllowTweenOnDismiss", false);
            // The way on is signing in again, and the button says so rather than offering a retry.
            ZarnGUI::DialogPage::Show(
                "ConnectFailed", "RebootGameMsg", "", "Login", [] { Utils::Logout(); }, false, false, param);
        }
    }
}

void Level1::LoadServerConfig(const JsonRPCResult& reply) {
    ConfigDataHelper::ClearServerConfigData();
    if (!AllowLoadServerConfig)
        return;
    const engine::Value* data = reply.TryGetValue("ConfigData");
    if (data == nullptr)
        return;
    const auto tables = data->AsDict();
    if (!tables)
        return;
    CfgDataCollection::UnloadAll();
    for (const auto& [name, text] : *tables)
        ConfigDataHelper::SetServerConfigData(name, text.Is<std::string>() ? text.Get<std::string>()
                                                                           : engine::Json::Write(text));
}

void Level1::LoadRoomPlugin() {
    RoomPlugin* plugin = RoomPlugin::Instance();
    if (plugin == nullptr) {
        engine::GameObject& object = engine::GameObject::Create(RoomPlugin::kObjectName);
        object.AddComponent<DontDestroy>();
        plugin = &object.AddComponent<RoomPlugin>();
    }
    const auto& clientId = Realtime::RealtimeMgr::Exist() ? Realtime::RealtimeMgr::Inst()->ClientId : std::nullopt;
    plugin->SetAuth(clientId.value_or(""));
    // The battle rooms admit the client id only with the signature of its realtime login, which
    // the game server gave this client alone; taken afresh at every connection, as it is renewed.
    engine::RelayClient::SetAuthTokenSource(
        [] { return Realtime::SignatureFactoryMgr::GetSignatureFactory()->SignatureContent(); });
    // Online rooms go over ENet; offline battles never touch the link.
    if (!engine::RelayClient::HasPeer())
        engine::RelayClient::SetTransport(std::make_unique<engine::EnetRelayTransport>());
}

engine::Routine Level1::Next() {
    co_await engine::WaitUntil{[] { return !FilterWordManager::KeyWordFilterEnable || FilterWordManager::Inited(); }};
    if (ZarnGUI::PageCaches::Exist())
        engine::Object::Destroy(&ZarnGUI::PageCaches::Inst()->GetGameObject());
    const bool learnedToFight = ProfileMgr::Get<TutorialProfile>()->IsComplete(TutorialStage::LearnFight);
    if (!learnedToFight) {
        if (_loadingPage)
            _loadingPage->SetLoadingProgress(-1.0f, 1.0f, 0.2f, "Loading");
        TutorialMgr::Inst()->LearnHowToFight();
        co_return;
    }
    engine::SceneManager::LoadSceneAsync(LevelManager::kHangarScene, engine::LoadSceneMode::Additive);
    TutorialMgr::Inst()->StartGarageTutorial();
}

} // namespace Zarn
