/*
 * Turns a count into a red dot's text, where 10 and more read "9+".
 */
#include "game/activities/centre/activity_btn_model.h"

namespace ZarnGUI {

std::string ActivityBtnModel::MarkText(std::int32_t count) {
    if (count < 1)
        return {};
    return count > 9 ? std::string("9+") : std::to_string(count);
}

} // namespace ZarnGUI
