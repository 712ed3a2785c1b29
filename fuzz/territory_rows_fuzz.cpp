// The territory war's region rows, as a reply ("#Territory" beside "_sn" and the squadron's
// scores) and a push ("data" beside "_sn") carry them. Whatever they hold, a list with a malformed
// row changes no region, the same rows applied twice leave the map as once, and a push no newer
// than what was applied is dropped.

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/world/territory/data/territory_data_mgr.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

using Zarn::TerritoryProfile;

cw_fuzz::ClientWorld world("cw_fuzz_territory_rows");
Zarn::TerritoryDataMgr* pushes = nullptr;

std::string Snapshot(const TerritoryProfile& map) {
    std::string out = std::to_string(map.sn());
    for (const auto& r : map.Records()) {
        out += "|" + std::to_string(r->id) + "," + std::to_string(r->owner) + "," + std::to_string(r->btSeq) + "," +
               std::to_string(static_cast<std::int32_t>(r->btState)) + "," + std::to_string(r->bidder) + "," +
               std::to_string(r->bidPrice) + "," + std::to_string(r->bidCnt) + "," + std::to_string(r->bTime) + "," +
               std::to_string(r->tTime) + "," + r->TeamName.value_or("-") + "," + std::to_string(r->TeamAvatar) + "," +
               std::to_string(r->ColorId) + "," + r->BidderTeamName.value_or("-") + "," +
               std::to_string(r->BidderTeamAvatar) + "," + std::to_string(r->abandonByTeam) + "," +
               std::to_string(r->abandonSeq);
    }
    return out;
}

/// The rows a known map starts from, so that a refused list has something to leave alone.
constexpr const char* kKnownRows =
    R"([[101,5,300,2,9,250101,1,1735700000,1735000000,"{\"team\":5,\"abSeq\":250101}","Kestrel",3,4,"Harrier",2],)"
    R"([102,0,0,0,0,0,0,0,0,null,null,0,0]])";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    engine::GameObject& realtime = engine::GameObject::Create("Realtime");
    realtime.AddComponent<Zarn::Realtime::Realtime>();
    realtime.AddComponent<Zarn::Realtime::RealtimeMgr>().ClientId = "fuzz";
    pushes = &engine::GameObject::Create("Territory").AddComponent<Zarn::TerritoryDataMgr>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Zarn::ProfileMgr::Unload<TerritoryProfile>();
    const auto map = Zarn::ProfileMgr::Get<TerritoryProfile>();
    try {
        map->LoadTerritoryData(engine::Json::Parse(kKnownRows).AsList());
    } catch (const std::exception&) {
        cw_fuzz::Check(false, "the known rows were refused");
    }
    map->SetSn(100);
    const auto parsed = engine::Json::TryParse(text);
    if (!parsed)
        return 0;

    // The text as a list of rows.
    if (const auto rows = parsed->AsList()) {
        const std::string before = Snapshot(*map);
        bool applied = false;
        try {
            map->LoadTerritoryData(rows);
            applied = true;
        } catch (const std::exception&) {
            cw_fuzz::Check(Snapshot(*map) == before, "a refused list of rows changed a region");
        }
        if (applied) {
            const std::string once = Snapshot(*map);
            try {
                map->LoadTerritoryData(rows);
            } catch (const std::exception&) {
                cw_fuzz::Check(false, "rows applied once were refused the second time");
            }
            cw_fuzz::Check(Snapshot(*map) == once, "rows applied twice left the map otherwise");
        }
    }
    if (const auto message = parsed->AsDict()) {
        // As a push: one no newer than the applied changes nothing.
        const std::string before = Snapshot(*map);
        const engine::Value* sn = message->Find("_sn");
        const bool stale = sn == nullptr || sn->IsNone() || (sn->IsInteger() && sn->ToInt64() <= map->sn());
        try {
            pushes->UpdateTerritoryData(*message);
        } catch (const std::exception& error) {
            // A push reaches the manager from the realtime channel, which has no one to catch it.
            engine::Log::Exception(error, "fuzz territory push");
            cw_fuzz::Check(false, "a push threw");
        }
        if (stale)
            cw_fuzz::Check(Snapshot(*map) == before, "a stale push changed the map");
        // As a reply.
        try {
            map->LoadProfile(*message);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "fuzz territory reply");
        }
        for (const auto& record : map->Records())
            (void)map->GetTerritoryRegionRecord(record->id);
    }
    world.RunFrame();
    return 0;
}
