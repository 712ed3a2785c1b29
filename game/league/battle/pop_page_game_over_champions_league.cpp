/*
 * Lays the cup's own texts over the horizontal result page. OnRefresh lets the base page refresh
 * first, fits the frame, and once the battle is over overwrites the result, subtitle, score and
 * button texts and fills in the reputation and the decision. The figures come from the fight
 * status data, the reputation profile and the stored battle id.
 */
#include "game/league/battle/pop_page_game_over_champions_league.h"

#include "game/battle/field/battle_manager.h"
#include "game/battle/result/fight_finish_page_controller.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ZarnGUI {
namespace {

using Zarn::FightStatusDataMgr;
using Zarn::LanguageManager;

/// Rounds 1 and 2 of a series have ids that are no multiple of 3; its deciding round's is one.
bool SeriesGoesOn(std::int32_t battleId) {
    // Ids 7 and 8 leave remainders 1 and 2, so the series goes on; 9 ends it. The id 0, read when
    // none is stored, counts as no series.
    return battleId > 0 && battleId % 3 != 0;
}

} // namespace

std::string PopPage_GameOverChampionsLeague::Percent(float share) {
    // Rounds in tenths of a percent, with ties to even under the default rounding mode: 0.0625
    // gives 62.5, then 62, written as 6.2%.
    const double tenths = std::nearbyint(static_cast<double>(share) * 1000.0);
    return fmt::format("{}%", tenths / 10.0);
}

void PopPage_GameOverChampionsLeague::OnCreate() {
    PopPage_GameOverHorizontal::OnCreate();
    _privateLeftHpDesProperty.SetValue(LanguageManager::GetValue("RemainingArmour"));
}

void PopPage_GameOverChampionsLeague::FitFrame() {
    // The reputation and the decision stand level with Return, under the last row shown.
    const std::optional<float> buttonY = FitFrameUnderRows(kButtonGap);
    // Without a height from the base page, both blocks stay where they are.
    if (!buttonY)
        return;
    for (const char* path : {"Frame/Panel/Body/Reputation", "Frame/Panel/Body/Decision"}) {
        engine::Transform* found = GetTransform().Find(path);
        auto* rect = found != nullptr ? found->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        // Only the height changes; x keeps the layout's own value.
        if (rect != nullptr)
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, *buttonY});
    }
}

void PopPage_GameOverChampionsLeague::OnRefresh() {
    PopPage_GameOverHorizontal::OnRefresh();
    // Done before the game-over test, so the frame is fitted while the battle is still running
    // too.
    FitFrame();
    if (!Zarn::BattleManager::IsGameOver())
        return;
    // A cup battle is won or lost, not a mission completed: the page says what its banner said.
    if (ResultVisible())
        ResultProperty().SetValue(LanguageManager::GetValue(Zarn::FightFinishPageController::BannerTextKey(
            FightStatusDataMgr::GameMode(), FightStatusDataMgr::GameMode(), FightStatusDataMgr::GameResult())));
    SubTitleProperty().SetValue(LanguageManager::GetValue("ChampionsCup"));
    ScoreProperty().SetValue(
        fmt::format("{}:{}", FightStatusDataMgr::TeammateScore(), FightStatusDataMgr::OpponentScore()));
    const std::int32_t reputation =
        std::clamp(Zarn::ProfileMgr::Get<Zarn::ReputationProfile>()->ReputationValue(), 0, 100);
    _privateReputationTextProperty.SetValue(LanguageManager::GetValue("ReputationScore") +
                                            LanguageManager::GetValue(":") + std::to_string(reputation));
    const std::int32_t cause = FightStatusDataMgr::Cause();
    // Both causes show the two armour shares; just the sentence saying what decided the battle
    // differs.
    if (cause == kCauseHp || cause == kCausePerformance) {
        _privateDrawTipsProperty.SetValue(
            LanguageManager::GetValue(cause == kCauseHp ? "HPDecideResult" : "PerformanceDecideResult"));
        _privateMyHpProperty.SetValue(Percent(FightStatusDataMgr::MyHpScale()));
        _privateOtherHpProperty.SetValue(Percent(FightStatusDataMgr::OtherHpScale()));
        // The shares' label comes back after a battle that was not decided so.
        _privateLeftHpDesProperty.SetValue(LanguageManager::GetValue("RemainingArmour"));
        _privateDecidedAtTimeProperty.SetValue(true);
    } else {
        // The page may be refreshed again for another battle, so the earlier decision's texts are
        // emptied. The two share values keep their old contents, and the flag below tells that
        // they don't apply.
        _privateDrawTipsProperty.SetValue("");
        _privateLeftHpDesProperty.SetValue("");
        _privateDecidedAtTimeProperty.SetValue(false);
    }
    // A missing id reads as 0, which gives the plain "Return" label.
    const std::int32_t battleId = Zarn::SGData::GetInt("ChampionsLeagueBattleId", 0, Zarn::SGData::DataScope::Game);
    MenuBtnTxtProperty().SetValue(LanguageManager::GetValue(SeriesGoesOn(battleId) ? "ReturnRoom" : "Return"));
}

// Tapping outside goes back to the HUD while the battle still runs. Once it is over the tap does
// nothing, so the result can't be dismissed this way.
void PopPage_GameOverChampionsLeague::ClickMask() {
    if (Zarn::BattleManager::IsGameOver())
        return;
    PageMgr::Hide(kPageName, true);
    PageMgr::ShowBasePage("HUDPage");
}

} // namespace ZarnGUI
