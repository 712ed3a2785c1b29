/*
 * Keeps the client's territory rows level with the server over the realtime channel. A
 * subscription reply carries the server's sequence number, and a number above the profile's leads
 * to a fetch of the rows. Fetch replies and pushed rows both end in one update step, which
 * compares numbers, loads the rows into the territory profile and only then stores the new number.
 * Pushes are told apart by command name, and one of them replaces the war's rules instead of rows.
 */
#include "game/world/territory/data/territory_data_mgr.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"

#include <algorithm>
#include <cctype>

namespace Zarn {

namespace {

using Realtime::RealtimeMgr;

constexpr std::string_view kSyncTerritoryMisc = "SyncTerritoryMisc";
constexpr std::string_view kUpdateTerritoryData = "UpdateTerritoryData";

/// Push names compare without regard to case.
bool Named(std::string_view name, std::string_view command) {
    // The four-iterator form also compares lengths, so a mere prefix of a command does not match.
    // The unsigned char parameters keep std::tolower defined for bytes above 127.
    return std::equal(name.begin(), name.end(), command.begin(), command.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool ChannelUp() {
    return RealtimeMgr::Exist() && RealtimeMgr::Inst()->IsLogin();
}

std::shared_ptr<TerritoryProfile> Profile() {
    return ProfileMgr::Get<TerritoryProfile>();
}

} // namespace

void TerritoryDataMgr::Construct() {
    RealtimeMgr::OnCommandReceived.Add({this, &TerritoryDataMgr::ProcessCmdInMainThread});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &TerritoryDataMgr::OnDisconnected});
}

void TerritoryDataMgr::Release() {
    RealtimeMgr::OnCommandReceived.Remove({this, &TerritoryDataMgr::ProcessCmdInMainThread});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &TerritoryDataMgr::OnDisconnected});
}

engine::ValueDict TerritoryDataMgr::HostArguments() {
    engine::ValueDict args;
    args.Set("host", UserProfile::Inst().HostNameMd5());
    return args;
}

void TerritoryDataMgr::Subs() {
    if (!ChannelUp())
        return;
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("SubsTerritoryData", HostArguments())
        .Then([](const engine::Task<Realtime::Realtime::Result>& done) {
            const auto result = done.Result();
            // The reply arrives later, when the manager may already be gone, so Exist() comes
            // before Inst().
            if (!result || !result->Success() || !Exist())
                return;
            // An equal number means the client's copy is current, and no fetch is sent.
            if (RealtimeMgr::GetSN(result->Map()) > Profile()->sn())
                Inst()->GetTerritoryData();
        });
}

void TerritoryDataMgr::GetTerritoryData() {
    if (!ChannelUp())
        return;
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("GetTerritoryData", HostArguments())
        .Then([](const engine::Task<Realtime::Realtime::Result>& done) {
            const auto result = done.Result();
            if (result && result->Success() && Exist())
                Inst()->UpdateTerritoryData(result->Map());
        });
}

void TerritoryDataMgr::UpdateTerritoryData(const engine::ValueDict& message) {
    std::int64_t sn = 0;
    try {
        sn = RealtimeMgr::GetSN(message);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "UpdateTerritoryData: a push whose \"_sn\" does not read is dropped");
        return;
    }
    const auto profile = Profile();
    // With 41 applied, a message numbered 41 or 40 is dropped and 42 goes on.
    if (sn <= profile->sn())
        return;
    const engine::Value* data = message.Find("data");
    const auto rows = data != nullptr ? data->AsList() : nullptr;
    if (rows == nullptr)
        return;
    try {
        profile->LoadTerritoryData(rows);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "UpdateTerritoryData: the regions stay as they were");
        return;
    }
    // Stored only after the rows have loaded. Had it moved before a failed load, a resend under
    // the same number would be dropped as old.
    profile->SetSn(sn);
}

void TerritoryDataMgr::ProcessCmdInMainThread(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    const std::string& name = cmd->Get<std::string>();
    if (Named(name, kSyncTerritoryMisc)) {
        const engine::Value* host = map.Find("host");
        // The push must name the same host hash that the requests send; one for another host, or
        // without a host, is ignored.
        if (!_enableSyncTerritoryMisc || host == nullptr || host->ToString() != UserProfile::Inst().HostNameMd5())
            return;
        const engine::Value* content = map.Find("content");
        // Content that is missing or no text is handed on as nullopt rather than dropped here, so
        // the loader decides on it.
        CfgDataCollection::Get<TerritoryCfgData>()->LoaddTerritoryMisc(
            content != nullptr && content->Is<std::string>() ? std::optional<std::string>(content->Get<std::string>())
                                                             : std::nullopt);
    } else if (Named(name, kUpdateTerritoryData)) {
        UpdateTerritoryData(map);
    }
}

} // namespace Zarn
