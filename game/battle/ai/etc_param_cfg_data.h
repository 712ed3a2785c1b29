#pragma once

#include "game/data/tables/flat_cfg_binding.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// "etcParam": tunable numbers of the computer pilots, of the horizontal roll and the flip-flop,
/// and the HUD's speed readout. Every value has a built-in default, so the game flies with an
/// empty or partial file; the file replaces single values by their exact name and ignores keys
/// that name none. A value of a kind that cannot be stored (a list, an object) is logged as its
/// text followed by " invalid type" and the value stays.
class EtcParamCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "etcParam"; }

    std::int32_t robotFixedRotateThreshold() const { return _robotFixedRotateThreshold; }
    std::int32_t aiRhombusEdge() const { return _aiRhombusEdge; }
    float aiAvoidTerrainHeightStateSustain() const { return _aiAvoidTerrainHeightStateSustain; }
    float aiAvoidOutRangeSustain() const { return _aiAvoidOutRangeSustain; }
    float aiAwareRange() const { return _aiAwareRange; }
    float aiNearRange() const { return _aiNearRange; }
    float aiLimitY() const { return _aiLimitY; }
    float aiLimitRangeXZ() const { return _aiLimitRangeXZ; }
    float horizStep1Time() const { return _horizStep1Time; }
    float horizStep2Time() const { return _horizStep2Time; }
    float horizStep3Time() const { return _horizStep3Time; }
    float horizStep1EndX() const { return _horizStep1EndX; }
    float horizStep1EndZ() const { return _horizStep1EndZ; }
    float horizCameraRotY() const { return _horizCameraRotY; }
    const std::string& horizRollHorizSpeedEaseType() const { return _horizRollHorizSpeedEaseType; }
    float planeSpeedDisplayScale() const { return _planeSpeedDisplayScale; }
    float horizonBasicSpeed() const { return _horizonBasicSpeed; }
    float flipFlopStep1Time() const { return _flipFlopStep1Time; }
    float flipFlopStep2Time() const { return _flipFlopStep2Time; }
    float flipFlopStep3Time() const { return _flipFlopStep3Time; }
    float flipFlopStep5Time() const { return _flipFlopStep5Time; }
    bool disFlipFlopDir() const { return _disFlipFlopDir; }
    /// True turns the flip-flop to the left.
    bool defaultFlipFlopDir() const { return _defaultFlipFlopDir; }

    /// The three horizontal-roll steps together: the base duration from which each plane's
    /// aerobatic time scale is derived.
    float BaseAerobaticDuration() const { return _horizStep1Time + _horizStep2Time + _horizStep3Time; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    static const CfgField<EtcParamCfgData> kFields[];

    std::int32_t _robotFixedRotateThreshold = 16;
    std::int32_t _aiRhombusEdge = 400;
    float _aiAvoidTerrainHeightStateSustain = 6.0f;
    float _aiAvoidOutRangeSustain = 6.0f;
    float _aiAwareRange = 2400.0f;
    float _aiNearRange = 700.0f;
    float _aiLimitY = 3000.0f;
    float _aiLimitRangeXZ = 6000.0f;
    float _horizStep1Time = 1.6f;
    float _horizStep2Time = 0.4f;
    float _horizStep3Time = 2.0f;
    float _horizStep1EndX = 21.0f;
    float _horizStep1EndZ = 16.0f;
    float _horizCameraRotY = 7.0f;
    std::string _horizRollHorizSpeedEaseType = "easeInQuad";
    float _planeSpeedDisplayScale = 7.2f;
    float _horizonBasicSpeed = 66.7f;
    float _flipFlopStep1Time = 0.6f;
    float _flipFlopStep2Time = 0.6f;
    float _flipFlopStep3Time = 1.6f;
    float _flipFlopStep5Time = 1.4f;
    bool _disFlipFlopDir = true;
    bool _defaultFlipFlopDir = true;
};

} // namespace Zarn
