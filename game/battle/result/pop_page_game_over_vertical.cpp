/*
 * Fills the result pages that list a chest's contents. The common refresh runs the base page
 * first, then builds the chest rows, the side rewards and the tip shown when there are neither.
 * The derived pages call it first and then add their own subtitle, score or tip, so their values
 * replace what was set before. The level challenge page can also be open while a battle still
 * runs, and so has its own ways out through OnTapMenu and ClickMask.
 */
#include "game/battle/result/pop_page_game_over_vertical.h"

#include "engine/relay/relay_client.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/field/level3.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/result/bound_item.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZarnGUI {
namespace {

using Data = Zarn::FightStatusDataMgr;

void ShowGeneralBubble(const char* title, const char* message) {
    PageParam param;
    param.Set("title", engine::Value(Zarn::LanguageManager::GetValue(title)));
    param.Set("msg", engine::Value(Zarn::LanguageManager::GetValue(message)));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, &param);
}

} // namespace

void PopPage_GameOverVertical::OnRefresh() {
    PopPage_GameOverPage::OnRefresh();
    // The base's early return ends just the base method, so the check is repeated here and in
    // derived pages that need a finished battle.
    if (!IsBattleOver())
        return;
    // A win that adds to the run's chest lists what it adds; one that leaves it as it was lists
    // what the chest the run keeps holds.
    const bool upgrade = Data::IsChestUpgrade();
    _privateHasBoundsProperty.SetValue(upgrade || Data::IsChestHeld());
    _privateUpgradeTitleProperty.SetValue(
        Zarn::LanguageManager::GetValue(upgrade ? "ResultChestUpgrade" : "ResultChestHeld"));
    int index = 0;
    // HasBounds() reads the property set above, so that assignment has to come first.
    if (HasBounds()) {
        const struct {
            const char* resId;
            const char* icon;
            std::int32_t amount;
        } rows[] = {{"gold", "RW_Icon_Gold", Data::ChestIncreaseGold()},
                    {"blueprint_Gray", "RW_Icon_Blueprint_Gray", Data::ChestIncreaseBlueprint()},
                    {"T1", "RW_Icon_Chip", Data::ChestIncreaseChip()}};
        // The rows are reused by position, and an amount of zero still gets its row. The "+" marks
        // an addition and is left out when the chest's present contents are listed.
        for (const auto& row : rows) {
            const auto item = Zarn::UIBindingHelper::GetItem(index++, Bounds());
            item->resId = row.resId;
            item->SetIconName(row.icon);
            item->SetRewardNum((upgrade ? "+" : "") + Zarn::NumberText::Count(row.amount));
            item->SetTopText(BoundItem::Explanation(row.resId).first);
            item->SetRewardNumColor(engine::Color::White());
        }
    }
    // With chest rows `index` is 3 and only surplus rows go; without them it is 0 and the list is
    // emptied, so no rows stay from an earlier refresh.
    for (int i = Bounds().Count() - 1; i >= index; --i)
        Bounds().Remove(i);
    _privateTeamChestContributeScoreProperty.SetValue(Data::TeamChestContributeScore());
    _privateMoneyTProperty.SetValue(Data::RewardMoneyT());
    _privateHasRightBoundsProperty.SetValue(Data::TeamChestContributeScore() >= 1 || Data::RewardMoneyT() >= 1);
    // The tip is empty as soon as there is a chest row or a side reward.
    // PopPage_GameOverLtGenVictor relies on this and takes a tip that is not empty as the sign
    // that nothing was won.
    BoundsTipProperty().SetValue(index > 0 || HasRightBounds() ? std::string()
                                                               : Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
}

void PopPage_GameOverVertical::ShowStarBubble() {
    ShowGeneralBubble("Star", "ResultBubble_Stars");
}

void PopPage_GameOverVertical::ShowMoneyTBubble() {
    ShowGeneralBubble("LegionCash", "ResultBubble_LegionCash");
}

void PopPage_GameOverLevelChallenge::OnRefresh() {
    PopPage_GameOverVertical::OnRefresh();
    // The tier, the score and the reputation are set even while the battle still runs.
    SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetActModeName(Data::ActMode()));
    ScoreProperty().SetValue(fmt::format("{}:{}", Data::TeammateScore(), Data::OpponentScore()));
    // The shown value is held within 0 to 100: 120 reads as 100, -5 as 0.
    const std::int32_t reputation =
        std::clamp(Zarn::ProfileMgr::Get<Zarn::ReputationProfile>()->ReputationValue(), 0, 100);
    _privateReputationTextProperty.SetValue(Zarn::LanguageManager::GetValue("ReputationScore") +
                                            Zarn::LanguageManager::GetValue(":") + std::to_string(reputation));
}

void PopPage_GameOverLevelChallenge::OnTapMenu() {
    // Without a battlefield nobody can be watching, so the common return applies.
    if (!Zarn::BattlefieldMgr::Exist() || !Zarn::BattlefieldMgr::Inst()->IsInWatching()) {
        PopPage_GameOverVertical::OnTapMenu();
        return;
    }
    // A watcher's way out skips the base method, and with it the wait for the flow and for the
    // posted result. The room is closed, the battle marked finished and the relay connection
    // dropped before the scene is left.
    Zarn::GameRoomMgr::Inst()->ManualClose();
    if (Zarn::BattleManager::Exist())
        Zarn::BattleManager::Inst()->SetIsFinished(true);
    if (engine::RelayClient::IsConnected())
        engine::RelayClient::Disconnect();
    Zarn::Level3::BackToLevel2();
}

void PopPage_GameOverLevelChallenge::ClickMask() {
    // Once the game is over the tap does nothing, so the background cannot bring the HUD back over
    // a finished battle.
    if (Zarn::BattleManager::IsGameOver())
        return;
    PageMgr::Hide(kPageName, true);
    PageMgr::ShowBasePage("HUDPage");
}

void PopPage_GameOverLimitActivity::OnRefresh() {
    PopPage_GameOverVertical::OnRefresh();
    if (!IsBattleOver())
        return;
    ScoreProperty().SetValue(fmt::format("{}:{}", Data::TeammateScore(), Data::OpponentScore()));
    SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetGameModeName(Data::GameMode()));
}

// The base has to run first, because the tip it leaves decides whether the one about the map
// replaces it.
void PopPage_GameOverLtGenVictor::OnRefresh() {
    PopPage_GameOverVertical::OnRefresh();
    if (!IsBattleOver())
        return;
    SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetGameModeName(Data::GameMode()));
    // A won stage without more in the chest still pays its stage reward, on his page on the map.
    if (Data::GameResult() == Zarn::GameResult::Win && !BoundsTip().empty())
        BoundsTipProperty().SetValue(Zarn::LanguageManager::GetValue("BackMapToReceiveBounds"));
}

} // namespace ZarnGUI
