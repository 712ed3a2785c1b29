/*
 * Connects the name field to the pop-up's life: the length limit and the newline filter are
 * attached once on creation, the model is refreshed at each showing, and the field's listeners go
 * with the object. The guide's naming step is completed when the pop-up has finished closing.
 */
#include "game/hangar/settings/setting_change_name_page.h"

#include "engine/ui/input_field.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void Setting_ChangeNamePage::OnCreate() {
    engine::InputField* field = input.Get();
    if (field == nullptr)
        return;
    field->SetCharacterLimit(Zarn::CfgDataCollection::GetMiscCfgData()->UserAliasCharacterLimit());
    const engine::Ref<engine::InputField> ref(field);
    field->OnValueChanged() += [ref](const std::string& text) {
        engine::InputField* edited = ref.Get();
        if (edited == nullptr)
            return;
        const std::string plain = Zarn::InputFilter::RemoveNewline(text).value_or(std::string());
        // The field is written back only when a newline was removed, so if that write raises the
        // event again, the second pass finds nothing to strip and ends.
        if (plain != text)
            edited->SetText(plain);
        // Once a name is typed, the refusal of an empty one no longer stands by the field.
        if (plain.find_first_not_of(" \t\r\n\f\v") != std::string::npos && TipsMgr::Exist())
            TipsMgr::Inst()->Withdraw("NameIsNull");
    };
}

void Setting_ChangeNamePage::OnBringIn() {
    StandardModel->Refresh();
}

void Setting_ChangeNamePage::OnFinishDismiss(bool destroyed) {
    // The pop-up also opens outside the guide, so the current step is checked before it is
    // completed.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::KQ3_Han_SetName))
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
    AbstractPage::OnFinishDismiss(destroyed);
}

void Setting_ChangeNamePage::OnObjectDestroyed() {
    if (engine::InputField* field = input.Get())
        field->OnValueChanged().Clear();
    AbstractPage::OnObjectDestroyed();
}

} // namespace ZarnGUI
