/*
 * Turns one region's configuration row and live record into the values a bound panel shows, and
 * decides whether the player's squadron may declare war there or give the region up. InitPage does
 * the whole fill and remembers the region id, so a territory update can repeat it while the panel
 * is enabled. StatusOf runs the checks for a declaration in a fixed order and returns the first
 * that fails; the button, its label, the hint beside it and the tap handler all draw on that
 * result. The tap handlers check again at the moment of the tap, because time and records move on
 * after a fill.
 */
#include "game/world/territory/pages/territory_info_page.h"

#include "game/activities/activity_manager.h"
#include "game/core/text/number_text.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/teams/team_info_mgr.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/data/territory_utils.h"
#include "game/world/territory/map/outline_mgr.h"

#include <cmath>
#include <cstdio>

namespace ZarnGUI {
namespace {

using Zarn::TerritoryBtState;

// Only these two values of TeamTitle pass IsOfficer, and with it the checks for declaring and for
// abandoning.
constexpr std::int32_t kCommander = 30;
constexpr std::int32_t kDeputy = 20;
/// How long after an arranged battle's time its declaring squadron is still named.
constexpr double kDeclarerShownSeconds = 720.0;
constexpr const char* kBattleTimeColor = "#F8CE62FF";

std::shared_ptr<Zarn::TerritoryProfile> Profile() {
    return Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>();
}
std::shared_ptr<Zarn::TerritoryCfgData> Rules() {
    return Zarn::CfgDataCollection::GetTerritoryCfgData();
}
// The server's clock, not the device's: the declaration window and a record's bTime are measured
// against it, in seconds.
double Now() {
    return Zarn::TimeManager::InstAC()->ServerTimestamp();
}
void WhiteTip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}
/// The player's own member record holds a commander's or deputy's title.
bool IsOfficer() {
    // A player without a member record counts as no officer, so the null test must come before the
    // title is read.
    const Zarn::TeamMember* me =
        Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->GetTeamMember(Zarn::UserProfile::Inst().id());
    return me != nullptr && (me->TeamTitle == kCommander || me->TeamTitle == kDeputy);
}
/// A moment as a wall clock, rounded to the minute.
engine::DateTime RoundedToMinute(engine::DateTime time) {
    // Seconds below 30 are taken off and the rest are filled up to the next minute: 12:04:29
    // becomes 12:04:00, and 12:04:30 becomes 12:05:00.
    const int seconds = time.Second();
    return time.AddSeconds(seconds < 30 ? -seconds : 60 - seconds);
}

} // namespace

void OutputItem::Set(const Zarn::RewardContentItem& reward) {
    // The whole reward is kept beside the three shown values because OnTapItem hands the item
    // itself to the bubble.
    rewardItem = reward;
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(reward));
    _privateAmountProperty.SetValue(reward.amount);
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(reward));
}

void OutputItem::OnTapItem() {
    ClickItem();
    // The tile stands in a panel at either side of the map or in the pay list: the bubble opens
    // on the side with room, never over the tile.
    Zarn::ActivityManager::ShowOARewardBubble(&rewardItem, BubbleDirection::Auto);
}

// The listener added here is taken off in OnDisabled with the same message, object and method; the
// two calls must stay a matching pair.
void TerritoryInfoPage::OnEnabled() {
    ViewComponentContext::OnEnabled();
    Zarn::Messenger<>::AddListener(Zarn::TerritoryProfile::kTerritoryUpdate,
                                   {this, &TerritoryInfoPage::OnTerritoryUpdate});
}

void TerritoryInfoPage::OnDisabled() {
    Zarn::Messenger<>::RemoveListener(Zarn::TerritoryProfile::kTerritoryUpdate,
                                      {this, &TerritoryInfoPage::OnTerritoryUpdate});
    ViewComponentContext::OnDisabled();
}

void TerritoryInfoPage::OnTerritoryUpdate() {
    // An id of 0 means no region has been shown yet, so an update that comes before the first
    // InitPage does nothing.
    if (_territoryId > 0)
        InitPage(_territoryId);
}

// Takes null for a region without a configuration row, and the list then ends up empty. An
// unreadable reward text is logged and ends the same way, so the rest of the panel still gets
// filled.
void TerritoryInfoPage::FillRewards(const Zarn::TerritoryCfgItem* row) {
    std::vector<Zarn::RewardContentItem> rewards;
    if (row != nullptr) {
        try {
            rewards = Zarn::CfgDataUtils::ParseRewardList(row->rwd);
        } catch (const std::exception& error) {
            engine::Log::Error("region " + std::to_string(row->id) + " pays an unreadable reward: " + error.what());
        }
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        bool created = false;
        auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList, created);
        item->Set(rewards[i]);
    }
    // Tiles may be left over from the region shown before. They are removed from the end, so the
    // indexes of the tiles just filled do not shift: with five tiles and two rewards, tiles 4, 3
    // and 2 go.
    while (_privateItemList.Count() > static_cast<int>(rewards.size()))
        _privateItemList.Remove(_privateItemList.Count() - 1);
}

// Can be called again for the same or another region, so what one region sets must be set or
// cleared for the next. The configuration part comes first and works without a record; holder,
// declaring squadron and buttons need the record and are cleared when there is none.
void TerritoryInfoPage::InitPage(std::int32_t regionId) {
    // Stored before anything else because GetDeclareStatue, GetDeclareBtnVisible and RefusalKey,
    // used further down, read the id from the member and not from the argument.
    _territoryId = regionId;
    const std::int32_t team = Zarn::UserProfile::Inst().TeamId();
    const auto rules = Rules();
    const auto row = rules->GetTerritoryCfgItem(regionId);
    // A region without a row is shown as level 1. The level also names the picture, so level 3
    // gives BigMap_City_3.
    const std::int32_t level = row ? row->level : 1;

    // Written afresh on each call: the suffix for an abandoned region is appended to this very
    // value below and would otherwise pile up with repeated updates.
    _privateTerritoryNameProperty.SetValue(Zarn::LocalizeUtils::GetTerritoryRegionName(regionId));
    _privateTerritoryIconProperty.SetValue("BigMap_City_" + std::to_string(level));
    _privateTerritoryLevProperty.SetValue(
        Zarn::UIDataUtils::FormatRegionDeepClr(level, Zarn::LocalizeUtils::GetTerritoryRegionLev(level)));
    _privateJoinPlaneProperty.SetValue(Zarn::LocalizeUtils::GetTerritoryPlaneLevLimit(level));
    FillRewards(row.get());

    const auto record = Profile()->GetTerritoryRegionRecord(regionId);
    const std::int32_t week = Zarn::TerritoryProfile::GetThisWeekBidSeq();
    // Cleared up front because only one case near the end fills it; without this a refusal for the
    // last region would stay beside the next one.
    _privateDeclareHintProperty.SetValue("");
    if (record == nullptr) {
        // Nothing of the region shown before may stay: no holder, no declaring squadron, no
        // buttons, no price.
        _privateBidVisibleProperty.SetValue(false);
        _privateFightingProperty.SetValue(false);
        _privateBattleTmVisibleProperty.SetValue(false);
        _privateOccupyVisibleProperty.SetValue(false);
        _privateOccupierProperty.SetValue("");
        _privateLegionAvatarProperty.SetValue("");
        _privateDeclareVisibleProperty.SetValue(false);
        _privateDeclaratorProperty.SetValue("");
        _privateDeclareLegionAvatarProperty.SetValue("");
        _privateAbandonVisibleProperty.SetValue(false);
        _privateCanDeclareProperty.SetValue(false);
        _privateMaxCostProperty.SetValue(0);
        // With both ids at 0, OnTapTeam opens nothing.
        ownerId = 0;
        bidderId = 0;
        return;
    }

    const bool abandoned = record->IsAbandonByTeam(team, week);
    if (abandoned)
        _privateTerritoryNameProperty.SetValue(TerritoryName() + " (" + Zarn::LanguageManager::GetValue("Abandoned") +
                                               ")");
    // An owner of 0 means no squadron holds the region, and the holder's line then shows the name
    // from GetNpcTeamName.
    const bool owned = record->owner != 0;
    const bool mine = owned && team != 0 && record->owner == team;
    _privateOccupyVisibleProperty.SetValue(owned);
    _privateOccupierProperty.SetValue(
        owned ? record->TeamName.value_or("")
              : Zarn::TerritoryUtils::GetNpcTeamName(Zarn::ProfileUtils::GetServerRegion(), regionId));
    if (owned)
        _privateLegionAvatarProperty.SetValue(std::to_string(record->TeamAvatar));

    const double now = Now();
    std::int32_t bidder = record->GetCurrentBidder(week);
    const TerritoryBtState state = record->btState;
    // When btSeq is not this week, btState is ignored here and only the presence of a bidder
    // counts. For an arranged or running battle the declaring squadron is named until 720 seconds
    // after bTime: a battle at 20:00:00 keeps it up to 20:12:00. Before the battle the difference
    // is negative, which keeps it shown as well.
    bool hideDeclarer = false;
    if (record->btSeq != week)
        hideDeclarer = bidder == 0;
    else if (state != TerritoryBtState::Arranged && state != TerritoryBtState::Fighting)
        hideDeclarer = state == TerritoryBtState::Completed || bidder == 0;
    else
        hideDeclarer = bidder == 0 || now - record->bTime > kDeclarerShownSeconds;
    if (hideDeclarer) {
        // Cleared as well as hidden: the price, the choice of the battle lines and the bidderId
        // used by OnTapTeam all read this variable, so none of them names a squadron that is not
        // shown.
        bidder = 0;
        _privateDeclareVisibleProperty.SetValue(false);
        _privateDeclaratorProperty.SetValue(Zarn::LanguageManager::GetValue("Null"));
    } else {
        _privateDeclareVisibleProperty.SetValue(true);
        _privateDeclaratorProperty.SetValue(record->BidderTeamName.value_or(""));
        _privateDeclareLegionAvatarProperty.SetValue(std::to_string(record->BidderTeamAvatar));
    }

    const std::int32_t area = row ? row->tag : 0;
    // Handed to the window check below, which may rewrite it; the battle lines further down are
    // shown only if it is not above 0 afterwards.
    double toOpen = -1;
    const bool inWindow = rules->IsTerritoryInBidPeriod(record.get(), area, now, toOpen);
    // The highest bid belongs to the declaration shown: with none shown there is no bid to name.
    _privateMaxCostProperty.SetValue(bidder != 0 ? record->GetCurrentBidPrice(week) : 0);

    // Each branch below raises exactly one of these four flags, and they are written out together
    // after the chain. A new branch has to keep to that, or the panel shows two states at once or
    // none.
    bool abandonFlag = false;
    bool bidFlag = false;
    bool fightingFlag = false;
    bool battleTimeFlag = false;
    const std::string declareWord = Zarn::LanguageManager::GetValue("DeclareWarButton");
    if (inWindow && mine) {
        // The holder has no use for a declaration on its own region, so during the window it gets
        // the abandon button instead.
        _privateCanDeclareProperty.SetValue(true);
        abandonFlag = true;
    } else if (inWindow) {
        if (abandoned) {
            // A squadron that gave the region up this week sees the button switched off, with the
            // plain word and no count of bids.
            _privateCanDeclareProperty.SetValue(false);
            _privateDeclareLbProperty.SetValue(declareWord);
        } else {
            _privateCanDeclareProperty.SetValue(GetDeclareBtnVisible());
            // The label gives the bids left out of the limit: with a limit of 3 and one bid
            // placed, Ratio gets 2 and 3.
            const std::int32_t limit = rules->BidCntLimit();
            // The squadron's own bid leads here: the button says why it is off, not what is left.
            if (GetDeclareStatue() == DeclareStatus::NotRepeatDeclare)
                _privateDeclareLbProperty.SetValue(Zarn::LanguageManager::GetValue("DeclaredHereButton"));
            else
                _privateDeclareLbProperty.SetValue(
                    declareWord + " (" + Zarn::NumberText::Ratio(limit - Profile()->BidTerritoryCount(team), limit) +
                    ")");
        }
        bidFlag = true;
    } else if (bidder > 0 && toOpen <= 0 && static_cast<std::int32_t>(state) < 2) {
        // Reached with the window shut and a declaring squadron still shown: the panel then tells
        // when the result is due.
        const double toArrange = rules->GetSecondToArrange(area, now);
        if (toArrange > 0) {
            // The seconds left are added to the device's clock. The sum is taken anew at each fill
            // and may miss the full minute by a little, so 20:59:58 is shown as 21:00:00.
            const engine::DateTime at = RoundedToMinute(engine::DateTime::Now().AddSeconds(toArrange));
            char clock[16];
            // The seconds can be a fixed 00 because the time has just been rounded; the text needs
            // nine of the sixteen bytes, terminator included.
            std::snprintf(clock, sizeof clock, "%02d:%02d:00", at.Hour(), at.Minute());
            _privateBattleTmProperty.SetValue(Zarn::LanguageManager::GetValue(
                "AnnounceDeclarationResultTip", Zarn::LanguageManager::GetRT(clock, "color", kBattleTimeColor)));
        } else {
            // No time is left to count, yet the state has not moved on, so dots take the place of
            // a clock.
            _privateBattleTmProperty.SetValue("...");
        }
        battleTimeFlag = true;
    } else if (bidder > 0 && toOpen <= 0 && state == TerritoryBtState::Arranged) {
        // Up to bTime the panel names the battle's time; from bTime on it shows the fighting mark,
        // even though the state still reads Arranged.
        if (now < record->bTime) {
            // Zoom() goes only into the date that is shown; the comparison above stays on plain
            // server time.
            const engine::DateTime at = RoundedToMinute(
                engine::DateTime::UnixEpoch().AddSeconds(record->bTime + Zarn::UserProfile::Inst().Zoom()));
            _privateBattleTmProperty.SetValue(
                Zarn::LanguageManager::GetRT(Zarn::LanguageManager::GetValue("BattleTime") +
                                                 Zarn::LanguageManager::GetValue(":"),
                                             "color", kBattleTimeColor) +
                Zarn::TimeFormatter::ConvertDateToWeeklyTime(at));
            battleTimeFlag = true;
        } else {
            fightingFlag = true;
        }
    } else if (mine) {
        // Outside the window the holder still sees the abandon button, and a tap on it is answered
        // by the window check in OnTapAbandon.
        _privateCanDeclareProperty.SetValue(false);
        abandonFlag = true;
    } else {
        // What is left over, such as a region nobody declared on once the window is shut: the
        // declare button stays in sight but switched off.
        _privateDeclareLbProperty.SetValue(declareWord);
        _privateCanDeclareProperty.SetValue(false);
        bidFlag = true;
    }
    _privateAbandonVisibleProperty.SetValue(abandonFlag);
    _privateBidVisibleProperty.SetValue(bidFlag);
    // A declare button that takes no tap says why beside it, when the panel has room for it.
    if (bidFlag && !CanDeclare() && hideDeclarer) {
        // The room is there when no declaring squadron is shown. The key may be empty, and then
        // the hint stays blank and no text is looked up.
        const std::string key = RefusalKey();
        _privateDeclareHintProperty.SetValue(key.empty() ? std::string() : Zarn::LanguageManager::GetValue(key));
    }
    _privateFightingProperty.SetValue(fightingFlag);
    _privateBattleTmVisibleProperty.SetValue(battleTimeFlag);
    ownerId = record->owner;
    bidderId = bidder;
}

TerritoryInfoPage::DeclareStatus TerritoryInfoPage::GetDeclareStatue() const {
    return StatusOf(_territoryId);
}

// The first failing check decides, so the order settles which reason the player reads. Record and
// row come first because later checks read them; then follow the window, the player's title, the
// squadron's state and last the price. A plain member who looks outside the window is told about
// the window, not about the title.
TerritoryInfoPage::DeclareStatus TerritoryInfoPage::StatusOf(std::int32_t regionId) {
    const auto profile = Profile();
    const auto rules = Rules();
    const auto record = profile->GetTerritoryRegionRecord(regionId);
    if (record == nullptr)
        return DeclareStatus::RecordError;
    const auto row = rules->GetTerritoryCfgItem(regionId);
    if (row == nullptr)
        return DeclareStatus::CfgError;
    double seconds = 0;
    if (!rules->IsTerritoryInBidPeriod(record.get(), row->tag, Now(), seconds))
        return DeclareStatus::NotInBid;
    if (!IsOfficer())
        return DeclareStatus::PermissionDenied;
    const std::int32_t team = Zarn::UserProfile::Inst().TeamId();
    const std::int32_t week = Zarn::TerritoryProfile::GetThisWeekBidSeq();
    if (record->IsAbandonByTeam(team, week))
        return DeclareStatus::Abandoned;
    if (Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TeamMemberCount() < rules->MemberCntPerGroup())
        return DeclareStatus::MemberNotEnough;
    // With land in the area the target must be linked to it. Without any, only a level-1 region is
    // open as a first foothold, and no link is asked for.
    if (AnyTeamRegionInArea(team, row->tag)) {
        // Land that touches the target on the map but is not linked to it gives
        // NotDeclareDistrict; no contact at all gives NeedDeclareLink.
        if (!AnyTeamRegionLinkTo(team, regionId))
            return AnyTeamRegionPhysicsLink(regionId, team) ? DeclareStatus::NotDeclareDistrict
                                                            : DeclareStatus::NeedDeclareLink;
    } else if (row->level > 1) {
        return DeclareStatus::OnlyDeclareLev1;
    }
    // Stands before the limits so that a squadron which has used up its bids still learns that its
    // own bid leads here; InitPage picks the button's label by this status.
    if (record->GetCurrentBidder(week) == team)
        return DeclareStatus::NotRepeatDeclare;
    const std::int32_t bids = profile->BidTerritoryCount(team);
    if (bids >= Zarn::CfgDataCollection::Get<Zarn::MiscCfgData>()->MaxBidCnt())
        return DeclareStatus::OutLimitDeclareRegion;
    // Open bids count as land already held: with a maximum of 5, three regions and two bids make
    // 5, and a further bid is refused.
    if (bids + profile->OwnTerritoryCount(team) >= rules->MaxOwnTerritoryCount())
        return DeclareStatus::OutLimitRegion;
    const Zarn::BidPriceCfgItem* price = rules->GetBidPriceCfgItem(row->level);
    // A bid that has reached the maximum leaves no room for a higher one, so equality already
    // refuses. A level without a price row has no ceiling.
    if (price != nullptr && record->GetCurrentBidPrice(week) >= price->maxPrice)
        return DeclareStatus::OutLimitPrice;
    return DeclareStatus::Success;
}

// Works on the raw numbers of the status: 7 to 11 switch the button off, and any other value
// leaves it on, so that a tap can answer with a tip. Renumbering the enum changes which reasons do
// so. InitPage uses the result for CanDeclare, not for the button's visibility.
bool TerritoryInfoPage::GetDeclareBtnVisible() const {
    const auto status = static_cast<std::int32_t>(GetDeclareStatue());
    return status < 7 || status > 11;
}

void TerritoryInfoPage::ShowDeclareTips(DeclareStatus status) {
    switch (status) {
    case DeclareStatus::Success:
        return;
    case DeclareStatus::NotInBid:
        WhiteTip("NotInDeclarationPeriod");
        return;
    case DeclareStatus::PermissionDenied:
        WhiteTip("DeclareWarFailedTip1");
        return;
    case DeclareStatus::Abandoned:
        WhiteTip("DeclareWarFailedTip9");
        return;
    case DeclareStatus::MemberNotEnough:
        WhiteTip("DeclareWarFailedTip3");
        return;
    case DeclareStatus::OnlyDeclareLev1:
        WhiteTip("NoOccupiedTerritoryTip");
        return;
    case DeclareStatus::NeedDeclareLink:
        WhiteTip("DeclareWarFailedTip2");
        return;
    case DeclareStatus::NotDeclareDistrict:
        WhiteTip("DeclareWarFailedTip8");
        return;
    case DeclareStatus::NotRepeatDeclare:
        WhiteTip("DeclareWarFailedTip5");
        return;
    case DeclareStatus::OutLimitDeclareRegion:
        WhiteTip("DeclareWarFailedTip6");
        return;
    case DeclareStatus::OutLimitRegion:
        DialogPage::Show("Tip", "DeclareWarFailedTip7", "", "OK", {}, true, true);
        return;
    case DeclareStatus::OutLimitPrice:
        WhiteTip("DeclareWarFailedTip4");
        return;
    // StatusOf returns neither of these two; they matter to a caller that passes in a status from
    // elsewhere.
    case DeclareStatus::ConcurrencyBid:
    case DeclareStatus::HigherPrice:
        WhiteTip("DeclarationFailedTip");
        return;
    default:
        WhiteTip("DeclarationCommonFailedTip");
        return;
    }
}

bool TerritoryInfoPage::AnyTeamRegionInArea(std::int32_t teamId, std::int32_t area) {
    return Profile()->GetOwnTerritoryCountInArea(teamId, area) > 0;
}

bool TerritoryInfoPage::AnyTeamRegionLinkTo(std::int32_t teamId, std::int32_t regionId) {
    return Profile()->HasAnyOwnTerritoryLinkTo(teamId, regionId);
}

bool TerritoryInfoPage::AnyTeamRegionPhysicsLink(std::int32_t regionId, std::int32_t teamId) {
    // Without an outline manager the answer is no, and StatusOf then reports NeedDeclareLink.
    return Zarn::OutlineMgr::Exist() &&
           Zarn::OutlineMgr::Inst()->HaveNeighbour(regionId, Profile()->GetOwnTerritory(teamId));
}

// Follows the same order as OnTapBid, so that the hint and a tap give the same reason. Squadron
// membership and the outer region are tested here because StatusOf tests neither.
std::string TerritoryInfoPage::RefusalKey() const {
    if (!Zarn::UserProfile::Inst().InTeam())
        return "JoinEmpireWarFailedTip2";
    const auto row = Rules()->GetTerritoryCfgItem(_territoryId);
    if (row != nullptr && row->isPeriphery && Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->IsEliteTeam())
        return "DeclareOuterSpaceFailedTip";
    return RefusalKeyOf(GetDeclareStatue());
}

// The keys repeat those in ShowDeclareTips, so a changed text must be changed in both places.
std::string TerritoryInfoPage::RefusalKeyOf(DeclareStatus status) {
    switch (status) {
    case DeclareStatus::Success:
        return {};
    case DeclareStatus::NotInBid:
        return "NotInDeclarationPeriod";
    case DeclareStatus::PermissionDenied:
        return "DeclareWarFailedTip1";
    case DeclareStatus::Abandoned:
        return "DeclareWarFailedTip9";
    case DeclareStatus::MemberNotEnough:
        return "DeclareWarFailedTip3";
    case DeclareStatus::OnlyDeclareLev1:
        return "NoOccupiedTerritoryTip";
    case DeclareStatus::NeedDeclareLink:
        return "DeclareWarFailedTip2";
    case DeclareStatus::NotDeclareDistrict:
        return "DeclareWarFailedTip8";
    case DeclareStatus::NotRepeatDeclare:
        return "DeclareWarFailedTip5";
    case DeclareStatus::OutLimitDeclareRegion:
        return "DeclareWarFailedTip6";
    case DeclareStatus::OutLimitRegion:
        return "DeclareWarFailedTip7";
    case DeclareStatus::OutLimitPrice:
        return "DeclareWarFailedTip4";
    default:
        // RecordError and CfgError end here and leave the hint empty, while ShowDeclareTips
        // answers them with its common failure tip.
        return {};
    }
}

// Does not rely on CanDeclare, since the window may have shut after the last fill. No bid is
// placed here: when all checks pass, the fee page opens for the region.
void TerritoryInfoPage::OnTapBid() {
    if (!Zarn::UserProfile::Inst().InTeam()) {
        WhiteTip("JoinEmpireWarFailedTip2");
        return;
    }
    const auto row = Rules()->GetTerritoryCfgItem(_territoryId);
    if (row != nullptr && row->isPeriphery && Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->IsEliteTeam()) {
        WhiteTip("DeclareOuterSpaceFailedTip");
        return;
    }
    const DeclareStatus status = GetDeclareStatue();
    if (status != DeclareStatus::Success) {
        ShowDeclareTips(status);
        return;
    }
    auto param = PageParam::Hash("SelectRegion", _territoryId);
    PageMgr::ShowPopPage("PopPage_DeclareWarFee", param.get());
}

void TerritoryInfoPage::OnTapAbandon() {
    const auto record = Profile()->GetTerritoryRegionRecord(_territoryId);
    if (record == nullptr)
        return;
    if (!IsOfficer()) {
        WhiteTip("AbandonTerritoryTip1");
        return;
    }
    const std::int32_t team = Zarn::UserProfile::Inst().TeamId();
    // The region may have changed hands since the button was shown, so the holder is compared
    // again.
    if (record->owner != team) {
        TipsMgr::Inst()->Create("ErrorEmpireData", engine::Color::Clear(),
                                {Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TeamName});
        return;
    }
    const auto row = Rules()->GetTerritoryCfgItem(_territoryId);
    double seconds = 0;
    if (!Rules()->IsTerritoryInBidPeriod(record.get(), row ? row->tag : 0, Now(), seconds)) {
        WhiteTip("AbandonTerritoryTip2");
        return;
    }
    // Copied so that the confirmation acts on the region it was opened for, even if the panel
    // shows another one by then.
    const std::int32_t region = _territoryId;
    DialogPage::Show(
        "Tip", "AbandonTerritoryConfirmMsg", "", "Cancel", {}, "OK",
        [region] { Zarn::TerritoryProfile::AbandonTerritory(region); }, true, true);
}

void TerritoryInfoPage::OnTapTeam(bool bidder) {
    const std::int32_t team = bidder ? bidderId : ownerId;
    // Neither an absent squadron nor the player's own opens the team page.
    if (team != 0 && team != Zarn::UserProfile::Inst().TeamId())
        Zarn::TeamInfoMgr::Inst().ShowTeamInfo(team, "PopPage_Tabs");
}

} // namespace ZarnGUI
