#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {
class BattleActivityEtcRwdCfgData;
} // namespace Zarn

namespace ZarnGUI {

/// One stage reward along an activity's progress bar: its icon and amount, where it sits on the
/// bar, and whether it is still to be won (0), waiting to be taken (1) or taken (2).
class StageRwdModel : public Zarn::ItemContext {
public:
    static constexpr std::int32_t kNotWon = 0;
    static constexpr std::int32_t kClaimable = 1;
    static constexpr std::int32_t kReceived = 2;

    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    float PosRate() const { return _privatePosRateProperty.Value; }
    /// The win of the run that earns this reward, written under it on the bar.
    std::int32_t Win() const { return _privateWinProperty.Value; }

    /// Fills the row of `stage` of the activity: its reward from the table, its place as a share
    /// of `stageCount`, and the state the activity's record gives (anything but 1 or 2 is 0).
    void SetUp(Zarn::BattleActivityEtcRwdCfgData& table, const std::string& activityName, std::int32_t stage,
               std::int32_t stageCount, std::int32_t state);
    void SetState(std::int32_t state);

    std::int32_t Stage = 0;

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::FloatProperty _privatePosRateProperty;
    Zarn::IntProperty _privateWinProperty;
};

} // namespace ZarnGUI
