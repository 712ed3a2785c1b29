#include "game/battle/hud/text_manager.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/hud/in_game_label_item.h"
#include "game/battle/hud/in_game_reward_gold_item.h"
#include "game/core/text/number_text.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

std::shared_ptr<AppCfgData> App() {
    return CfgDataCollection::GetAppCfgData();
}

} // namespace

float TextManager::TIME_INFO_FADEIN() {
    return App()->TimeInfoFadein();
}
float TextManager::TIME_INFO_FADEOUT() {
    return App()->TimeInfoFadeout();
}
float TextManager::TIME_INFO_SUSTAIN() {
    return App()->TimeInfoSustain();
}
float TextManager::TIME_REWARD_FADEIN() {
    return App()->TimeRewardFadein();
}
float TextManager::TIME_REWARD_FADEOUT() {
    return App()->TimeRewardFadeout();
}
float TextManager::TIME_REWARD_SUSTAIN() {
    return App()->TimeRewardSustain();
}

void TextManager::Show(const engine::Ref<InGameLabelItem>& label, float fadeIn, float fadeOut, float hold,
                       std::string text, std::string subText) {
    if (label)
        label->ShowText(fadeIn, fadeOut, hold, std::move(text), std::move(subText));
}

void TextManager::ShowInfo(const engine::Ref<InGameLabelItem>& label, float hold, std::string text,
                           std::string subText) {
    Show(label, TIME_INFO_FADEIN(), TIME_INFO_FADEOUT(), hold, std::move(text), std::move(subText));
}

bool TextManager::ModeShowing() const {
    return gameModeItem && gameModeItem->Showing();
}

void TextManager::ShowGameMode(std::string title, std::string description) {
    if (gameInfoItem && gameInfoItem->Showing()) {
        _pendingInfo = gameInfoItem->Context().GetHint();
        gameInfoItem->Clear();
    }
    ShowInfo(gameModeItem, TIME_INFO_SUSTAIN(), std::move(title), std::move(description));
}

void TextManager::ShowGameInfo(std::string text) {
    if (ModeShowing()) {
        _pendingInfo = std::move(text);
        return;
    }
    _pendingInfo.reset();
    ShowInfo(gameInfoItem, TIME_INFO_SUSTAIN(), std::move(text));
}

void TextManager::OnFrame() {
    if (!_pendingInfo || ModeShowing())
        return;
    std::string text = std::move(*_pendingInfo);
    _pendingInfo.reset();
    ShowInfo(gameInfoItem, TIME_INFO_SUSTAIN(), std::move(text));
}

void TextManager::ShowWarnningTime(std::string text, float duration) {
    ShowInfo(warnningTime, duration, std::move(text));
}

void TextManager::ShowCountTime(std::string text, float duration) {
    Show(countTime, kCountFade, kCountFade, duration, std::move(text));
}

void TextManager::ShowNewEnemyComing() {
    ShowInfo(newEnemyComing, TIME_INFO_SUSTAIN(), LanguageManager::GetValue("NewEnemyComing"));
}

void TextManager::ShowX2damange(std::string text) {
    Show(x2damageItem, kHintFade, kHintFade, kHintHold, std::move(text));
}

// The autopilot repeats its hint every frame while the plane is out of bounds: a repeat of the
// hint on screen keeps it up, instead of starting its large entry over and over.
void TextManager::ShowAutoPilotInfo(std::string text) {
    if (autoPilotItem && autoPilotItem->Holds(text)) {
        autoPilotItem->KeepHolding();
        return;
    }
    Show(autoPilotItem, kHintFade, kHintFade, kAutoPilotHold, std::move(text));
}

void TextManager::ShowReduceDamge(std::string text) {
    Show(reduceDamageItem, kHintFade, kHintFade, kHintHold, std::move(text));
}

void TextManager::DismissAutoPilotInfo() {
    if (autoPilotItem)
        autoPilotItem->DismissText();
}

void TextManager::HideAll() {
    _pendingInfo.reset();
    for (const engine::Ref<InGameLabelItem>* label : {&gameModeItem, &gameInfoItem, &x2damageItem, &autoPilotItem,
                                                      &reduceDamageItem, &newEnemyComing, &warnningTime, &countTime})
        if (*label)
            (*label)->Clear();
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(0.0f);
}

void TextManager::ShowRewardGold(std::int32_t amount) {
    if (rewardGoldItem)
        rewardGoldItem->ShowRewardGold("+" + Zarn::NumberText::Count(amount) + " " + LanguageManager::GetValue("Gold"));
}

} // namespace Zarn
