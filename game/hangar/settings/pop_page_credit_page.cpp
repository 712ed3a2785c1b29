/*
 * Chooses the credits text at creation and scrolls it with one tween that is kept between
 * showings. OnBringIn starts the routine, which builds the tween the first time and restarts it
 * afterwards. The tween's completion hides the page, and a dismissal during the scroll completes
 * the tween early.
 */
#include "game/hangar/settings/pop_page_credit_page.h"

#include "engine/base/date_time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/time/yielders.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

std::string PopPage_CreditPage::CreditKey() {
    // The region is tested first, so in China the channel makes no difference.
    if (Zarn::GameConfig::Region() == Zarn::ServerRegion::China)
        return "CreditMsg_China";
    return Zarn::GameConfigExtensions::IsVantrelChannel() ? "CreditMsg_Morvi" : "CreditMsg_International";
}

void PopPage_CreditPage::OnCreate() {
    _privateTextAlphaProperty.SetValue(0.0f);
    _privateLabelProperty.SetValue(Zarn::LanguageManager::GetValue(CreditKey(), Zarn::GameConfig::DisplayVersion(),
                                                                   engine::DateTime::Now().Year()));
}

void PopPage_CreditPage::OnBringIn() {
    StartRoutine(Scroll());
}

bool PopPage_CreditPage::Scrolling() const {
    return _labelTweener && _labelTweener->IsPlaying() && !_labelTweener->IsComplete();
}

engine::Routine PopPage_CreditPage::Scroll() {
    co_await Zarn::Yielders::EndOfFrame();
    if (_labelTweener) {
        _labelTweener->Restart(true);
    } else if (engine::RectTransform* label = LabelTrans.Get()) {
        auto* canvas = GetComponent<engine::RectTransform>();
        // The text travels the page's height plus its own: 1000 and 3000 give 4000.
        const float height = (canvas ? canvas->GetRect().height : 0.0f) + label->GetRect().height;
        const engine::Ref<engine::RectTransform> labelRef(label);
        const engine::Ref<PopPage_CreditPage> self(this);
        auto tween = engine::Tweens::Between(0.0f, height, Duration, [labelRef](float y) {
            if (engine::RectTransform* moved = labelRef.Get())
                moved->SetAnchoredPosition({0.0f, y});
        });
        // SetKept lets the finished tween stay usable for the Restart above.
        tween->SetDelay(Delay).SetUnscaled().SetKept().SetTarget(*this);
        // OnDismiss completes the tween while the page is already closing, so this check prevents
        // a second Hide.
        tween->OnComplete([self] {
            if (self && self->Shown && !self->Dismissing())
                self->Hide(true);
        });
        // Dropping the pointer once the tween is killed makes the next showing build a new one.
        tween->OnKill([self] {
            if (self)
                self->_labelTweener.reset();
        });
        _labelTweener = tween;
    }
    co_await Zarn::Yielders::GetWaitForSeconds(Delay);
    _privateTextAlphaProperty.SetValue(1.0f);
}

void PopPage_CreditPage::OnDismiss(bool destroyed) {
    if (Scrolling())
        _labelTweener->Complete();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
