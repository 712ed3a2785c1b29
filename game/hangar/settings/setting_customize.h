#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>

namespace ZarnGUI {

/// The controls and display tab of the settings pop-up: how a swipe on the hangar behaves, the
/// two swipe manoeuvres of battle that the player may forbid, the frame rate and the graphics
/// quality. The choices are held while the tab is up and stored when it goes.
class Setting_Customize : public AbstractPage {
public:
    using LevelAction = engine::Delegate<void(std::int32_t)>;

    int SwipeScreenType() const { return _privateSwipeScreenTypeProperty.Value; }
    bool IsBanCobra() const { return _privateIsBanCobraProperty.Value; }
    bool IsBanBackflip() const { return _privateIsBanBackflipProperty.Value; }
    int FPSIndex() const { return _privateFPSIndexProperty.Value; }
    int PicIndex() const { return _privatePicIndexProperty.Value; }

    void OnTapSwipeScreen(engine::ValueList args);
    void OnTapBanCobra();
    void OnTapBanBackflip();
    void OnTapFPS(engine::ValueList args);
    void OnTapPic(engine::ValueList args);
    /// Opens the editor of the battle controls' positions over the hangar.
    void ClickKeyPostion();
    /// Tells the player when the device cannot show the quality level; otherwise hands the level
    /// to the action, when there is one.
    static void CheckSupport(std::int32_t level, const LevelAction& action);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void SetPicIndex(std::int32_t level) { _privatePicIndexProperty.SetValue(level); }

    Zarn::IntProperty _privateSwipeScreenTypeProperty;
    Zarn::BoolProperty _privateIsBanCobraProperty;
    Zarn::BoolProperty _privateIsBanBackflipProperty;
    Zarn::IntProperty _privateFPSIndexProperty;
    Zarn::IntProperty _privatePicIndexProperty;
};

} // namespace ZarnGUI
