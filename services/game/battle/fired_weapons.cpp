/*
 * Takes the rounds a battle fired off the player's "Weapon" stock: FiredIn finds the map of fired
 * rounds in the status, and Deduct lowers the held counts and writes the stock back once.
 */
#include "services/game/battle/fired_weapons.h"

#include "engine/base/number_parse.h"
#include "services/game/profile_json.h"

#include <algorithm>

namespace Zarn::Services::FiredWeapons {
namespace {

std::shared_ptr<engine::ValueDict> FiredIn(const engine::ValueDict& status) {
    const engine::Value* self = status.Find("Self");
    const std::string slot = self != nullptr ? self->ToString() : std::string("1");
    const engine::Value* players = status.Find("Players");
    const auto entries = players != nullptr ? players->AsDict() : nullptr;
    const engine::Value* entry = entries ? entries->Find(slot) : nullptr;
    const auto player = entry != nullptr ? entry->AsDict() : nullptr;
    const engine::Value* fired = player ? player->Find("_w") : nullptr;
    // Reached also when the player's entry exists but has no "_w".
    if (fired == nullptr)
        fired = status.Find("_w");
    return fired != nullptr ? fired->AsDict() : nullptr;
}

} // namespace

void Deduct(GameCall& call, const engine::ValueDict& status) {
    const auto used = FiredIn(status);
    if (!used || used->Count() == 0)
        return;
    engine::ValueDict stock = ProfileJson::ReadObject(call.Player().profile, "Weapon");
    bool changed = false;
    for (const auto& [code, count] : *used) {
        engine::Value* held = stock.Find(code);
        // A code the player does not hold is skipped, so firing it adds no entry.
        if (held == nullptr)
            continue;
        const std::int32_t before = engine::NumberParse::TryParseInt32(held->ToString()).value_or(0);
        // A negative count is taken as 0, so it cannot add rounds. Holding 10, firing 4 leaves 6
        // and firing 12 leaves 0.
        const std::int32_t rounds = std::max(count.TryToInt32().value_or(0), 0);
        stock.Set(code, std::max(before - rounds, 0));
        changed = true;
    }
    if (changed)
        ProfileJson::Write(call, "Weapon", std::move(stock));
}

} // namespace Zarn::Services::FiredWeapons
