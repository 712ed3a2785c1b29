/*
 * Opens a bubble titled with the bar's current attribute name, its value as the message, shifted
 * by 20 vertically.
 */
#include "game/hangar/info/attr_progress_model.h"

#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void AttrProgressModel::Click() {
    auto param = PageParam::Hash("title", AttrName(), "msg", AttrVal(), "posOffset", engine::Vector2{0.0f, 20.0f});
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, param.get());
}

} // namespace ZarnGUI
