/*
 * Shows who has joined a versus or cup battle while it is being matched, and leads into the battle
 * once it is ready. OnBringIn chooses the source of the group, prepares the seats and subscribes
 * to group updates, which refill the seats through RefreshPage. OnFrame polls the same group for
 * success, loss or cancellation; a scheduled cup battle follows its start time in RecordCountdown
 * instead. Both ways end in PlayAnimation, which counts down and then lets the battlefield load.
 * The matchSuccess flag makes that start happen once, and championsLeagueGroupType decides which
 * manager is asked throughout.
 */
#include "game/battle/pvp/pop_page_versus.h"

#include "game/social/invite/invite_tips_mgr.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "engine/tween/tweens.h"
#include "game/battle/ai/computer_call_signs.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/league/board/cl_bracket.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/scenes/level_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZarnGUI {

namespace {

using Zarn::CloudMsgKey;
using Zarn::GameMode;
using Zarn::Realtime::Group;
using Zarn::Realtime::GroupMgr;

std::string Text(std::string_view key) {
    return Zarn::LanguageManager::GetValue(key);
}

// Gives 0 without a time manager, so the waiting time, a difference of two such readings, also
// comes out as 0.
double ServerSeconds() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

// One joined player while the seats are being sorted. The two join times are read out once for the
// comparison, and the shared pointer keeps the properties alive until the seats have been set up.
struct Member {
    std::shared_ptr<engine::ValueDict> properties;
    std::int64_t joinRoom = 0;
    std::int64_t joinGroup = 0;
};

} // namespace

// The seats are made once, the full number for each side, and smaller modes hide the surplus. The
// other methods address them by index and rely on all of them being there.
void PopPage_Versus::OnCreate() {
    for (int i = 0; i < kSeats; ++i) {
        _privateFriend.Add(std::make_shared<ViewVersusItem>());
        _privateEnemy.Add(std::make_shared<ViewVersusItem>());
    }
    _privateCancelableProperty.SetValue(true);
}

namespace {

/// The two sides of a scheduled cup battle as versus seats: the members who joined, each on his
/// side, and a side nobody joined for yet by the name the record gives it.
std::shared_ptr<engine::ValueDict> RecordSeats(const Zarn::CLGroup& record) {
    auto seats = std::make_shared<engine::ValueDict>();
    std::vector<std::int32_t> seated;
    for (const auto& entry : record.ActorProperties) {
        const auto properties = entry.value.AsDict();
        if (!properties)
            continue;
        // The seat is a copy, so the camp written below does not end up in the cup record itself.
        auto seat = std::make_shared<engine::ValueDict>(*properties);
        const std::int32_t player = GroupExtensions::Get(*seat, CloudMsgKey::PlayerId, std::int32_t{0});
        // The camp follows from the record: the defender is 2 and everyone else who joined is 1,
        // whatever camp his own properties named.
        seat->Set(std::to_string(static_cast<int>(CloudMsgKey::Camp)), player == record.Defender ? 2 : 1);
        seated.push_back(player);
        seats->Set(entry.key, engine::Value(seat));
    }
    const auto side = [&](std::int32_t player, const std::optional<std::string>& name, std::int32_t camp) {
        // A side with player id 0 has no player to name, and one who has joined already has his
        // real seat; adding either would show a false or doubled pilot.
        if (player == 0 || std::find(seated.begin(), seated.end(), player) != seated.end())
            return;
        auto seat = std::make_shared<engine::ValueDict>();
        seat->Set(std::to_string(static_cast<int>(CloudMsgKey::PlayerId)), player);
        seat->Set(std::to_string(static_cast<int>(CloudMsgKey::NickName)), name.value_or(""));
        seat->Set(std::to_string(static_cast<int>(CloudMsgKey::Camp)), camp);
        seats->Set("side_" + std::to_string(player), engine::Value(seat));
    };
    side(record.Attacker, record.AttackerName, 1);
    side(record.Defender, record.DefenderName, 2);
    return seats;
}

} // namespace

// Gives the group behind the page, or null when there is none. The pointer belongs to a manager or
// to _recordView, and the view is rebuilt on each call for a scheduled battle, so fetch it again
// and do not keep it between frames.
Group* PopPage_Versus::GetCurrentGroup() const {
    if (championsLeagueGroupType != 0) {
        if (!Zarn::CLGroupMgr::Exist())
            return nullptr;
        Zarn::CLGroupMgr& cup = *Zarn::CLGroupMgr::Inst();
        // The current group comes first; the matched one stands in when there is no current group,
        // so the page still has a group after the match is made.
        if (championsLeagueGroupType == Zarn::CLGroupMgr::MatchGroupType)
            return cup.CurrentGroup ? cup.CurrentGroup.get() : cup.MatchedGroup.get();
        // A scheduled battle's record seats its two sides as a group would.
        const auto& record = cup.CurrentCLGroup;
        // Dropping the view also forgets its success mark, so the next record does not start out
        // as matched.
        if (!record) {
            _recordView.reset();
            return nullptr;
        }
        auto dict = std::make_shared<engine::ValueDict>();
        dict->Set("id", record->Id);
        dict->Set("gameMode", record->GameMode);
        dict->Set("matchWillBegin", true);
        dict->Set("aps", engine::Value(RecordSeats(*record)));
        // Read before the view is replaced. Success must survive the rebuild: once the record has
        // been seen in battle, the view stays matched even if a later state differs, until the
        // record disappears.
        const bool matched = _recordView && _recordView->MatchSuccess;
        _recordView = Group::FromDictionary(dict);
        _recordView->MatchSuccess =
            matched || record->GroupState == static_cast<std::int32_t>(Zarn::ChampionsLeague_GroupState::InBattle);
        return _recordView.get();
    }
    if (!GroupMgr::Exist())
        return nullptr;
    GroupMgr& groups = *GroupMgr::Inst();
    return groups.CurrentGroup ? groups.CurrentGroup.get() : groups.MatchedGroup.get();
}

void PopPage_Versus::OnBringIn() {
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(true);
    _privateMatchTimeTipsProperty.SetValue("");
    _privateMatchPlaneTipsProperty.SetValue("");
    _privateGroupStageProperty.SetValue("");
    _privateRoomWaitTipProperty.SetValue("");
    _privateCancelBtnTxtProperty.SetValue(Text("Cancel"));
    _privateTotalMatchTimeProperty.SetValue(0);
    // The waiting time is measured from here by the server's clock, so a change of the device's
    // clock does not disturb it.
    matchStartTime = ServerSeconds();
    // Cleared on each entry: a value left from an earlier match would send OnFrame straight into
    // its finished branch.
    matchSuccess = false;
    for (const char* notice : {"Territory_NoticeTips", "ChampionsLeague_NoticeTips"})
        if (PageMgr::IsPageActive(notice))
            PageMgr::Hide(notice, true);
    // The campaign map under the page takes no gestures while matching runs.
    if (Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap())
        Zarn::ViewMapController::IgnoreFinger(true);
    // Switched on before the group is looked up. If there is no group, this method stops early and
    // the next OnFrame finds the same and leaves the page.
    _updating = true;
    // Must come before GetCurrentGroup, which uses this type to choose between the ordinary
    // groups, the cup's match group and the scheduled record; 0 means an ordinary group.
    championsLeagueGroupType = Param.TryPopGet<std::int32_t>("ChampionsLeagueGroupType", 0);
    Group* group = GetCurrentGroup();
    if (group == nullptr)
        return;
    autoStart = Param.TryGet<bool>("AutoStart", false);
    isRematch = group->IsRematch;
    _privateVersusIconProperty.SetValue("VS_1");
    // Taken from the group before the seats are prepared, since the number of seats, the notes and
    // each seat's setup depend on it.
    gameMode = static_cast<GameMode>(group->GameMode);
    _privateIs4V4Property.SetValue(gameMode == GameMode::PVP_4v4);
    _privateMatchBeginTextProperty.SetValue("");
    // False means the page is already being left, so no seats are filled and no events are
    // subscribed.
    if (!PrepareSlots())
        return;
    // Seats are filled once even when the match was made while the page was coming in.
    FillSeats(*group);
    // The flag keeps a second entry without a dismissal from subscribing twice, which would run
    // RefreshPage twice for each update.
    if (!_subscribed) {
        Zarn::CLGroupMgr::OnGroupUpdateEvent += {this, &PopPage_Versus::RefreshPage};
        GroupMgr::OnGroupUpdateEvent += {this, &PopPage_Versus::RefreshPage};
        _subscribed = true;
    }
}

// Both seats of one row get their waiting text; the flag given to Init is true for the player's
// side and false for the other.
void PopPage_Versus::WaitingSlot(int index) {
    _privateFriend.GetItem(index)->Init(true, Text("WaitingTeammate"));
    _privateEnemy.GetItem(index)->Init(false, Text("WaitingOpponent"));
}

// Hides the rows from index to the last: HideFrom(1) leaves one seat a side, HideFrom(2) leaves
// two. Hidden seats are also skipped when computer pilots are seated.
void PopPage_Versus::HideFrom(int index) {
    for (int i = index; i < kSeats; ++i) {
        _privateFriend.GetItem(i)->SetVisible(false);
        _privateEnemy.GetItem(i)->SetVisible(false);
    }
}

// Sets the rows for the mode and returns false only when the qualifying notes find no active
// season. The cup modes listed here are fought one against one; a mode not listed leaves the seats
// as they were.
bool PopPage_Versus::PrepareSlots() {
    switch (gameMode) {
    case GameMode::PVP_2v2:
        WaitingSlot(0);
        WaitingSlot(1);
        HideFrom(2);
        break;
    case GameMode::PVP_4v4:
        for (int i = 0; i < kSeats; ++i)
            WaitingSlot(i);
        break;
    case GameMode::PVP_1v1:
    case GameMode::CLG_SC:
    case GameMode::CLG_BB:
    case GameMode::CLG_SDW:
    case GameMode::League_Qualifying:
    case GameMode::League_Group:
    case GameMode::League_Final:
        WaitingSlot(0);
        HideFrom(1);
        if (gameMode == GameMode::League_Qualifying)
            return LeagueQualifyingNotes();
        if (gameMode == GameMode::League_Group || gameMode == GameMode::League_Final) {
            // In the group and final stages the player sits in a battle room, so the button speaks
            // of quitting the room instead of cancelling.
            _privateCancelBtnTxtProperty.SetValue(Text("QuitRoom"));
            LeagueStageNote();
        }
        break;
    default:
        break;
    }
    return true;
}

bool PopPage_Versus::LeagueQualifyingNotes() {
    _privateMatchTimeTipsProperty.SetValue(Text("KnockOutMatchTimeTip"));
    const auto season = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    // Without an active season there is no plane limit to show. The page is sent back here, and
    // the false result tells OnBringIn to stop.
    if (!season) {
        PageMgr::ReturnPage();
        return false;
    }
    // Turns a category number into the name of its enum value, so the note shows the letter of the
    // class and not its number.
    const auto name = [](std::int32_t category) {
        return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(Zarn::PlaneCategory), category));
    };
    const std::string highest = name(season->MaxUsePlaneCategory);
    _privateMatchPlaneTipsProperty.SetValue(engine::Format(
        Text("KnockOutUsePlaneTip"), highest, name(static_cast<std::int32_t>(Zarn::PlaneCategory::C)), highest));
    return true;
}

void PopPage_Versus::LeagueStageNote() {
    // Only a scheduled battle has a stage to describe; for another group type, or before the
    // record is there, the notes stay as OnBringIn cleared them.
    const auto record = championsLeagueGroupType == Zarn::CLGroupMgr::BattleGroupType && Zarn::CLGroupMgr::Exist()
                            ? Zarn::CLGroupMgr::Inst()->CurrentCLGroup
                            : nullptr;
    if (!record)
        return;
    // The stage packs three numbers into its digits: the part above the thousands, the hundreds
    // digit and the last digit. For 20304 the text gets 2, then 203 - 200 = 3, then 4.
    const std::int32_t s = record->Stage;
    _privateGroupStageProperty.SetValue(
        engine::Format(Text(gameMode == GameMode::League_Group ? "GroupMatchTip" : "FinalMatchTip"), s / 10000,
                       s / 100 - (s / 1000) * 10, s % 10));
    // From the series' second battle on, what the battles flown so far gave, the player's own first.
    const auto soFar = SeriesSoFar(*record, Zarn::CLBracket::Records(), Zarn::UserProfile::Inst().id());
    _privateMatchTimeTipsProperty.SetValue(soFar ? engine::Format(Text("SeriesSoFar"), soFar->first, soFar->second)
                                                 : std::string());
    _privateRoomWaitTipProperty.SetValue(Text("CupRoomWaitTip"));
}

std::optional<std::pair<std::int32_t, std::int32_t>>
PopPage_Versus::SeriesSoFar(const Zarn::CLGroup& round, const Zarn::CLGroupTable& table, std::int32_t playerId) {
    // The last digit is the battle's place in its series. In the first battle there is no earlier
    // result, so no score line is made.
    if (round.Stage % 10 < 2)
        return std::nullopt;
    std::int32_t defender = 0;
    std::int32_t attacker = 0;
    bool inBattle = false;
    // Fills the two scores through its reference arguments, defender first; the battle flag it
    // also returns is not needed here.
    round.GetDefenderScore2AttackerScoreIn3Group(table, defender, attacker, inBattle);
    // The pair is turned round for an attacker, so his own score stands first. Anyone else sees
    // the defender's score first.
    if (round.Attacker == playerId)
        return std::pair(attacker, defender);
    return std::pair(defender, attacker);
}

void PopPage_Versus::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // A battle is found: no invitation is answered any more.
    if (InviteTipsMgr::Exist())
        InviteTipsMgr::Inst()->DisagreeAll();
}

void PopPage_Versus::OnDismiss(bool destroyed) {
    // Both handlers are removed exactly when they were added: OnBringIn may have stopped before
    // subscribing. A handler left behind would call into a page that is no longer shown.
    if (_subscribed) {
        Zarn::CLGroupMgr::OnGroupUpdateEvent -= {this, &PopPage_Versus::RefreshPage};
        GroupMgr::OnGroupUpdateEvent -= {this, &PopPage_Versus::RefreshPage};
        _subscribed = false;
    }
    // Back to 0, so a later entry does not start from the cup type of this one.
    championsLeagueGroupType = 0;
    _updating = false;
    // Gestures are given back without asking whether the map is open, so they return even if the
    // map was left in the meantime.
    if (Zarn::ViewMapController::Exist())
        Zarn::ViewMapController::IgnoreFinger(false);
    AbstractPage::OnDismiss(destroyed);
}

// Runs on each group update. After a successful match the seats stay as they are: filling them
// again would set up seats that OnFrame has just given to computer pilots.
void PopPage_Versus::RefreshPage() {
    Group* group = GetCurrentGroup();
    if (group == nullptr || group->MatchSuccess)
        return;
    FillSeats(*group);
}

void PopPage_Versus::FillSeats(const Group& group) {
    // In an ordinary group only its master may cancel; in a rematch each player may. This governs
    // whether the button is seen, while Cancelable governs whether it works.
    _privateCancelVisibleProperty.SetValue(isRematch || group.IsMaster());
    // A group without members yet leaves the waiting texts from PrepareSlots in place.
    if (group.ActorProperties.Count() == 0)
        return;
    const std::string own = Zarn::Realtime::RealtimeMgr::Exist()
                                ? Zarn::Realtime::RealtimeMgr::Inst()->ClientId.value_or("")
                                : std::string();
    std::optional<Member> local;
    std::uint8_t localCamp = 0;
    std::vector<Member> red;
    std::vector<Member> blue;
    for (const auto& entry : group.ActorProperties) {
        const auto properties = entry.value.AsDict();
        if (!properties)
            continue;
        const std::uint8_t camp = GroupExtensions::Get(*properties, CloudMsgKey::Camp, std::uint8_t{0});
        Member member{properties, GroupExtensions::Get(*properties, CloudMsgKey::JoinRoomTime, std::int64_t{0}),
                      GroupExtensions::Get(*properties, CloudMsgKey::JoinGroupTime, std::int64_t{0})};
        // The local player is set apart whatever his camp, so that he can be put first on his
        // side. Other members without camp 1 or 2 get no seat.
        if (entry.key == own) {
            local = member;
            localCamp = camp;
        } else if (camp == 1) {
            red.push_back(member);
        } else if (camp == 2) {
            blue.push_back(member);
        }
    }
    // Orders by the time of joining the room, and by the time of joining the group when those are
    // equal, so seats do not depend on the order of the dictionary.
    const auto earlier = [](const Member& a, const Member& b) {
        return a.joinRoom != b.joinRoom ? a.joinRoom < b.joinRoom : a.joinGroup < b.joinGroup;
    };
    std::sort(red.begin(), red.end(), earlier);
    std::sort(blue.begin(), blue.end(), earlier);
    // Kept for OnFrame, which needs to know which shown side is red when it numbers the computer
    // pilots.
    ownCamp = localCamp;
    // The player's own side is shown as friends whichever colour it is. Camp 2 swaps the two
    // lists; camp 1 or no camp takes red as the own side.
    std::vector<Member>& ownSide = localCamp == 2 ? blue : red;
    std::vector<Member>& enemySide = localCamp == 2 ? red : blue;
    // Inserted after sorting, so the player takes the first seat even if he joined last.
    if (local)
        ownSide.insert(ownSide.begin(), *local);
    // Seats beyond the members present are set up with null. With two members and four seats,
    // seats 0 and 1 get properties and seats 2 and 3 get none.
    const auto fill = [this](Zarn::Collection<ViewVersusItem>& items, const std::vector<Member>& members) {
        for (int i = 0; i < items.Count(); ++i) {
            const engine::ValueDict* properties =
                i < static_cast<int>(members.size()) ? members[i].properties.get() : nullptr;
            items.GetItem(i)->Setup(properties, gameMode,
                                    ViewVersusItem::ChangePlaneAction(this, &PopPage_Versus::OnTapChangePlane));
        }
    };
    fill(_privateFriend, ownSide);
    fill(_privateEnemy, enemySide);
}

void PopPage_Versus::OnFrame() {
    if (!_updating)
        return;
    if (matchSuccess) {
        // After an ordinary match PlayAnimation alone decides when the battlefield may load. A
        // scheduled battle goes on below, because it may also load as soon as its fixed start time
        // has passed.
        if (championsLeagueGroupType != Zarn::CLGroupMgr::BattleGroupType) {
            _privateMatchTimeLeftProperty.SetValue("");
            return;
        }
        _privateMatchTimeLeftProperty.SetValue(Text("MatchStartSoon"));
        const auto& record = Zarn::CLGroupMgr::Exist() ? Zarn::CLGroupMgr::Inst()->CurrentCLGroup : nullptr;
        if (record && static_cast<double>(record->BattleTime) < ServerSeconds() && Zarn::GameRoomMgr::Exist())
            Zarn::GameRoomMgr::Inst()->SetCanLoadBattlefield(true);
        return;
    }
    _privateTotalMatchTimeProperty.SetValue(static_cast<std::int32_t>(ServerSeconds() - matchStartTime));
    Group* group = GetCurrentGroup();
    // The group has gone, for instance after leaving it. Updates stop first so the page is left
    // only once; a rematch came from a finished battle and goes back to the hangar scene, others
    // to the page before.
    if (group == nullptr) {
        _updating = false;
        if (isRematch)
            Zarn::LevelManager::BackToLevel2();
        else
            PageMgr::ReturnPage();
        return;
    }
    // A scheduled battle follows its own clock, so the checks below, which suit a live matching
    // group, must not run for it.
    if (championsLeagueGroupType == Zarn::CLGroupMgr::BattleGroupType) {
        RecordCountdown();
        return;
    }
    _privateMatchTimeLeftProperty.SetValue("");
    _privateCancelableProperty.SetValue(!group->MatchSuccess);
    // A qualifying match still waiting when the day's window closes is given up.
    if (championsLeagueGroupType == Zarn::CLGroupMgr::MatchGroupType &&
        Zarn::CLGroupMgr::Inst()->CheckInChampionsLeagueFinalizationAndOutOfBattleTime()) {
        if (TipsMgr* tips = TipsMgr::Inst())
            tips->Create("TodayChallengeEnded", engine::Color::Clear());
        Zarn::CLGroupMgr::Inst()->LeaveGroup(false).Then([](const engine::Task<Zarn::Realtime::CommandResult>&) {});
        _updating = false;
        return;
    }
    // MatchWillBegin tells whether the rematch has turned into a search for new players; the empty
    // seats then speak of new pilots instead of the old ones.
    if (isRematch) {
        const bool newMatch = group->MatchWillBegin;
        for (const auto& item : _privateFriend.Items())
            item->SetSlotHint(Text(newMatch ? "WaitingNewTeammate" : "WaitingOldTeammate"));
        for (const auto& item : _privateEnemy.Items())
            item->SetSlotHint(Text(newMatch ? "WaitingNewOpponent" : "WaitingOldOpponent"));
    }
    // This is the one frame in which success is taken over: from the next on, the branch at the
    // top returns early, so computers are seated and the animation started only once.
    matchSuccess = group->MatchSuccess;
    if (matchSuccess) {
        // The room gives the seats nobody took to computer pilots: they wait for nobody now, and
        // each shows a computer pilot's face of its own. The room counts its computers from the
        // red side's, and they fly the plane of the pilot here; each goes by the call-sign of his
        // count, as in the battle.
        std::string plane;
        // Takes the plane of the player's own seat; if no seat is his, the computers get an empty
        // plane code.
        for (const auto& item : _privateFriend.Items())
            if (item->IsMyself())
                plane = item->CurPlane;
        auto* const red = ownCamp == 2 ? &_privateEnemy : &_privateFriend;
        auto* const blue = ownCamp == 2 ? &_privateFriend : &_privateEnemy;
        std::int32_t seat = 0;
        std::size_t computer = 0;
        // Red goes first whichever side the player is on, and both counters run on across the
        // sides. With one empty seat in each, red's computer gets seat 0 and blue's seat 1. Hidden
        // seats and seats with a ready pilot use up no number.
        for (auto* side : {red, blue})
            for (const auto& item : side->Items())
                if (item->Visible() && !item->Readying())
                    item->SeatComputerPilot(Text("ComputerPilot"), seat++, Zarn::ComputerCallSign(computer++), plane);
        // The group is neither matched nor about to be, so there is nothing left to wait for. A
        // rematch is exempt, because it may still be waiting for the old players to return.
        StartRoutine(PlayAnimation());
    } else if (!isRematch && !group->MatchWillBegin) {
        _updating = false;
        PageMgr::ReturnPage();
    }
}

// Called only after GetCurrentGroup gave a view for this type, which proves that the cup manager
// and its record exist.
void PopPage_Versus::RecordCountdown() {
    const auto& record = Zarn::CLGroupMgr::Inst()->CurrentCLGroup;
    const double left = static_cast<double>(record->BattleTime) - ServerSeconds();
    const bool inBattle = record->GroupState == static_cast<std::int32_t>(Zarn::ChampionsLeague_GroupState::InBattle);
    // Cancelling ends when the lock time begins, or earlier if the record already says the battle
    // is running.
    _privateCancelableProperty.SetValue(!inBattle && left > kRecordLockSeconds);
    if (inBattle || left <= kRecordLockSeconds) {
        // Rounded up and never below 0: 9.2 seconds left count down from 10, and a start time
        // already past gives 0, which skips the numbers. It must be set before the routine starts,
        // because PlayAnimation reads it.
        CutDownLeftTime = std::max(0.0, std::ceil(left));
        // From the next frame OnFrame takes its finished branch, so this method does not run again
        // and the routine is not started twice.
        matchSuccess = true;
        StartRoutine(PlayAnimation());
    }
    _privateMatchTimeLeftProperty.SetValue(
        left <= 3.0 ? Text("MatchStartSoon")
                    : engine::Format(Text("BattleStartsIn"),
                                     Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1)));
    // The challenge page is closed once the lock begins, so it does not stay open over the
    // countdown.
    if (left <= kRecordLockSeconds && PageMgr::IsPageActive("PopPage_ChampionsFinalizationChallenge"))
        PageMgr::Hide("PopPage_ChampionsFinalizationChallenge");
    // A player who enters after the start time may load at once and need not wait for the
    // animation.
    if (left < 0.0 && Zarn::GameRoomMgr::Exist())
        Zarn::GameRoomMgr::Inst()->SetCanLoadBattlefield(true);
}

// Plays eight icon steps in about two thirds of a second, then the numbers, then the start text
// for half a second. With the usual count of 3 the battlefield is released after a little over
// four seconds. The waits use real time, so the game's time scale does not stretch them.
engine::Routine PopPage_Versus::PlayAnimation() {
    _privateMatchBeginTextProperty.SetValue("");
    for (int n = 1; n <= 8; ++n) {
        _privateVersusIconProperty.SetValue("VS_" + std::to_string(n));
        co_await engine::WaitForSecondsRealtime{0.0833332f};
    }
    double count = championsLeagueGroupType == 2 ? CutDownLeftTime : 3.0;
    while (count > 0) {
        // Restarted for each number, so the text's tween plays anew every second and not just for
        // the first.
        engine::Tweens::Restart("VSText");
        const double whole = std::floor(count);
        _privateMatchBeginTextProperty.SetValue(whole == count ? std::to_string(static_cast<int>(count))
                                                               : engine::Value(count).ToString());
        co_await engine::WaitForSecondsRealtime{1.0f};
        count -= 1.0;
    }
    _privateMatchBeginTextProperty.SetValue(Text("Start"));
    co_await engine::WaitForSecondsRealtime{0.5f};
    // Releases the battlefield only after the start text has been seen; if the room manager has
    // gone in the meantime, there is nothing to release.
    if (Zarn::GameRoomMgr::Exist())
        Zarn::GameRoomMgr::Inst()->SetCanLoadBattlefield(true);
}

void PopPage_Versus::ClickCancel() {
    // Asked again at the tap, because the match may have succeeded or the lock time begun while
    // the button was still on screen.
    if (!Cancelable())
        return;
    Group* group = GetCurrentGroup();
    if (group == nullptr)
        return;
    // A cup player leaves the cup group itself. The page is not closed here: OnFrame does that
    // when it finds no group any more.
    if (championsLeagueGroupType != 0) {
        Zarn::CLGroupMgr::Inst()->LeaveGroup(false).Then([](const engine::Task<Zarn::Realtime::CommandResult>&) {});
        return;
    }
    if (!GroupMgr::Exist())
        return;
    // A group made just for this match, by a rematch or by the mode page, is left altogether. A
    // group that existed before only has its match cancelled, so its members can stay together.
    if (isRematch || autoStart)
        GroupMgr::Inst()->LeaveGroup(false).Then([](const engine::Task<Zarn::Realtime::CommandResult>&) {});
    else
        GroupMgr::Inst()->CancelMatch();
}

void PopPage_Versus::OnTapChangePlane(std::string planeCode) {
    // Only a cup battle lets the plane change here; ordinary groups keep their planes.
    if (championsLeagueGroupType == 0 || planeCode.empty() || !Zarn::CLGroupMgr::Exist())
        return;
    // The choice is stored per game mode before it is sent, so it is remembered locally whatever
    // the group answers.
    Zarn::ProfileMgr::LocalUserProfile()->SetChoosePlane_ChampionsLeague(static_cast<std::int32_t>(gameMode),
                                                                         planeCode);
    Zarn::CLGroupMgr::Inst()->ChangePlane(planeCode).Then([](const engine::Task<Zarn::Realtime::CommandResult>&) {});
}

} // namespace ZarnGUI
