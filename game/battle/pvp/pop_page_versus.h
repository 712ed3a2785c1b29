#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/pvp/view_versus_item.h"
#include "game/league/groups/cl_group.h"
#include "game/realtime/groups/group.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Zarn::Realtime {
class Group;
}

namespace ZarnGUI {

/// The page shown while a versus battle is matched: the player's side and the enemy side, seat
/// by seat, the time spent matching and the cancel button. It follows the player's realtime
/// group and refreshes its seats whenever the group changes. Once the match is made it plays the
/// "VS" sign and a countdown, and then lets the room layer load the battlefield.
class PopPage_Versus : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_Versus";
    /// Seats on each side of the widest battle.
    static constexpr int kSeats = 4;

    /// A cup series' score after the battles flown before this round, the player's own first;
    /// none for a series' first battle.
    static std::optional<std::pair<std::int32_t, std::int32_t>>
    SeriesSoFar(const Zarn::CLGroup& round, const Zarn::CLGroupTable& table, std::int32_t playerId);

    void RefreshPage();
    void ClickCancel();
    void OnTapChangePlane(std::string planeCode);

    Zarn::Collection<ViewVersusItem>& Friend() { return _privateFriend; }
    Zarn::Collection<ViewVersusItem>& Enemy() { return _privateEnemy; }
    std::string MatchBeginText() const { return _privateMatchBeginTextProperty.Value; }
    bool Cancelable() const { return _privateCancelableProperty.Value; }
    std::string VersusIcon() const { return _privateVersusIconProperty.Value; }
    bool Is4V4() const { return _privateIs4V4Property.Value; }
    bool CancelVisible() const { return _privateCancelVisibleProperty.Value; }
    std::int32_t TotalMatchTime() const { return _privateTotalMatchTimeProperty.Value; }
    std::string MatchTimeTips() const { return _privateMatchTimeTipsProperty.Value; }
    /// For a scheduled cup battle, what happens while the player waits in its room.
    std::string RoomWaitTip() const { return _privateRoomWaitTipProperty.Value; }
    std::string MatchPlaneTips() const { return _privateMatchPlaneTipsProperty.Value; }
    std::string MatchTimeLeft() const { return _privateMatchTimeLeftProperty.Value; }
    std::string CancelBtnTxt() const { return _privateCancelBtnTxtProperty.Value; }
    std::string GroupStage() const { return _privateGroupStageProperty.Value; }
    bool MatchSuccess() const { return matchSuccess; }

    bool isRematch = false;
    std::int32_t championsLeagueGroupType = 0;
    double matchStartTime = 0.0;
    Zarn::GameMode gameMode = Zarn::GameMode::Null;
    bool matchSuccess = false;
    /// The local pilot's side in the group (1 red, 2 blue), 0 before the seats are filled.
    std::uint8_t ownCamp = 0;
    double CutDownLeftTime = 0.0;
    bool autoStart = false;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    engine::Routine PlayAnimation();
    Zarn::Realtime::Group* GetCurrentGroup() const;
    /// A scheduled cup battle's record, seated as a group.
    mutable std::unique_ptr<Zarn::Realtime::Group> _recordView;
    /// Seats the page by its game mode; false when the page gave way (a qualifying match without a
    /// season).
    bool PrepareSlots();
    bool LeagueQualifyingNotes();
    void LeagueStageNote();
    /// A scheduled cup battle's countdown to its battle time; the last seconds cannot be cancelled.
    void RecordCountdown();
    static constexpr double kRecordLockSeconds = 10.0;
    void FillSeats(const Zarn::Realtime::Group& group);
    void WaitingSlot(int index);
    void HideFrom(int index);

    Zarn::Collection<ViewVersusItem> _privateFriend;
    Zarn::Collection<ViewVersusItem> _privateEnemy;
    Zarn::Property<std::string> _privateMatchBeginTextProperty;
    Zarn::BoolProperty _privateCancelableProperty;
    Zarn::Property<std::string> _privateVersusIconProperty;
    Zarn::BoolProperty _privateIs4V4Property;
    Zarn::BoolProperty _privateCancelVisibleProperty;
    Zarn::IntProperty _privateTotalMatchTimeProperty;
    Zarn::Property<std::string> _privateMatchTimeTipsProperty;
    Zarn::Property<std::string> _privateRoomWaitTipProperty;
    Zarn::Property<std::string> _privateMatchPlaneTipsProperty;
    Zarn::Property<std::string> _privateMatchTimeLeftProperty;
    Zarn::Property<std::string> _privateCancelBtnTxtProperty;
    Zarn::Property<std::string> _privateGroupStageProperty;
    bool _updating = false;
    bool _subscribed = false;
};

} // namespace ZarnGUI
