/*
 * Carries battle text along two routes. Status and clock values go straight to the HUD page and
 * are dropped while no page is set; announcements wait in a named Invoke call and reach the
 * TextManager when their delay runs out. Whether a TextManager exists is tested at that later
 * moment, not when the message is queued. The timing getters read the app configuration on each
 * call and keep no copy.
 */
#include "game/battle/hud/battlefield_msg_notifier.h"

#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

// CancelInvoke finds a waiting call by its name, so info and wave-complete messages need different
// names or one would wipe out the other.
constexpr const char* kInfoCall = "ShowGameInfo";
constexpr const char* kWaveCompleteCall = "ShowWaveCompeleteInfo";
constexpr const char* kClockCall = "UpdateShowTime";

std::shared_ptr<AppCfgData> App() {
    return CfgDataCollection::GetAppCfgData();
}

// As the body of a delayed call this looks at the battle when the delay ends, so a text queued
// just before the finish is dropped.
void ShowInfoUnlessFinished(const std::string& text) {
    if (!HudBattleState::IsFinished() && TextManager::Exist())
        TextManager::Inst()->ShowGameInfo(text);
}

} // namespace

float BattlefieldMsgNotifier::FirstWaveWaitTime() {
    return App()->FirstWaveWaitTime();
}
float BattlefieldMsgNotifier::WaveFixedWaitTime() {
    return App()->WaveFixedWaitTime();
}
float BattlefieldMsgNotifier::WaveStartDelayTime() {
    return App()->WaveStartDelayTime();
}
// Adds up the whole life of one info text: with 0.25 to fade in, 0.25 to fade out and 1.5 to stay,
// the result is 2.0.
float BattlefieldMsgNotifier::InfoTotalTime() {
    const auto app = App();
    return app->TimeInfoFadein() + app->TimeInfoFadeout() + app->TimeInfoSustain();
}
float BattlefieldMsgNotifier::XpTotalTime() {
    const auto app = App();
    return app->TimeRewardFadein() + app->TimeRewardFadeout() + app->TimeRewardSustain();
}

void BattlefieldMsgNotifier::RepeatUpdateDisplayTime() {
    InvokeRepeating(kClockCall, kFirstClockDelay, kClockInterval, [this] { UpdateShowTime(); });
}

// Without a FightTimeMgr the clock is set to 0 and does not keep its last value.
void BattlefieldMsgNotifier::UpdateShowTime() {
    UpdateTime(FightTimeMgr::Exist() ? FightTimeMgr::Inst()->DisplayTime() : 0.0f);
}

void BattlefieldMsgNotifier::UpdateTime(float time) {
    if (HUDPage)
        HUDPage->UpdateTime(time);
}

void BattlefieldMsgNotifier::InitFightStatus(const std::string& icon, const std::string& text) {
    InitFightStatus(0, icon, text);
}

void BattlefieldMsgNotifier::InitFightStatus(const std::string& icon1, const std::string& text1,
                                             const std::string& icon2, const std::string& text2) {
    InitFightStatus(0, icon1, text1);
    InitFightStatus(1, icon2, text2);
}

void BattlefieldMsgNotifier::InitFightStatus(int index, const std::string& icon, const std::string& text) {
    if (HUDPage)
        HUDPage->InitFightStatus(index, icon, text);
}

void BattlefieldMsgNotifier::InitRoundStatus(const std::string& icon, int roundIndex, const std::string& roundScore,
                                             const std::string& totalScore) {
    if (HUDPage)
        HUDPage->InitRoundStatus(icon, roundIndex, roundScore, totalScore);
}

void BattlefieldMsgNotifier::UpdateRoundStatus(int roundIndex, const std::string& roundScore,
                                               const std::string& totalScore) {
    if (HUDPage)
        HUDPage->UpdateRoundStatus(roundIndex, roundScore, totalScore);
}

void BattlefieldMsgNotifier::UpdateFightStatus(const std::string& text) {
    UpdateFightStatus(0, text);
}

void BattlefieldMsgNotifier::UpdateFightStatus(const std::string& text1, const std::string& text2) {
    if (HUDPage)
        HUDPage->UpdateFightStatus(text1, text2);
}

void BattlefieldMsgNotifier::UpdateFightStatus(int index, const std::string& text) {
    if (HUDPage)
        HUDPage->UpdateFightStatus(index, text);
}

void BattlefieldMsgNotifier::ShowGameInfo(const std::string& text, float delay) {
    // Cancelling has to come before queuing, since the new call has the same name and would be
    // removed too.
    CancelInvoke(kInfoCall);
    Invoke(kInfoCall, delay, [text] { ShowInfoUnlessFinished(text); });
}

// Goes through ShowGameInfo and so shares its one waiting place: a wave number replaces an info
// text still waiting, and the other way round.
void BattlefieldMsgNotifier::ShowWaveInfo(int wave, float delay) {
    ShowGameInfo(LanguageManager::GetValue("Wave") + " " + std::to_string(wave), delay);
}

void BattlefieldMsgNotifier::ShowWaveCompeleteInfo(int wave, float delay) {
    // Translated now, when queued; the lambda keeps its own copy of the finished text, as this
    // local is gone by the time it runs.
    const std::string text = LanguageManager::GetValue("WaveComplete", wave);
    CancelInvoke(kWaveCompleteCall);
    Invoke(kWaveCompleteCall, delay, [text] { ShowInfoUnlessFinished(text); });
}

void BattlefieldMsgNotifier::ShowGameInfoUseGameModeRes(const std::string& title, const std::string& description,
                                                        float delay) {
    // Each mode message waits under a name of its own, so none cancels another.
    Invoke("ShowGameMode" + std::to_string(++_modeMessages), delay, [title, description] {
        // There is no test for a finished battle here, so a mode message still appears after the
        // end.
        if (TextManager::Exist())
            TextManager::Inst()->ShowGameMode(title, description);
    });
}

void BattlefieldMsgNotifier::DelayShowGameMode(const std::string& title, const std::string& description) {
    ShowGameInfoUseGameModeRes(title, description, App()->ShowGameModeDelay());
}

void BattlefieldMsgNotifier::DisplayRewardGold(std::int32_t amount) {
    if (!HudBattleState::IsFinished() && TextManager::Exist())
        TextManager::Inst()->ShowRewardGold(amount);
}

} // namespace Zarn
