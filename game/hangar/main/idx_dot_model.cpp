/*
 * Defines the palette that SetColor compares against by value, so the three must stay distinct.
 */
#include "game/hangar/main/idx_dot_model.h"

namespace ZarnGUI {

const engine::Color IdxDotModel::BLUE{0.36f, 0.45f, 0.60f, 1.0f};
const engine::Color IdxDotModel::BLUE_BUY{0.235f, 0.78f, 1.0f, 1.0f};
const engine::Color IdxDotModel::Purple{0.72f, 0.45f, 1.0f, 1.0f};

} // namespace ZarnGUI
