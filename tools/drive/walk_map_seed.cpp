/*
 * Turns the first boss found on the signed-in player's map into a captured base that yields a
 * given resource. It finds the boss in the stored map, wins it through ServerMap, then edits the
 * stored result and returns the position's id. The order matters: the edit must start from what
 * the win saved.
 */
#include "tools/drive/walk_driver.h"

#include "engine/base/json.h"
#include "game/world/map/map_building.h"
#include "services/game/game_call.h"
#include "services/game/world/server_map.h"

#include <memory>

namespace walks {

namespace {

// The stored map as the client reads it ("MapStatus").
engine::ValueDict StoredMap(Zarn::Services::GameCall& call) {
    // A missing, empty or unparsable entry gives an empty map, which later reads as having no
    // boss.
    const engine::Value* stored = call.Player().profile.Find("MapStatus");
    const auto parsed =
        stored != nullptr && !stored->IsNone() ? engine::Json::TryParse(stored->ToString()) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

std::shared_ptr<engine::ValueDict> Positions(const engine::ValueDict& map) {
    const engine::Value* positions = map.Find("pos");
    return positions != nullptr ? positions->AsDict() : nullptr;
}

} // namespace

std::string WalkDriver::SeedCapturedBase(const std::string& resId) {
    std::string posId;
    RunOnSignedInPlayer("seed_base", [&](Zarn::Services::GameCall& call) {
        {
            // Saved first because the search below reads the stored profile and not this object.
            Zarn::Services::ServerMap map(call);
            map.Refresh();
            map.Save();
        }
        std::int32_t level = 0;
        if (const auto positions = Positions(StoredMap(call))) {
            for (const auto& [id, value] : *positions) {
                const auto building = value.AsDict();
                const engine::Value* type = building ? building->Find("bt") : nullptr;
                if (type == nullptr || type->TryToInt32() != static_cast<std::int32_t>(Zarn::MapBuildingType::Boss))
                    continue;
                const std::string code = building->At("code").ToString();
                posId = id;
                // The level is the number after the first underscore: "x_12" gives 12. Without an
                // underscore the whole code is parsed, and text that is no number gives 0.
                level = engine::Value(code.substr(code.find('_') + 1)).TryToInt32().value_or(0);
                break;
            }
        }
        if (posId.empty())
            return;
        {
            // Won as a battle would be, so the base keeps every other mark of a beaten boss.
            Zarn::Services::ServerMap map(call);
            map.WinBattle(posId, level);
            map.Save();
        }
        // Read again, since writing back a copy from before the win would undo it.
        engine::ValueDict map = StoredMap(call);
        if (const auto positions = Positions(map)) {
            // The nested dictionaries are shared pointers, so this change shows in `map` when it
            // is written below.
            if (const auto building = positions->At(posId).AsDict())
                building->Set("res", engine::Value(resId));
        }
        call.SetProfile("MapStatus",
                        engine::Value(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(map)))));
    });
    if (posId.empty())
        throw WalkFailure("seed_base: the account's map shows no boss yet");
    return posId;
}

} // namespace walks
