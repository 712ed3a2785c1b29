// What a client sends the game server for the social and competitive half: a squadron's request
// (create, edit, join, donate, mail), a territory bid, a league stake, a chat message, with
// arguments of any shape. The first byte names the method, the rest is the list of its arguments
// as JSON (or one text argument). Whatever they hold, the server answers with a code, and a call
// it refuses leaves the player's stored profile as it was.

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/device/paths.h"
#include "fuzz/fuzz_check.h"
#include "services/account/account_service.h"
#include "services/core/server_clock.h"
#include "services/game/game_service.h"
#include "services/game/player_store.h"
#include "services/net/http_message.h"
#include "services/server_context.h"
#include "services/server_options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr const char* kMethods[] = {
    "TeamLogic:CreateTeam",
    "TeamLogic:EditTeam",
    "TeamLogic:RequestJoinTeam",
    "TeamLogic:HandleRequestJoinTeam",
    "TeamLogic:ChangeTeamMemberTitle",
    "TeamLogic:KickoutTeamPlayer",
    "TeamLogic:Donation",
    "TeamLogic:DonationRequest",
    "TeamLogic:ReceiveTeamGift",
    "TeamLogic:SearchTeam",
    "TeamLogic:GetTeamInfo",
    "TeamLogic:SyncTeamLog",
    "TeamLogic:UpdateTeamScaleWithNum",
    "MailLogic:SendTeamMail",
    "MailLogic:SyncTeamMail",
    "TerritoryLogic:BidTerritory",
    "TerritoryLogic:AbandonTerritory",
    "TerritoryLogic:ReceiveTerritoryBox",
    "ChampionsLeagueLogic:Stake",
    "ChampionsLeagueLogic:ReceiveStakeResult",
    "ChampionsLeagueLogic:GetBattleRecord",
    "ChampionsLeagueLogic:SetHonourWall",
    "ChatLogic:SendWorldMsg",
    "ChatLogic:SendTeamMsg",
    "ChatLogic:SendFriendMsg",
    "FriendLogic:ApplyForFriend",
    "FriendLogic:GiveGoldToFriend",
    "FriendLogic:SearchFriends",
};

// Declared first, so that it goes after the server that writes into it.
cw_fuzz::ScratchFolder data("cw_fuzz_social_requests");
Zarn::Services::ServerClock serverClock;
std::unique_ptr<Zarn::Services::ServerContext> server;
std::unique_ptr<Zarn::Services::GameService> game;
std::string userId;

Zarn::Services::HttpReply Post(const std::string& body) {
    Zarn::Services::HttpRequest request;
    request.method = "POST";
    request.path = "/KQ3V27/index.php";
    request.body = body;
    request.peer = "127.0.0.1";
    return game->Handle(request);
}

std::string Stored() {
    const auto player = server->Players().Find(userId);
    cw_fuzz::Check(player.has_value(), "the pilot is gone");
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(player->profile)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
#ifdef CW_BUILD_CONTENT_DIR
    setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
#endif
    Zarn::Services::ServerOptions options;
    options.dataFolder = data.Path().string();
    server = std::make_unique<Zarn::Services::ServerContext>(options, serverClock);
    game = std::make_unique<Zarn::Services::GameService>(*server);
    Zarn::Services::AccountService accounts(*server);
    Zarn::Services::HttpRequest login;
    login.method = "POST";
    login.path = "/user/thirdpartlogin";
    login.peer = "127.0.0.1";
    login.body = R"({"accountId":"fuzz-pilot","thirdPart":"Guest","game":"HN8","thirdPartAccountAsUserId":true})";
    const auto account = engine::Json::Parse(accounts.Handle(login).body).AsDict();
    cw_fuzz::Check(account != nullptr && account->Contains("userId"), "the guest login was refused");
    userId = account->At("userId").ToString();
    const auto reply = engine::Json::Parse(
        Post(R"({"method":"Login","params":[{"platform":2,"channel":"Local_","version":"1.0.0","zone":0,)"
             R"("region":"Global"},"fuzz-pilot",")" +
             userId + "\"]}")
            .body);
    cw_fuzz::Check(reply.AsDict() != nullptr && reply.AsDict()->At("code").ToInt32() == 0, "the game login failed");
    // A seasoned pilot with gold to spend, who founds a squadron, so that the calls go past the
    // level gates and reach what they read.
    auto pilot = server->Players().Find(userId);
    pilot->profile.Set("Exp", 10000000);
    pilot->profile.Set("Level", 60);
    pilot->profile.Set("Gold", 100000000);
    pilot->profile.Set("Diamond", 1000000);
    server->Players().Save(*pilot);
    const auto founded = engine::Json::Parse(
        Post(R"({"method":"TeamLogic:CreateTeam","params":["Fuzz Owls","37",1,0,"We fly at dawn",")" + userId + "\"]}")
            .body);
    cw_fuzz::Check(founded.AsDict() != nullptr && founded.AsDict()->At("code").ToInt32() == 0,
                   "the pilot could not found a squadron");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string method = kMethods[data[0] % std::size(kMethods)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto params = std::make_shared<engine::ValueList>();
    const auto parsed = engine::Json::TryParse(text);
    if (parsed && parsed->AsList())
        for (const engine::Value& argument : *parsed->AsList())
            params->Add(argument);
    else
        params->Add(parsed ? *parsed : engine::Value(text));
    params->Add(engine::Value(userId));
    engine::ValueDict envelope;
    envelope.Set("method", method);
    envelope.Set("params", engine::Value(params));
    const std::string body = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(envelope)));

    const std::string before = Stored();
    Zarn::Services::HttpReply reply;
    try {
        reply = Post(body);
    } catch (const std::exception& error) {
        // The HTTP layer answers this with a server error; the call's transaction is rolled back.
        engine::Log::Exception(error, "fuzz social request");
        cw_fuzz::Check(Stored() == before, "a call that failed changed the stored profile");
        return 0;
    }
    const auto answer = engine::Json::TryParse(reply.body);
    const auto dict = answer ? answer->AsDict() : nullptr;
    cw_fuzz::Check(dict != nullptr && dict->Contains("code"), "the server answered without a code");
    if (dict->At("code").ToInt32() != 0)
        cw_fuzz::Check(Stored() == before, "a refused call changed the stored profile");
    return 0;
}
