/*
 * Passes the battle's messages to their label items, each with a fade in, a fade out and a hold
 * time, and keeps the upper labels from covering one another. The mode's title outranks the game's
 * info: while it shows, one info text waits in _pendingInfo, and OnFrame releases it once the
 * title is gone. The same frame step lays out the upper labels from the resting heights kept in
 * _placed. A label that is not set is passed over, so its message is dropped.
 */
#include "game/battle/hud/text_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/hud/in_game_label_item.h"
#include "game/battle/hud/in_game_reward_gold_item.h"
#include "game/battle/hud/missile_warning.h"
#include "game/core/text/number_text.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <numeric>

namespace Zarn {

namespace {

// The table must be loaded before a text that uses these timings is shown, because the callers
// below use the result without a check.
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

// The first two times are the fades and the third is the hold, an order that is easy to mix up as
// all three are plain floats.
void TextManager::Show(const engine::Ref<InGameLabelItem>& label, float fadeIn, float fadeOut, float hold,
                       std::string text, std::string subText) {
    if (label)
        label->ShowText(fadeIn, fadeOut, hold, std::move(text), std::move(subText));
}

// The fades come from the table, but the hold is left to the caller, as a timed warning stays up
// for its own duration.
void TextManager::ShowInfo(const engine::Ref<InGameLabelItem>& label, float hold, std::string text,
                           std::string subText) {
    Show(label, TIME_INFO_FADEIN(), TIME_INFO_FADEOUT(), hold, std::move(text), std::move(subText));
}

bool TextManager::ModeShowing() const {
    return gameModeItem && gameModeItem->Showing();
}

// An info on screen gives way to the title. Its hint is saved before Clear, and is later shown
// from the start with its full hold, not just the time it had left.
void TextManager::ShowGameMode(std::string title, std::string description) {
    if (gameInfoItem && gameInfoItem->Showing()) {
        _pendingInfo = gameInfoItem->Context().GetHint();
        gameInfoItem->Clear();
    }
    ShowInfo(gameModeItem, TIME_INFO_SUSTAIN(), std::move(title), std::move(description));
}

// There is one waiting place, so a later text replaces an earlier one while the title is up. When
// the info can show at once, the waiting text is dropped, or OnFrame would bring the older message
// back over the newer.
void TextManager::ShowGameInfo(std::string text) {
    if (ModeShowing()) {
        _pendingInfo = std::move(text);
        return;
    }
    _pendingInfo.reset();
    ShowInfo(gameInfoItem, TIME_INFO_SUSTAIN(), std::move(text));
}

// Heights grow upwards, and each result is how far down to move the label at the same index. With
// a gap of 10, a banner foot at 100 and labels topped at 120 and 90 with heights 30 and 20, the
// first moves 30 to stand at 90 and ends at 60; the second then moves 40 to stand at 50.
std::vector<float> TextManager::StackDown(std::optional<float> bannerBottom, const std::vector<Stacked>& labels) {
    std::vector<float> moves(labels.size(), 0.0f);
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Highest first, so each label is placed after all that stand above it. Equal tops keep the
    // order of the list.
    std::sort(order.begin(), order.end(), [&labels](std::size_t a, std::size_t b) {
        return labels[a].top != labels[b].top ? labels[a].top > labels[b].top : a < b;
    });
    std::optional<float> limit;
    if (bannerBottom)
        limit = *bannerBottom - kStackGap;
    for (const std::size_t i : order) {
        // A label already below the limit stays where it is; nothing is pulled up to fill a space.
        // Without a banner the topmost label has no limit at all.
        const float move = limit ? std::max(0.0f, labels[i].top - *limit) : 0.0f;
        moves[i] = move;
        // Measured from the label's moved place, so a push from the banner carries on down the
        // stack.
        limit = labels[i].top - move - labels[i].height - kStackGap;
    }
    return moves;
}

namespace {

engine::RectTransform* RectOf(const engine::Component& component) {
    return &engine::RectTransform::Of(component.GetGameObject());
}

// The lowest of all four corners, so the result does not hang on their order or on a rotation.
float WorldBottom(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

float WorldMiddle(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y}) +
            std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y})) /
           2.0f;
}

} // namespace

// The labels that stand above the centre (the autopilot's notice, the mode's title, the game's
// info, more enemies inbound) are laid out from the top each frame: each at its own place unless
// the missile warning's banner or a label above it is there, and then just below. Their places
// are measured at their own size, so a label entering large moves with the one it will be.
void TextManager::StackBelowWarning() {
    // The resting heights are read once, before this method has moved any label. Read again later,
    // they would include an earlier push and the labels would creep downwards.
    if (_placed.empty()) {
        for (const engine::Ref<InGameLabelItem>* item : {&autoPilotItem, &gameModeItem, &gameInfoItem, &newEnemyComing})
            if (*item)
                if (engine::RectTransform* rect = RectOf(**item))
                    _placed.push_back({item->Get(), rect->GetAnchoredPosition().y});
    }
    if (_placed.empty())
        return;
    // The first label's parent is the measuring space for all of them, so they are taken to share
    // it.
    const engine::RectTransform* space = RectOf(*_placed.front().label)->GetParentRect();
    if (space == nullptr)
        return;
    const float scale = space->GetTransform().GetLossyScale().y;
    std::optional<float> bannerBottom;
    // The banner's foot is that of the red frame that flashes round it, which stands out past it.
    if (missileWarning && missileWarning->Alpha() > 0.0f && scale > 0.0f) {
        const engine::Component* frame = missileWarning.Get();
        if (missileWarning->twinkleCanvasGroup)
            frame = missileWarning->twinkleCanvasGroup.Get();
        // World height becomes the parent's local units, counted from its middle: a foot at 800
        // with the middle at 540 and a scale of 2 gives 130.
        bannerBottom = (WorldBottom(*RectOf(*frame)) - WorldMiddle(*space)) / scale;
    }
    std::vector<Stacked> stacked;
    std::vector<Placed*> shown;
    for (Placed& placed : _placed) {
        engine::RectTransform* rect = RectOf(*placed.label);
        const engine::Transform* body = placed.label->GetTransform().Find("Body/Plate");
        const engine::RectTransform* plate = body != nullptr ? RectOf(*body) : nullptr;
        // A label not showing goes back to its resting height, so its next showing does not begin
        // at an old offset.
        if (!placed.label->Showing() || plate == nullptr) {
            if (rect != nullptr)
                rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, placed.baseY});
            continue;
        }
        // The plate hangs from the top of the label's box, by its own offset.
        const float top = placed.baseY + rect->GetRect().height / 2.0f + plate->GetAnchoredPosition().y;
        // Both lists grow together, so a move's index finds its label again. A resting height of
        // 200, a box 80 high and a plate offset of -10 put the top at 230.
        stacked.push_back({top, plate->GetRect().height});
        shown.push_back(&placed);
    }
    const std::vector<float> moves = StackDown(bannerBottom, stacked);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::RectTransform* rect = RectOf(*shown[i]->label);
        // Subtracted from the resting height and not from the present one, so repeated frames do
        // not add up and a label returns by itself when the room above it is free.
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, shown[i]->baseY - moves[i]});
    }
}

// The waiting info is shown after the layout, so its place in the stack is worked out on the next
// frame.
void TextManager::OnFrame() {
    StackBelowWarning();
    if (!_pendingInfo || ModeShowing())
        return;
    // The text is taken out and the slot emptied before showing, so it is shown once and not again
    // on each later frame.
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

// Does not wait for the mode's title as the info does: both may be up together, and the stacking
// keeps them apart.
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

// The waiting info must go too, or the next OnFrame would show it after the labels were cleared.
// Setting the group's alpha to zero also hides whatever else is drawn under this object.
void TextManager::HideAll() {
    _pendingInfo.reset();
    for (const engine::Ref<InGameLabelItem>* label : {&gameModeItem, &gameInfoItem, &x2damageItem, &autoPilotItem,
                                                      &reduceDamageItem, &newEnemyComing, &warnningTime, &countTime})
        if (*label)
            (*label)->Clear();
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(0.0f);
}

// The plus sign is put on whatever the value, so the amount is expected to be a gain.
void TextManager::ShowRewardGold(std::int32_t amount) {
    if (rewardGoldItem)
        rewardGoldItem->ShowRewardGold("+" + Zarn::NumberText::Count(amount) + " " + LanguageManager::GetValue("Gold"));
}

} // namespace Zarn
