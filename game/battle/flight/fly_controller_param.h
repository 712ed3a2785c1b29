#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/flight/fly_ctl_params.h"
#include "game/data/tables/text_cfg_data.h"

#include <string>
#include <string_view>

namespace Zarn {

class PlayerControl5;

/// The flight's tuning table "flycontrolparam": one JSON object whose keys overwrite the flight
/// parameters' defaults at the start of each life of the player's plane. A key that is absent
/// keeps its default, so the table may be empty; a value that does not parse fails the load of
/// that plane's parameters at that key with the keys before it applied.
class FlyControllerParam : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "flycontrolparam"; }

    /// Applies the table to the player control's flight control and tilt input. `rotateSpeed` is
    /// the plane's agility, which the table's optional formula may use.
    void UpdateParams(PlayerControl5& playcontrol, float rotateSpeed) const;
    void ResetPlayerControlCurveArgs(FlyCtlParams& params) const;

    static void UpdateFloatFromDic(const engine::ValueDict& dict, std::string_view key, float& target);
    static void UpdateIntFromDic(const engine::ValueDict& dict, std::string_view key, int& target);
    static void UpdateVector3FromDic(const engine::ValueDict& dict, std::string_view key, engine::Vector3& target);
    static void UpdateEaseTypeFromDic(const engine::ValueDict& dict, std::string_view key, EaseType& target);
    static void UpdateCurveFromDic(const engine::ValueDict& dict, std::string_view key, engine::AnimationCurve& target);
    /// A curve of the listed keys, skipping any whose four numbers do not all parse.
    static engine::AnimationCurve CreateAnimationCure(const engine::Value& value);

    const engine::ValueDict& Dict() const { return dict; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    engine::ValueDict dict;
};

} // namespace Zarn
