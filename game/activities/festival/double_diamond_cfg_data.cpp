#include "game/activities/festival/double_diamond_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::shared_ptr<const RewardTaskPeriod> DoubleDiamondCfgData::GetActivePeriod(engine::DateTime now) const {
    return _period->IsActive(now) ? _period : nullptr;
}

void DoubleDiamondCfgData::Load(const std::optional<std::string>& text) {
    // The new period stands at once: a load that fails half way leaves one whose end was never
    // set, which is never open.
    _period = std::make_shared<RewardTaskPeriod>();
    if (!text)
        return;
    const auto row = engine::Json::Parse(*text).AsDict();
    if (row == nullptr)
        throw engine::FormatError("doubleDiamond is no object");
    ActivityPeriodFormat::ReadBasic(*row, *_period);
}

} // namespace Zarn
