#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One level of balloon bomb: its hit points, what it deals on contact and its kill gold.
struct BalloonBombAttr {
    std::int32_t level = 0;
    std::int32_t armor = 0;
    std::int32_t damage = 0;
    std::int32_t gold = 0;
};

/// "etcUnit_balloonBomb": the balloon bombs by level. A failed load keeps the rows it had.
class BalloonBombAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "etcUnit_balloonBomb"; }

    const BalloonBombAttr* GetBalloonBombAttr(std::int32_t level) const;
    const std::vector<BalloonBombAttr>& Rows() const { return balloonBombAttrList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<BalloonBombAttr> balloonBombAttrList;
};

} // namespace Zarn
