/*
 * Fills a bubble from the parameters it was shown with. The button's label and action are taken
 * out of them, while the battle details stay in, so that the information button can later copy
 * them to the briefing pop-up. The action is held until the bubble is dismissed or brought in
 * again.
 */
#include "game/world/map/page/view_map_dialog_common.h"

#include "engine/reflect/convert.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <array>

namespace ZarnGUI {

void ViewMapDialog_Common::OnBringIn() {
    _privateTitleProperty.SetValue(Param.TryPopGet<std::string>("title"));
    engine::Value text;
    // A label that is absent or not a string gives way to the localized "Attack".
    if (Param.TryGetValue("btnTxt", text) && text.Type() == engine::ValueType::String)
        _privateBtnTxtProperty.SetValue(text.ToString());
    else
        _privateBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Attack"));
    Param.Remove("btnTxt");
    // Cleared first, so that a showing without a handle does not inherit the previous action.
    onTapBtnCallback = nullptr;
    engine::Value handle;
    if (Param.TryGetValue("btnHandle", handle) && !handle.IsNone())
        onTapBtnCallback = engine::FromValue<engine::Delegate<void()>>(handle);
    Param.Remove("btnHandle");
    _direction = static_cast<BubbleDirection>(
        Param.TryPopGet<std::int32_t>("direction", static_cast<std::int32_t>(BubbleDirection::Top)));
    PlaceArrowAndBody();
}

void ViewMapDialog_Common::OnDismiss(bool destroyed) {
    AbstractBubble::OnDismiss(destroyed);
    // An action kept past its dialog could start the battle of another building.
    onTapBtnCallback = nullptr;
}

void ViewMapDialog_Common::OnTapAttackBtn() {
    // A copy is run, because the action may dismiss this bubble and OnDismiss clears the member.
    const engine::Delegate<void()> action = onTapBtnCallback;
    if (action)
        action();
    Hide(true);
}

void ViewMapDialog_Common::OnTapInfo() {
    auto param = PageParam::Hash("title", Title());
    // The briefing offers the same action, labelled alike, while there is one.
    if (HasAction())
        param->Set("btnTxt", BtnTxt());
    // Details the bubble was not given are left out rather than sent empty.
    for (const char* key : {"buildingIcon", "icon", "level", "targetStr", "tipStr"}) {
        engine::Value value;
        if (Param.TryGetValue(key, value))
            param->Set(key, value);
    }
    PageMgr::ShowTipPage("PopPage_MapBattleInfo", param.get());
}

} // namespace ZarnGUI
