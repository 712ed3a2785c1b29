// The game server's "Login": the first call after the account sign-in. It makes the player of a
// new game account, refreshes the login record of a known one, and answers with the whole
// profile, the realtime channel's address and a first login signature for it, and the server's
// overrides of configuration tables. "UpdateUserProfile" answers with the whole profile again.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/realtime/realtime_client_id.h"
#include "services/game/season/season_calendar.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/tutorial/tutorial_stages.h"
#include "services/server_context.h"

#include "services/core/crypto.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_file_loader.h"
#include "game/data/tables/exp_cfg_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr const char* kHostName = "cloudwing-local";
constexpr const char* kFirstRegistrationVersion = "2.7.0";
constexpr std::int32_t kStartGold = 5000;
constexpr std::int32_t kStartDiamond = 100;
constexpr double kSecondsPerHour = 3600.0;

engine::Value GameEtc(const PlayerRecord* player, std::int64_t nowSeconds, const std::string& version) {
    engine::ValueDict etc;
    if (player != nullptr) {
        if (const engine::Value* text = player->profile.Find("GameEtc")) {
            const auto parsed = engine::Json::TryParse(text->ToString());
            if (parsed && parsed->AsDict())
                etc = *parsed->AsDict();
        }
    }
    if (!etc.Contains("RegVer"))
        etc.Set("RegVer", version.empty() ? std::string(kFirstRegistrationVersion) : version);
    etc.Set("lg", nowSeconds);
    // Profiles that the client reads as JSON inside a string.
    return engine::Value(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(etc))));
}

engine::ValueDict NewProfile(std::int64_t nowSeconds, const std::string& version, bool guided) {
    engine::ValueDict profile;
    profile.Set("UserAlias", std::string());
    profile.Set("Exp", 0);
    profile.Set("Gold", kStartGold);
    profile.Set("Diamond", kStartDiamond);
    profile.Set("HostName", Crypto::Md5Hex(kHostName));
    profile.Set("CreateAt", std::to_string(nowSeconds));
    // Every pilot starts with the trainer that the hangar falls back on.
    profile.Set("OwnerPlanes", std::string(R"(["C01"])"));
    profile.Set("GameEtc", GameEtc(nullptr, nowSeconds, version));
    profile.Set("TutorialStage", TutorialStages::NewAccount(guided));
    return profile;
}

/// The server's replacements of configuration tables: the season manual's seasons and the other
/// dated tables around now, then every file of the data folder's "config" folder by name without extension, which wins.
engine::Value ConfigData(const std::filesystem::path& folder, std::int64_t nowSeconds) {
    auto data = std::make_shared<engine::ValueDict>();
    const auto shippedMisc = ConfigFileLoader::ConfigLoader("seasonManualMisc", true);
    for (const ConfigText& file : SeasonCalendar::Files(static_cast<double>(nowSeconds), shippedMisc.value_or("{}")))
        data->Set(file.fileName, file.text);
    LoginSteps::ForEachTable(nowSeconds,
                             [&data](const std::string& name, std::string text) { data->Set(name, std::move(text)); });
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return engine::Value(data);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        data->Set(entry.path().stem().string(),
                  std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return engine::Value(data);
}

std::string Text(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

void Login(GameCall& call) {
    ServerContext& server = call.Server();
    const engine::ValueDict& login = call.DictArg(0);
    if (call.TextArg(1).empty())
        Fail(GameCode::kDataError, "Login: no device id");
    if (call.UserId().empty())
        Fail(GameCode::kUserIdZero, "Login: no user id");
    if (!server.Accounts().KnowsUserId(call.UserId()))
        Fail(GameCode::kUserNotExist, "Login: unknown user id");
    // An official login proves itself with its session; the other kinds carry nothing to check.
    if (Text(login, "loginType") == "Official") {
        const auto accountId = server.Accounts().UseSession(Text(login, "sessionToken"));
        const auto account = accountId ? server.Accounts().FindAccountById(*accountId) : std::nullopt;
        if (!account || account->userId != call.UserId())
            Fail(GameCode::kForbidden, "Login: the session does not belong to this account");
    }

    const std::int64_t now = server.Clock().NowSeconds();
    const std::string version = Text(login, "version");
    auto player = server.Players().Find(call.UserId());
    if (!player)
        player = server.Players().Create(call.UserId(), NewProfile(now, version, server.GuidedAccounts()), now);
    call.SetPlayer(std::move(*player));
    PlayerRecord& me = call.Player();
    if (me.profile.At("UserAlias").ToString().empty())
        me.profile.Set("UserAlias", "Pilot" + std::to_string(me.playerId));
    me.profile.Set("GameEtc", GameEtc(&me, now, version));
    // The level follows from the experience by the client's own table.
    me.profile.Set("Level", CfgDataCollection::GetExpCfgData()->GetLevel(me.profile.At("Exp").ToInt32()));
    if (const engine::Value* zone = login.Find("zone"); zone != nullptr && zone->IsNumber())
        me.profile.Set("Zoom", zone->ToDouble() / kSecondsPerHour);
    call.SetProfile("id", me.playerId);
    LoginSteps::RunAll(call);
    call.SendWholeProfile();

    const std::string clientId = RealtimeClientId::Of(me);
    call.Reply().Set("WSServer", server.RealtimeUrl());
    call.Reply().Set("WSCRConvId", kWorldChatRoom);
    call.Reply().Set("WSClientIdPrefix", RealtimeClientId::kPrefix);
    call.Reply().Set("WSSign", server.Signer().Sign(clientId, now));
    call.Reply().Set("ConfigData", ConfigData(server.Data().Root() / "config", now));
}

/// A brief profile of this game account on this server, for the server choice.
void CheckHasProfile(GameCall& call) {
    const auto player = call.UserId().empty() ? std::nullopt : call.Server().Players().Find(call.UserId());
    if (!player)
        return;
    auto brief = std::make_shared<engine::ValueDict>();
    brief->Set("id", player->playerId);
    brief->Set("UserAlias", player->profile.At("UserAlias"));
    brief->Set("Exp", player->profile.At("Exp"));
    call.Reply().Set("profile", engine::Value(brief));
}

/// The whole profile again, for a client that was told the server changed it meanwhile (a push,
/// or the hangar coming back from a battle whose result was still being settled).
void UpdateUserProfile(GameCall& call) {
    call.SendWholeProfile();
}

const GameMethod kLogin("Login", &Login, GameMethods::Needs::Nothing);
const GameMethod kUpdateUserProfile("UpdateUserProfile", &UpdateUserProfile, GameMethods::Needs::Player);
const GameMethod kCheckHasProfile("CheckHasProfile", &CheckHasProfile, GameMethods::Needs::Nothing);

} // namespace
} // namespace Zarn::Services
