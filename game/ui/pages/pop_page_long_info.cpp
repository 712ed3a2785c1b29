/*
 * Shows a title and a text from the page parameters, or logs a warning and hides itself when
 * either is missing or null.
 */
#include "game/ui/pages/pop_page_long_info.h"

#include "engine/base/log.h"

namespace ZarnGUI {

void PopPage_LongInfo::OnCreate() {}

void PopPage_LongInfo::OnBringIn() {
    Refresh();
}

void PopPage_LongInfo::Refresh() {
    if (Param.Count() > 0 && Param.ContainsKey("title") && Param.ContainsKey("content")) {
        _privateTitleProperty.SetValue(Param["title"].ToString());
        _privateMessageProperty.SetValue(Param["content"].ToString());
        return;
    }
    engine::Log::Warning("请提供页面参数，至少包含key为\"title\"的标题和key为\"content\"的内容!");
    Hide(false);
}

void PopPage_LongInfo::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    // Dropped so that the next showing must bring both keys again instead of repeating these.
    Param.Remove("title");
    Param.Remove("content");
}

} // namespace ZarnGUI
