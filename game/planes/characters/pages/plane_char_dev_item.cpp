/*
 * A tap on the lock opens a general bubble with a title and an explanation, both localised before
 * they are passed on; the item's own state stays untouched.
 */
#include "game/planes/characters/pages/plane_char_dev_item.h"

#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PlaneCharDevItem::OnTapLock() {
    auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("Lock"), "msg",
                                 Zarn::LanguageManager::GetValue("TapTipLock"));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

} // namespace ZarnGUI
