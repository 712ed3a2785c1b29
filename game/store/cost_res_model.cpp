/*
 * Starts each row at normal scale and marked as affordable.
 */
#include "game/store/cost_res_model.h"

namespace Zarn {

CostResModel::CostResModel() {
    _privateScaleProperty.SetValue(engine::Vector3::One());
    _privateMoneyEnoughProperty.SetValue(true);
}

} // namespace Zarn
