#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "game/teams/search/team_item_context.h"
#include "game/teams/search/team_search_result_mgr.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The team search tab: a name, or "#" and a tag, with optional limits (least medal
/// requirement, member count range, only teams the player may join), and the list of what was
/// found. A player without a team sees the recommended teams when he comes in; a member's list
/// keeps its last rows until he searches. The limits stay as set between showings.
class Team_Search : public AbstractPage {
public:
    Zarn::Collection<TeamItemContext>& ResultList() { return _privateResultList; }

    void RefreshSearchOption();
    void OnTapSearch();
    void OnTapSenior();
    void OnTapCanJoinBtn();
    void OnTapMedalBtn(engine::ValueList param);
    void OnTapMinMemberBtn(engine::ValueList param);
    void OnTapMaxMemberBtn(engine::ValueList param);

    void UpdateSearchTeamResult(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length);
    void UpdateCanJoinedTeamsResult(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length);
    void UpdateResult(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length);

    /// What a search sends: the field ("Name" or "Tag") and the text; no text for a blank input.
    struct Query {
        std::string field;
        std::string text;
    };
    static Query ParseQuery(const std::string& input);
    /// A stepper's new value: past either end it wraps to the value the rule gives for that end.
    static std::int32_t StepWrapped(std::int32_t value, std::int32_t low, std::int32_t high, std::int32_t belowLow,
                                    std::int32_t aboveHigh);

    /// Whether a result is still being filled into the rows, one a frame.
    bool IsFilling() const { return _filling.IsRunning(); }
    std::string ResultText() const { return _privateResultTextProperty.Value; }
    std::string SearchResultLabel() const { return _privateSearchResultLabelProperty.Value; }
    bool InSenior() const { return _privateInSeniorProperty.Value; }
    bool JoinLimit() const { return _privateJoinLimitProperty.Value; }
    std::int32_t MinMedal() const { return _privateMinMedalProperty.Value; }
    std::int32_t MinMember() const { return _privateMinMemberProperty.Value; }
    std::int32_t MaxMember() const { return _privateMaxMemberProperty.Value; }

    engine::Ref<engine::InputField> input_Search;
    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine UpdateResult_Routine(std::shared_ptr<const Zarn::TeamRecords> teams, std::int32_t length);
    void Listen(bool on);

    Zarn::Collection<TeamItemContext> _privateResultList;
    Zarn::Property<std::string> _privateResultTextProperty;
    Zarn::Property<std::string> _privateSearchTextProperty;
    Zarn::Property<std::string> _privateSearchResultLabelProperty;
    Zarn::BoolProperty _privateInSeniorProperty;
    Zarn::BoolProperty _privateJoinLimitProperty;
    Zarn::IntProperty _privateMinMedalProperty;
    Zarn::IntProperty _privateMinMemberProperty;
    Zarn::IntProperty _privateMaxMemberProperty;

    std::int32_t _medalStep = 0;
    std::int32_t _minMemberStep = 0;
    std::int32_t _maxMemberStep = 0;
    std::int32_t _medalStepLimit = 0;
    std::int32_t _memberLimit = 0;
    bool _listening = false;
    engine::RoutineHandle _filling;
};

} // namespace ZarnGUI
