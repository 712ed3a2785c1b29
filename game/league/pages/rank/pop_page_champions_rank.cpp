/*
 * Shows the qualifying ladder and a small card for the player tapped in it. Refresh either redraws
 * the last reply or asks the server, and an accepted reply is stored, stamped with the time and
 * drawn by DispList, which has ChampionsRankItem::Fill turn each record into a row. A separate
 * one-second call updates the player's own rank and the time left, independently of the list.
 * Tapping another player's row passes his alias, id and team to ChampionsRankBubble, whose buttons
 * act on those values.
 */
#include "game/league/pages/rank/pop_page_champions_rank.h"

#include "engine/math/vector.h"
#include "engine/text/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/team_info_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_direction.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {
namespace {

constexpr const char* kPerSecond = "RefershPerSecond";
constexpr const char* kBubble = "ChampionsRankBubble";
constexpr const char* kFromPage = "PopPage_ChatInfo";

using Zarn::LanguageManager;

// A missing key and a value that does not convert both give 0, so an incomplete record still fills
// a row instead of failing.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

double Now() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

// The place shown comes from the record's mRank, while row is the position in the list, counted
// from 0, and only helps to pick the background. The rank is set first because the icon on the
// next line is chosen from Rank().
void ChampionsRankItem::Fill(const engine::ValueDict& record, std::int32_t row) {
    _privateRankProperty.SetValue(IntOf(record, "mRank"));
    _privateRankSpriteProperty.SetValue(Zarn::UIDataUtils::GetRankIcon(Rank()));
    PlayerId = IntOf(record, "PlayerId");
    _privateLevelProperty.SetValue(Zarn::CfgDataCollection::GetExpCfgData()->GetLevel(IntOf(record, "Exp")));
    const engine::Value* alias = record.Find("UserAlias");
    _privateUserAliasProperty.SetValue(alias != nullptr ? engine::RichText::Plain(alias->ToString()) : std::string());
    _privateScoreProperty.SetValue(IntOf(record, "Score"));
    TeamId = IntOf(record, "TeamId");
    // Comparing the id with the local user's lets the player's own row have a background of its
    // own.
    _privateBKGSpriteProperty.SetValue(
        Zarn::UIDataUtils::GetRankItemBKGIcon(row, PlayerId == Zarn::UserProfile::Inst().id()));
    _privateBKGColorProperty.SetValue(engine::Color::White());
}

void PopPage_ChampionsRank::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("KnockOutLeaderboard"));
}

void PopPage_ChampionsRank::OnBringIn() {
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem", nullptr);
    _privateSeasonTitleProperty.SetValue(
        cfgItem ? LanguageManager::GetValue("KnockOutScoreLeaderboard", cfgItem->SeasonId) : std::string());
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefershPerSecond(); });
    // Guards the subscription, so bringing the page in again without a dismissal does not add
    // OnTapItem twice; OnDismiss clears the flag when it removes the handler.
    if (!_listening) {
        _privateRankList.OnItemSelect.Add({this, &PopPage_ChampionsRank::OnTapItem});
        _listening = true;
    }
    Refresh();
    // The list starts from its head on each bring-in. The scroll view is tested because the
    // reference may yield none.
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
}

void PopPage_ChampionsRank::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    CancelInvoke(kPerSecond);
    if (_listening) {
        _privateRankList.OnItemSelect.Remove({this, &PopPage_ChampionsRank::OnTapItem});
        _listening = false;
    }
}

// A stored reply is reused while it is younger than kCacheSeconds. If that were 60 and the reply
// came at 1000, a call at 1059 would redraw and one at 1060 would ask again. hasReply keeps the
// initial time stamp from passing for a real reply.
void PopPage_ChampionsRank::Refresh() {
    if (hasReply && Now() - lastSyscTime < kCacheSeconds) {
        DispList();
        return;
    }
    // The reply comes later, so the callback holds a Ref and tests it before use; a reply that
    // finds no page is dropped.
    const engine::Ref<PopPage_ChampionsRank> self(this);
    Zarn::ChampionsLeagueProfile::GetRankInfo([self](const Zarn::JsonRPCResult& reply) {
        if (self)
            self->OnRankReply(reply);
    });
}

// A failed reply, or one without the "ChampionsRank" entry, returns before the time stamp changes.
// The list on screen stays as it was, and the next Refresh asks the server again.
void PopPage_ChampionsRank::OnRankReply(const Zarn::JsonRPCResult& reply) {
    if (!reply.Success())
        return;
    const engine::Value* ranks = reply.Map().Find("ChampionsRank");
    if (ranks == nullptr)
        return;
    lastSyscTime = Now();
    hasReply = true;
    rankListInfos = ranks->AsList();
    DispList();
}

void PopPage_ChampionsRank::DispList() {
    if (!rankListInfos) {
        _privateNoItemProperty.SetValue(true);
        return;
    }
    // Counts only the records drawn, so a skipped element leaves no gap: of five elements with the
    // third unreadable, rows 0 to 3 are filled.
    std::int32_t row = 0;
    for (const engine::Value& element : *rankListInfos) {
        const std::shared_ptr<engine::ValueDict> record = element.AsDict();
        if (!record)
            continue;
        Zarn::UIBindingHelper::GetItem(row, _privateRankList)->Fill(*record, row);
        ++row;
    }
    // A shorter reply must not leave the pilots of a longer one listed with their old places.
    PageHepler::RemoveMoreoutItem(row, &_privateRankList);
    // True for an empty reply and also when none of its elements was a readable record.
    _privateNoItemProperty.SetValue(row == 0);
}

// When the page was opened without a season item, the active season is looked up on each tick and
// not stored in cfgItem, so a season change is noticed within about a second.
void PopPage_ChampionsRank::RefershPerSecond() {
    auto season = cfgItem ? cfgItem : Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (!season) {
        _privateSeasonTitleProperty.SetValue({});
        return;
    }
    const std::int32_t rank = Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->FinalizationRank();
    _privateMyRankProperty.SetValue(rank != 0 ? LanguageManager::GetValue("RankNumber", rank)
                                              : LanguageManager::GetValue("NotListed"));
    // The cast drops fractions, so with 0.9 seconds left the value is 0 and the stage already
    // reads as over.
    const auto left = static_cast<std::int32_t>(
        (season->Finalization.EndTime - Zarn::ChampionsLeagueCfgItem::NowTime()).TotalSeconds());
    _privateLeftTimeProperty.SetValue(
        left > 0 ? LanguageManager::GetValue(
                       "KnockOutEndsIn", Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1))
                 : LanguageManager::GetValue("KnockOutIsOver"));
}

// The player's own row opens no card. The cast also filters out a null item, as Select(nullptr) at
// the end of this method uses.
void PopPage_ChampionsRank::OnTapItem(std::shared_ptr<Zarn::ItemContext> item) {
    const auto row = std::dynamic_pointer_cast<ChampionsRankItem>(item);
    if (!row)
        return;
    if (row->PlayerId != Zarn::UserProfile::Inst().id()) {
        // These key names must match the ones ChampionsRankBubble::OnBringIn reads; a mismatch
        // there would quietly give an empty name or an id of 0.
        const auto param = PageParam::Hash("alias", row->UserAlias(), "playerId", row->PlayerId, "teamId", row->TeamId,
                                           "posOffset", engine::Vector2{0.0f, 0.0f});
        // Below a row in the upper half, above one in the lower: the card covers neither the list's
        // head nor the points.
        BubbleManager::Inst()->Show(kBubble, BubbleDirection::Vertical, param.get());
    }
    // The selection is cleared for the player's own row too, so no row stays selected after a tap.
    _privateRankList.Select(nullptr);
}

void ChampionsRankBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    _privatePlayerNameProperty.SetValue(Param.TryPopGet<std::string>("alias", ""));
    playerId = Param.TryPopGet<std::int32_t>("playerId", 0);
    teamId = Param.TryPopGet<std::int32_t>("teamId", 0);
    // The team flag needs a real team other than the player's own: if he is in team 12, a row with
    // team 15 sets it, while 12 and 0 do not.
    _privateInTeamProperty.SetValue(teamId >= 1 && teamId != Zarn::UserProfile::Inst().TeamId());
    _privateIsMyFriendProperty.SetValue(Zarn::FriendSysProfile::Inst()->IsFriend(playerId));
}

// The card is hidden before the player info opens, so it does not stay above it.
void ChampionsRankBubble::OnTapDetail() {
    BubbleManager::Inst()->HideCurrentBubble();
    Zarn::PlayerProfilePool::ShowPlayerInfo(playerId, kFromPage);
}

void ChampionsRankBubble::OnTapTeam() {
    // Team id 0 means that the row had no team, and the tap then does nothing.
    if (teamId > 0)
        Zarn::TeamInfoMgr::Inst().ShowTeamInfo(teamId, kFromPage);
}

void ChampionsRankBubble::OnTapAddFriend() {
    Zarn::FriendSysProfile::Inst()->ApplyForFriend(playerId);
}

} // namespace ZarnGUI
