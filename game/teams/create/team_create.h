#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Founding a team, or editing the player's own. A player without a team names it, describes
/// it, picks its avatar, how players join and the medals they need, and pays the founding gold,
/// which the server takes. A commander or deputy commander changes all of that but the name.
/// The avatar is picked in "Team_EditAvatar", which comes back here with it; that return changes
/// the avatar only, so what was chosen and typed before it stays.
class Team_Create : public AbstractPage {
public:
    void Refresh();
    /// A typed name as a team name may be: one line, no emoji, no forbidden word, cut to the limit.
    static std::string ProcessNameInput(const std::string& text);
    /// A description with emoji and forbidden words masked, cut to the limit.
    static std::string ProcessDescInput(const std::string& text);

    void OnTapEdit();
    void OnTapCondition1(engine::ValueList param);
    void OnTapCondition2(engine::ValueList param);
    void OnTapCreate();
    void RequestCreate();
    void OnTapConfirm();

    std::string TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    std::string Condition1() const { return _privateCondition1Property.Value; }
    std::int32_t Condition2() const { return _privateCondition2Property.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool InTeam() const { return _privateInTeamProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    std::int32_t TeamType() const { return condition1Index; }

    engine::Ref<engine::InputField> input_Name;
    engine::Ref<engine::InputField> input_Desc;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;

private:
    /// Loads the page for founding or for editing, from the team or the founding defaults.
    void Load(bool inTeam, const std::string& avatar);
    std::string InputText(const engine::Ref<engine::InputField>& input) const;
    void OnHostDismissed(AbstractPage* host);

    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateCondition1Property;
    Zarn::IntProperty _privateCondition2Property;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateInTeamProperty;
    Zarn::IntProperty _privateCostValProperty;

    std::int32_t condition1Index = 0;
    std::int32_t condition2Index = 0;
    std::int32_t condition1Limit = 0;
    std::int32_t condition2Limit = 0;
    /// The avatar editor was opened from this page and the pop-up has stayed up since, so the
    /// next bring-in is the editor's return.
    bool _inAvatarEditor = false;
    /// Whether the page was last loaded for editing; a return into the other mode loads it anew.
    bool _loadedInTeam = false;
    bool _loaded = false;
    engine::Ref<AbstractPage> _host;
};

} // namespace ZarnGUI
