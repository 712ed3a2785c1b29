#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "game/hangar/settings/setting_change_name_page_model.h"
#include "game/ui/pages/abstract_page_of.h"

namespace ZarnGUI {

/// The pop-up in which the player names the pilot: once in the hangar guide, later from the
/// settings. It holds the text field; its model holds the rest.
class Setting_ChangeNamePage : public AbstractPageOf<Setting_ChangeNamePageModel> {
public:
    engine::Ref<engine::InputField> input;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;
};

} // namespace ZarnGUI
