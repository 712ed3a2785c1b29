/*
 * Drives one row of the territory battle list. SetUp stores the group id and copies the group's
 * region, opponent, avatars, status and battle time into bound properties, so the row shows a
 * snapshot until SetUp runs again. GetLeftTime refreshes the countdown from the stored battle
 * time. A tap acts on the stored status but fetches the record again by id, because the group can
 * change or vanish in between.
 */
#include "game/world/territory/battle/pages/war_scroll_item.h"

#include "engine/base/date_time.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/realtime/realtime_mgr.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/battle/tb_group.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/battle/tb_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_utils.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace ZarnGUI {

namespace {

constexpr const char* kLeftTimeColor = "#FFF478";
// Indexed by DateTime's day of the week, so Sunday has to stay first.
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

std::int32_t MyTeam() {
    return Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TeamId();
}

double ServerNow() {
    return Zarn::TimeManager::InstAC()->ServerTimestamp();
}

std::shared_ptr<Zarn::TBGroup> Record(const std::string& groupId) {
    return Zarn::TBGroupMgr::Exist() ? Zarn::TBGroupMgr::Inst()->GetGroup(groupId) : nullptr;
}

void Tip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

} // namespace

// Shifts the UTC battle time by the zone's offset in seconds before splitting it into day and
// time. A battle time of 0 with an offset of 28800 gives Thursday, 08:00.
std::string WarScrollItem::LocalWarTimeText(std::int64_t battleTime, double zoneSeconds) {
    const engine::DateTime local =
        engine::DateTime(1970, 1, 1).AddSeconds(zoneSeconds + static_cast<double>(battleTime));
    const auto day = static_cast<std::size_t>(local.DayOfWeek());
    // The day and the time apart, in the language's own way (no blank in Chinese or Japanese).
    return Zarn::LanguageManager::GetValue(kWeekdays[day]) + Zarn::LanguageManager::GetLanguageSpace() +
           fmt::format("{:02}:{:02}", local.Hour(), local.Minute());
}

// Every seat gets an icon, an untaken one with an empty sprite, and all carry the group id so that
// a tap on any of them opens the group. Icons beyond the seat count are removed from the back.
void WarScrollItem::FillIcon(const Zarn::TBGroup& record, Zarn::Collection<ImageItem>& icons, std::int32_t teamId) {
    const auto* avatars = record.GetAvatars(teamId);
    for (int i = 0; i < record.SingleCampMaxCount; ++i) {
        std::string sprite;
        if (avatars != nullptr && i < static_cast<int>(avatars->size()))
            sprite = Zarn::UIDataUtils::GetAvatarSprite((*avatars)[static_cast<std::size_t>(i)].value_or(""));
        Zarn::UIBindingHelper::GetItem(i, icons)->SetUp(sprite, record.Id);
    }
    for (int i = icons.Count() - 1; i >= record.SingleCampMaxCount; --i)
        icons.Remove(i);
}

// The player's own group is tested first: being in one makes that row joined and every other row
// closed, whatever its time or free seats. Without a group, a row is open only before its battle
// time and while the team has a free seat.
std::int32_t WarScrollItem::WarStatus(const Zarn::TBGroup& record, std::int32_t teamId) {
    if (const auto mine = Zarn::TBGroupMgr::Exist() ? Zarn::TBGroupMgr::Inst()->GetMyGroup() : nullptr)
        return mine->Id == record.Id ? kJoined : kCannotJoin;
    if (ServerNow() >= static_cast<double>(record.BattleTime))
        return kCannotJoin;
    return record.IsFull(teamId) ? kCannotJoin : kCanJoin;
}

void WarScrollItem::SetUp(std::string groupId) {
    _groupId = std::move(groupId);
    const auto record = Record(_groupId);
    if (!record)
        return;
    const auto row =
        Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetTerritoryCfgItem(record->TerritoryId);
    // A region missing from the table falls back to level 0 and the row is still filled.
    const std::int32_t level = row ? row->level : 0;
    _privateTerritoryTipsProperty.SetValue(
        Zarn::UIDataUtils::FormatRegionDeepClr(level, Zarn::LocalizeUtils::GetTerritoryRegionLev(level)));
    // The grade stands on the row's dark plate, so it takes the level's pale shade, as the level's
    // name beside it does.
    _privatePlaneLevProperty.SetValue(
        Zarn::UIDataUtils::FormatRegionDeepClr(level, Zarn::LocalizeUtils::GetTerritory2PlaneLev(level)));
    _privateTerritoryProperty.SetValue(Zarn::LocalizeUtils::GetTerritoryRegionName(record->TerritoryId));

    const std::int32_t team = MyTeam();
    // Names the region's computer-run team as the opponent, for battles where the other side has
    // no team.
    const auto guard = [&] {
        _privateLegionNameProperty.SetValue(
            Zarn::TerritoryUtils::GetNpcTeamName(Zarn::ProfileUtils::GetServerRegion(), record->TerritoryId));
        _privateLegionAvatarProperty.SetValue(
            std::to_string(Zarn::TerritoryUtils::GetNpcTeamAvatar(record->TerritoryId)));
    };
    // The row shows the opponent: the defender if the player's team attacks, otherwise the
    // attacker. A team id of 0 on that side means nobody is there, and the guard steps in.
    if (record->Attacker == team) {
        if (record->Defender != 0) {
            _privateLegionNameProperty.SetValue(record->DefenderTeamName.value_or(""));
            _privateLegionAvatarProperty.SetValue(record->DefenderTeamAvatar.value_or(""));
        } else {
            guard();
        }
    } else if (record->Attacker != 0) {
        _privateLegionNameProperty.SetValue(record->AttackerTeamName.value_or(""));
        _privateLegionAvatarProperty.SetValue(record->AttackerTeamAvatar.value_or(""));
    } else {
        guard();
    }
    FillIcon(*record, _privateIconList, team);
    _privateJoinWarProperty.SetValue(WarStatus(*record, team));
    _privateMemberCntProperty.SetValue(
        fmt::format("{0}/{1}", record->GetPlayerCount(team), record->SingleCampMaxCount));
    _battleTime = record->BattleTime;
    // Any row where the player's team does not defend counts as offence.
    _privateIsOffenseProperty.SetValue(record->Defender != team);
    _privateLocalWarTimeProperty.SetValue(LocalWarTimeText(_battleTime, Zarn::UserProfile::Inst().Zoom()));
}

std::int32_t WarScrollItem::GetLeftTime() {
    // Rounded up, so 0.4 seconds still read 1; from 0 down the text is empty. The text is rebuilt
    // only when the whole number changes, which allows calling this every frame.
    const auto left = static_cast<std::int32_t>(std::ceil(static_cast<double>(_battleTime) - ServerNow()));
    if (left == _lastLeftTime)
        return left;
    _privateWarTimeProperty.SetValue(
        left < 1 ? std::string()
                 : Zarn::TimeFormatter::FormatTimeByColor(left, Zarn::TimeFormatter::TimeUnitType::t1, kLeftTimeColor));
    _lastLeftTime = left;
    return left;
}

bool WarScrollItem::InGroup() const {
    const auto record = Record(_groupId);
    return record && record->Contain();
}

void WarScrollItem::OnTapJoin() {
    // Leaving, refusing and joining share this one tap; only the joinable status gets past the
    // switch.
    switch (JoinWar()) {
    case kJoined:
        if (Zarn::TBGroupMgr::Exist())
            Zarn::TBGroupMgr::Inst()->LeaveGroup().Then([](const engine::Task<Zarn::Realtime::CommandResult>& done) {
                // The tip waits for the server's answer and is shown only if leaving succeeded.
                if (done.Result().Success())
                    Tip("QuitEmpireWarGroupTip");
            });
        return;
    case kCannotJoin: {
        const auto record = Record(_groupId);
        if (!record)
            return;
        // The reason is worked out from the record as it is now. Time comes before seats, so a
        // full group whose battle has begun reports the time.
        if (ServerNow() >= static_cast<double>(record->BattleTime))
            Tip("JoinRoomFailedTip7");
        else if (record->IsFull(MyTeam()))
            Tip("FullEmpireWarTeam");
        return;
    }
    default:
        break;
    }
    if (!Zarn::TBUtils::CheckJoinRule())
        return;
    const std::int32_t region = Zarn::TBUtils::GroupId2Region(_groupId);
    auto self = std::static_pointer_cast<WarScrollItem>(shared_from_this());
    // The callback repeats the whole tap, so status and rules are checked again on the retry. It
    // holds the row weakly, because the list may have dropped the row by then.
    if (!Zarn::TBUtils::CheckPlane(region, [weak = std::weak_ptr<WarScrollItem>(self)] {
            if (const auto row = weak.lock())
                row->OnTapJoin();
        }))
        return;
    // SetUp keeps the id even when no record is found, so the group must be seen to exist before
    // joining.
    if (Record(_groupId))
        Zarn::TBGroupMgr::JoinTerritoryBattleGroup(_groupId, false);
}

} // namespace ZarnGUI
