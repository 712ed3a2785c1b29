#include "game/net/rpc_result_processer.h"

#include "engine/base/log.h"
#include "game/chests/reward_response_handler.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/config_data_helper.h"
#include "game/net/anti_addiction_profile.h"
#include "game/net/rpc_code.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/map_building_profile.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>
#include <array>

namespace Zarn {
namespace {

constexpr std::array kQuietCodes = {
    RPCCode::AlreadyReportUser,    RPCCode::TeamNameAlreadyExist, RPCCode::InTeamBlackList,
    RPCCode::AlreadyInPendingList, RPCCode::AlreadyProcessed,     RPCCode::AlreadyDonatFull,
    RPCCode::SendTicketError,      RPCCode::SendTicketOverLimit,  RPCCode::SeasonReset,
    RPCCode::RegionInvalidCode,    RPCCode::RequestTooFrequently, 400,
};

engine::Value AsValue(const JsonRPCResult& reply) {
    return engine::Value(std::make_shared<engine::ValueDict>(reply.Map()));
}

// The server's replacements of configuration tables, by file name; a null entry stands for no text.
void ImportConfigData(const engine::Value& value) {
    const auto files = value.AsDict();
    if (!files)
        return;
    for (const auto& [name, text] : *files)
        ConfigDataHelper::SetServerConfigData(name, text.IsNone() ? std::nullopt : std::optional(text.ToString()));
}

} // namespace

void RPCResultProcesser::Process(const JsonRPCParam* request, const JsonRPCResult& reply) {
    if (const engine::Value* serverTime = reply.TryGetValue("ServerTime"))
        TimeManager::InstAC()->ResetServerTime(serverTime->ToInt64());
    ProcessError(request, reply);
    ImportUserData(reply);
    ImportGameData(reply);
    if (NeedTriggerProfileUpdate(reply))
        Messenger<>::Broadcast("UserProfileUpdate");
    else
        Messenger<>::Broadcast("MSG_GameDataUpdate");
}

void RPCResultProcesser::ProcessError(const JsonRPCParam*, const JsonRPCResult& reply) {
    if (reply.Success())
        return;
    const std::int32_t code = reply.Code();
    if (code == RPCCode::TeamFull) {
        ZarnGUI::TipsMgr::Inst()->Create("JoinTeamFailed_3", engine::Color::Clear());
        return;
    }
    if (code == RPCCode::AlreadyJoinOtherTeam) {
        ZarnGUI::TipsMgr::Inst()->Create("JoinTeamFailed_7", engine::Color::Clear());
        return;
    }
    if (std::find(kQuietCodes.begin(), kQuietCodes.end(), code) != kQuietCodes.end())
        return;
    engine::Log::Error(std::to_string(code) + " : " + reply.ErrorMsg().value_or(""));
}

void RPCResultProcesser::ImportUserData(const JsonRPCResult& reply) {
    UserProfile& profile = UserProfile::Inst();
    for (const std::string& key : UserProfile::ImportKeys(reply.Map())) {
        const engine::Value& value = reply[key];
        try {
            profile.ImportKey(key, value);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "ImportUserData");
            engine::Log::Error("ImportUserData : \n" + key + " excepted type : property, realType : " +
                               value.TypeName() + ", value : " + value.ToString());
        }
    }
}

void RPCResultProcesser::ImportGameData(const JsonRPCResult& reply) {
    // PENDING(missions): the pilot academy profile loads the reply
    // PENDING(world): the territory profile loads the reply
    // PENDING(social): the friends profile loads the reply
    // PENDING(teams): the player's team profile loads the reply
    if (reply.ContainsKey("SeasonInfo"))
        ProfileMgr::Get<SeasonProfile>()->LoadProfile(AsValue(reply));
    // PENDING(social): the chat profile loads the reply
    ProfileMgr::Get<AntiAddictionProfile>()->Load(reply);
    // PENDING(league): the champions-league profile loads the reply
    // PENDING(activity): the invitation profile loads the reply
    if (const engine::Value* content = reply.TryGetValue("TempChestContent"))
        RewardResponseHandler::LoadTempChestContent(content->ToString());
    if (const engine::Value* reward = reply.TryGetValue("_EtcRwd"))
        RewardResponseHandler::LoadEtcRwd(reward->ToString());
    if (const engine::Value* record = reply.TryGetValue("PageRecord")) {
        if (const auto dict = record->AsDict())
            ProfileMgr::PageRecordProfile()->Load(dict.get());
    }
    if (const engine::Value* boss = reply.TryGetValue("NewOpenedBoss");
        boss && boss->Type() == engine::ValueType::String) {
        if (auto map = ProfileMgr::Get<MapBuildingProfile>())
            map->NewOpenedBoss = boss->ToString();
    }
    if (const engine::Value* configData = reply.TryGetValue("ConfigData"))
        ImportConfigData(*configData);
}

bool RPCResultProcesser::NeedTriggerProfileUpdate(const JsonRPCResult& reply) {
    return std::any_of(reply.begin(), reply.end(),
                       [](const auto& entry) { return UserProfile::IsImportKey(entry.key); });
}

} // namespace Zarn
