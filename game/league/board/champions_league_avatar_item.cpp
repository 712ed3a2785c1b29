/*
 * Fills and clears one bracket box and decides what a tap on it does: a reviewable box opens its
 * series' record, any other its pilot's bubble. A review needs both the flag in
 * _privateCanReviewProperty and the record from SetReviewBattleId, and Reset takes both away. The
 * holder's id is set apart from his name and portrait, so filling a box takes SetPlayerId as well
 * as SetModelInfo.
 */
#include "game/league/board/champions_league_avatar_item.h"

#include "game/data/profiles/user_profile.h"
#include "game/league/board/league_bubble.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"

namespace ZarnGUI {

void ChampionsLeagueAvatarItem::OnTapAvatar() {
    if (!OpenReview())
        LeagueBubble::ShowPlayer(_playerId);
}

bool ChampionsLeagueAvatarItem::OpenReview() const {
    if (!CanReview() || ReviewGroup == nullptr)
        return false;
    auto ids = std::make_shared<engine::ValueList>();
    for (const std::int32_t id : ReviewBattleIds)
        ids->Add(engine::Value(id));
    PageParam param;
    param.Set("battleIds", engine::Value(ids));
    param.Set("group", engine::ToValue(ReviewGroup));
    // A box of the next round that nobody holds yet stands for its series' winner.
    param.Set("winnerByAvatarModel", engine::Value(PlayerId() != 0 ? PlayerId() : ReviewGroup->Winner));
    PageMgr::ShowPopPage("PopPage_ChampionsBattleRecord", &param);
    return true;
}

void ChampionsLeagueAvatarItem::SetPlayerId(std::int32_t id) {
    _playerId = id;
    // An open place has id 0, which must not count as the player's own box even if the profile's
    // id were 0 too.
    _privateIsMineProperty.SetValue(id != 0 && id == Zarn::UserProfile::Inst().id());
}

void ChampionsLeagueAvatarItem::SetModelInfo(const std::string& name, const std::string& avatarId, bool isWinner,
                                             bool losed, bool empty, bool giveUp) {
    _privateNameProperty.SetValue(name);
    _privateAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(avatarId));
    _privateIsWinnerProperty.SetValue(isWinner);
    _privateEmptyProperty.SetValue(empty);
    _privateGiveUpProperty.SetValue(giveUp);
    _privateLosedProperty.SetValue(losed);
}

void ChampionsLeagueAvatarItem::SetReviewBattleId(const std::shared_ptr<Zarn::CLGroup>& record) {
    ReviewGroup = record;
    ReviewBattleIds.clear();
    // The three rounds are taken to have consecutive battle ids, so the record must be the third
    // round's: 103 gives 101, 102 and 103. A null record leaves the list empty and the box without
    // a review.
    if (record != nullptr)
        ReviewBattleIds = {record->BattleId - 2, record->BattleId - 1, record->BattleId};
}

// Position, name position and line index are left alone, since they belong to the place and not to
// its holder.
void ChampionsLeagueAvatarItem::Reset(const std::string& name) {
    _privateCanReviewProperty.SetValue(false);
    _privateAvatarProperty.SetValue(kQuestionMark);
    _privateNameProperty.SetValue(name);
    _privateEmptyTextProperty.SetValue(Zarn::LanguageManager::GetValue("NoPlayerShowUp"));
    _privateRankAvatarProperty.SetValue(std::string());
    _privateEmptyProperty.SetValue(false);
    ReviewGroup = nullptr;
    ReviewBattleIds.clear();
    // Going through the setter also clears the flag that marks the box as the player's own.
    SetPlayerId(0);
    _privateGiveUpProperty.SetValue(false);
    _privateIsWinnerProperty.SetValue(false);
    _privateLosedProperty.SetValue(false);
    _privateGroupRankProperty.SetValue(std::string());
    _privateSeedTextProperty.SetValue(std::string());
}

} // namespace ZarnGUI
