/*
 * Reads the PvP package's settings over a set of built-in defaults.
 */
#include "game/chests/daily/pvp_bonus_pkg_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

void PvpBonusPkgCfgData::Load(const std::optional<std::string>& text) {
    // Set again on each load so that values of an earlier text do not linger. For {"interval": 90}
    // the result is target 2, interval 90, score 20 and box 62.
    _target = 2;
    _interval = 60;
    _score = 20;
    _boxId = 62;
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        return;
    const auto read = [&](const char* key, std::int32_t& field) {
        if (const engine::Value* value = root->Find(key))
            field = value->TryToInt32().value_or(field);
    };
    read("target", _target);
    read("interval", _interval);
    read("score", _score);
    read("box", _boxId);
}

} // namespace Zarn
