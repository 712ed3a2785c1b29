/*
 * Shows a plane's exclusive character as an animated card and holds the page open until the
 * animation has ended. Bring-in fills the card, hides the tip and starts a short wait; the wait's
 * callback hooks OnAminComplete to the card's sequence and plays it. OnAminComplete raises
 * ShowTip, which OnTapClose tests before it closes anything. Once the page is gone, the technology
 * page, if it is on screen, plays its part.
 */
#include "game/planes/characters/pages/pop_page_plane_char_unlocked.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/refit/pop_page_tech_page.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/small/multi_tween_manager.h"

#include <utility>

using namespace Zarn;

namespace {

// Invoke and IsInvoking must use the same name, or the close test would miss a pending wait.
constexpr const char* kWaitRoutine = "PlayUnlocked";
constexpr float kWaitSeconds = 0.2f;
constexpr float kTipFadeSeconds = 1.0f;

} // namespace

void PopPage_PlaneCharUnlocked::OnCreate() {
    if (engine::Transform* found = GetTransform().Find("TapTxt"))
        tapTxt = engine::Ref<engine::CanvasGroup>(found->GetGameObject().GetComponent<engine::CanvasGroup>());
    if (engine::Transform* found = GetTransform().Find("Card"))
        sequence = engine::Ref<MultiTweenManager>(found->GetGameObject().GetComponent<MultiTweenManager>());
    // The page is shown again for every plane that opens its slot: the card's sequence is kept.
    if (MultiTweenManager* cards = sequence.Get(); cards != nullptr && cards->GetSequence())
        cards->GetSequence()->SetKept();
}

void PopPage_PlaneCharUnlocked::OnBringIn() {
    PlaneCode = Param.TryGet<std::string>("PlaneCode", "");
    _tipOnClose = Param.TryGet<std::string>("TipOnClose", "");
    if (const auto own = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>()->GetPlaneExclusiveChar(PlaneCode)) {
        _privateCharQualityBgProperty.SetValue(UIDataUtils::GetPlaneCharQualityBg(own->CharQuality));
        _privateCharIconProperty.SetValue(UIDataUtils::GetPlaneCharIcon(own->CharTypeId));
        _privateCharQualityIconProperty.SetValue(UIDataUtils::GetPlaneCharQualityIcon(own->CharQuality));
        _privateCharNameProperty.SetValue(UIDataUtils::GetPlaneCharName(own->CharFullTypeId));
    }
    // ShowTip may still be true from an earlier show, which would let a tap close the page before
    // the card has played.
    _privateShowTipProperty.SetValue(false);
    if (engine::CanvasGroup* tip = tapTxt.Get())
        tip->SetAlpha(0.0f);
    // The callbacks run later and hold a Ref instead of this, so each can find out whether the
    // page still exists.
    const engine::Ref<PopPage_PlaneCharUnlocked> self(this);
    Invoke(kWaitRoutine, kWaitSeconds, [self] {
        PopPage_PlaneCharUnlocked* page = self.Get();
        MultiTweenManager* cards = page != nullptr ? page->sequence.Get() : nullptr;
        if (cards == nullptr)
            return;
        // Assigned before Play, so that the end of the sequence finds its handler; assigning also
        // replaces the one from the last show.
        cards->OnComplete = [self] {
            if (PopPage_PlaneCharUnlocked* shown = self.Get())
                shown->OnAminComplete();
        };
        cards->Play();
        // A sequence kept from an earlier show can stand at its end, and then has to be restarted
        // to be seen again.
        if (cards->GetSequence() && cards->GetSequence()->IsComplete())
            cards->GetSequence()->Restart();
    });
}

void PopPage_PlaneCharUnlocked::OnAminComplete() {
    // Taps count from the start of the fade, not from its end one second later.
    _privateShowTipProperty.SetValue(true);
    const engine::Ref<engine::CanvasGroup> tip = tapTxt;
    engine::Tweens::Between(0.0f, 1.0f, kTipFadeSeconds, [tip](float alpha) {
        if (engine::CanvasGroup* group = tip.Get())
            group->SetAlpha(alpha);
    });
}

void PopPage_PlaneCharUnlocked::OnTapClose() {
    if (IsInvoking(kWaitRoutine) || !ShowTip())
        return;
    Hide(true);
    // A tip held for the card shows once the card is put away, never over it.
    if (!_tipOnClose.empty())
        ZarnGUI::TipsMgr::Inst()->Create(std::exchange(_tipOnClose, std::string()), engine::Color::White());
    // The upgrade closes with the announcement for good: the way back to the refit page (from the
    // store, say) does not bring it up again.
    if (AbstractPage* upgrade = ZarnGUI::PageMgr::GetExistedPage("PopPage_TechUpgrade"); upgrade && upgrade->Shown)
        ZarnGUI::PageMgr::Hide("PopPage_TechUpgrade", true, true);
}

void PopPage_PlaneCharUnlocked::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // The cast gives null both when no such page exists and when it is of another type.
    if (auto* tree = dynamic_cast<ZarnGUI::PopPage_TechPage*>(ZarnGUI::PageMgr::GetExistedPage("PopPage_TechPage"));
        tree != nullptr && tree->Shown)
        tree->PlayExclusiveUnlocked();
}
