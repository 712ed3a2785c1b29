/*
 * Takes a reply through fixed steps: clock, error code, profile keys, registered loaders, and last
 * one broadcast, so that listeners read state already brought up to date. An error code does not
 * stop the later steps. The loaders stand in one list for the whole program, which `ReplyImport`
 * objects fill through `Register` and `ImportGameData` walks in order of place.
 */
#include "game/net/rpc_result_processer.h"

#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/rpc_code.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <array>

namespace Zarn {
namespace {

// Codes that `ProcessError` passes over without a log line. The members of such a reply are still
// imported.
constexpr std::array kQuietCodes = {
    RPCCode::AlreadyReportUser,    RPCCode::TeamNameAlreadyExist, RPCCode::InTeamBlackList,
    RPCCode::AlreadyInPendingList, RPCCode::AlreadyProcessed,     RPCCode::AlreadyDonatFull,
    RPCCode::SendTicketError,      RPCCode::SendTicketOverLimit,  RPCCode::SeasonReset,
    RPCCode::RegionInvalidCode,    RPCCode::RequestTooFrequently, 400,
};

std::vector<ReplyImports::Entry>& Loaders() {
    // Built on first use, so that registrations from other files' static objects find it.
    static std::vector<ReplyImports::Entry> loaders;
    return loaders;
}

} // namespace

void RPCResultProcesser::Process(const JsonRPCParam* request, const JsonRPCResult& reply) {
    // Set before the imports, so that a loader asking for the server time gets this reply's.
    if (const engine::Value* serverTime = reply.TryGetValue("ServerTime"))
        TimeManager::InstAC()->ResetServerTime(serverTime->ToInt64());
    ProcessError(request, reply);
    ImportUserData(reply);
    ImportGameData(reply);
    // Judged by the keys present, not by changed values: a profile key that brings the old value,
    // or whose import failed, still counts as a profile update.
    if (NeedTriggerProfileUpdate(reply))
        Messenger<>::Broadcast("UserProfileUpdate");
    else
        Messenger<>::Broadcast("MSG_GameDataUpdate");
}

void RPCResultProcesser::ProcessError(const JsonRPCParam*, const JsonRPCResult& reply) {
    if (reply.Success())
        return;
    const std::int32_t code = reply.Code();
    // This code and the next show the player a tip instead of writing to the error log.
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
        // Caught key by key, so one value of the wrong type is logged and the remaining keys are
        // still imported.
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
    // Walks the live list, so a loader must not call `Register`: an insertion would invalidate
    // this loop's iterators.
    for (const ReplyImports::Entry& entry : Loaders())
        entry.loader(reply);
}

bool RPCResultProcesser::NeedTriggerProfileUpdate(const JsonRPCResult& reply) {
    return std::any_of(reply.begin(), reply.end(),
                       [](const auto& entry) { return UserProfile::IsImportKey(entry.key); });
}

void ReplyImports::Register(std::int32_t place, std::string name, Loader loader) {
    // Kept by place as they come, after those of the same place.
    auto& loaders = Loaders();
    // Finds the first entry with a greater place. With places 3, 7, 7, 9, a new 7 goes in just
    // before the 9, which keeps the list sorted without a separate sort.
    const auto at = std::upper_bound(loaders.begin(), loaders.end(), place,
                                     [](std::int32_t p, const Entry& entry) { return p < entry.place; });
    loaders.insert(at, Entry{place, std::move(name), loader});
}

// Returns a copy, so changing the result does not alter the registrations.
std::vector<ReplyImports::Entry> ReplyImports::InOrder() {
    return Loaders();
}

std::vector<std::string> ReplyImports::Clashes(std::span<const Entry> entries) {
    std::vector<std::string> clashes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].place < 1)
            clashes.push_back(entries[i].name + " has no place (" + std::to_string(entries[i].place) + ")");
        for (std::size_t j = 0; j < i; ++j) {
            // Compares with earlier entries only and stops at the first match. Three entries at
            // place 7 therefore give two lines, both naming the first of them. The entries need
            // not be sorted.
            if (entries[j].place == entries[i].place) {
                clashes.push_back(entries[i].name + " claims place " + std::to_string(entries[i].place) + " of " +
                                  entries[j].name);
                break;
            }
        }
    }
    return clashes;
}

} // namespace Zarn
