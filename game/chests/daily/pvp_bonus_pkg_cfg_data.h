#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// "pvpBonusPkg": the PvP supply package's defaults, {"target", "interval", "score", "box"}: the
/// progress it needs and its rest when the server gives none, the task score it adds and the
/// chest it opens as. A missing or unreadable value keeps its default.
class PvpBonusPkgCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "pvpBonusPkg"; }
    std::int32_t Target() const { return _target; }
    std::int32_t Interval() const { return _interval; }
    std::int32_t Score() const { return _score; }
    std::int32_t BoxId() const { return _boxId; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _target = 2;
    std::int32_t _interval = 60;
    std::int32_t _score = 20;
    std::int32_t _boxId = 62;
};

} // namespace Zarn
