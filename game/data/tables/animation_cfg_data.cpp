#include "game/data/tables/animation_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/value.h"

namespace Zarn {

void AnimationCfgData::LoadConfig(const engine::Value& asset) {
    if (asset.IsNone())
        return;
    const auto record = asset.AsDict();
    if (!record)
        throw engine::InvalidCastError("AnimationParams is no animation parameter record");
    _params = AnimationParams::FromAsset(*record);
}

} // namespace Zarn
