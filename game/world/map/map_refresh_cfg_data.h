#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Zarn {

/// Which boss level a player level opens on the campaign map ("mapRefresh": a JSON object whose
/// "boss" object maps the player level, as decimal text, to the boss level). The level-up page
/// lists the boss among the level's unlocks.
class MapRefreshCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "mapRefresh"; }

    /// 0 when the level opens no boss.
    std::int32_t GetUnlockBossAtPlayerLevel(std::int32_t playerLevel) const;

protected:
    /// A missing "boss" object or a key that is not a number is a load error.
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::int32_t, std::int32_t> _unlockBossDic;
};

} // namespace Zarn
