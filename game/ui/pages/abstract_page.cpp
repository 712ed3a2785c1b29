#include "game/ui/pages/abstract_page.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "game/core/base/messenger.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_tweener.h"

#include <utility>

namespace ZarnGUI {
namespace {

constexpr std::string_view kPageDismissEvt = "PageDismissEvt";
constexpr std::string_view kSubPageName = "SubPage";
// The message each profile broadcasts once it has taken in a reply.
constexpr std::pair<FollowedProfiles, std::string_view> kProfileUpdates[] = {
    {FollowedProfiles::User, "UserProfileUpdate"}, {FollowedProfiles::Team, "TeamProfileUpdate"}};

bool IsPlaying(const std::shared_ptr<engine::Sequence>& sequence) {
    return sequence && sequence->IsPlaying();
}

} // namespace

void AbstractPage::OnObjectCreated() {
    if (Zarn::RootModelView* view = View())
        view->SetContext(this, false);
}

Zarn::RootModelView* AbstractPage::View() {
    if (!_view) {
        if (Zarn::RootModelView* found = GetComponent<Zarn::RootModelView>())
            _view = engine::Ref<Zarn::RootModelView>(*found);
    }
    if (!_view)
        engine::Log::Error("RootModelView not exit");
    return _view.Get();
}

void AbstractPage::OnQuit() {
    _appQuit = true;
}

void AbstractPage::Show(const std::string& pageName, ZarnGUI::PageType pageType, const PageParam* param) {
    if (ShowLog)
        engine::Log::Info(engine::Format("ShowPage [{0}]: {1} , {2}", pageType, pageName, Shown));
    Param.MergeStringKeys(param);
    Param.StripKeysWithNullValues();
    PageName = pageName;
    PageType = pageType;
    // A show during the dismiss tween must not end with the page hidden. Finishing it carries out
    // the answer the page was closed with, which may replace the scene and this page with it
    // (a language change reloads the hangar): then there is nothing left to show.
    const engine::Ref<AbstractPage> self(*this);
    FinishRunningDismissal();
    if (self.Get() == nullptr)
        return;
    if (Shown) {
        OnRefresh();
        return;
    }
    Init();
    SetActive(GetGameObject(), true);
    Shown = true;
    BringIn();
}

bool AbstractPage::ShowByReturn() {
    if (!StillValid()) {
        // What it showed went while the player was elsewhere (a chest opened, a mail taken).
        if (Shown)
            HideNow(true);
        else
            EraseOnPathPoint();
        return false;
    }
    // A page still closing (its back button tapped while another page took its place) is shown
    // again for good, as a show during its dismissal is, rather than left to go with nothing up.
    const engine::Ref<AbstractPage> self(*this);
    FinishRunningDismissal();
    if (self.Get() == nullptr)
        return false;
    if (Shown) {
        OnRefresh();
        return true;
    }
    SetActive(GetGameObject(), true);
    Shown = true;
    IsReturning = true;
    BringIn();
    return true;
}

void AbstractPage::FinishRunningDismissal() {
    if (Dismissing() && CompleteNow(_dismissSequence))
        FinishDismiss(false);
}

bool AbstractPage::CompleteNow(std::shared_ptr<engine::Sequence> sequence) {
    if (!IsPlaying(sequence))
        return true;
    // The copy keeps the tween alive through its own end: a page destroyed by it lets go of its
    // tweens on the way.
    const engine::Ref<AbstractPage> self(*this);
    sequence->Complete();
    return self.Get() != nullptr;
}

void AbstractPage::Init() {
    if (_inited)
        return;
    _tweens.clear();
    for (PageTweener* tweener : GetGameObject().GetComponentsInChildren<PageTweener>(false))
        _tweens.emplace_back(*tweener);
    InitTweenSequence();
    OnCreate();
    _inited = true;
}

void AbstractPage::ForgetSequences() {
    _bringInSequence.reset();
    _dismissSequence.reset();
}

void AbstractPage::InitTweenSequence() {
    ForgetSequences();
    if (_tweens.empty())
        return;
    engine::Ref<AbstractPage> self(*this);
    auto makeSequence = [&](auto onComplete) {
        std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
        sequence->SetUnscaled(IgnoreTimeScale).SetKept(true);
        sequence->OnComplete([self, onComplete] {
            if (AbstractPage* page = self.Get())
                onComplete(*page);
        });
        sequence->Pause();
        return sequence;
    };
    _bringInSequence = makeSequence([](AbstractPage& page) { page.FinishBringIn(); });
    _dismissSequence = makeSequence([](AbstractPage& page) { page.FinishDismiss(false); });
    _bringInSequence->OnKill([self] {
        if (AbstractPage* page = self.Get())
            page->_bringInSequence.reset();
    });
    _dismissSequence->OnKill([self] {
        if (AbstractPage* page = self.Get())
            page->_dismissSequence.reset();
    });
    for (const engine::Ref<PageTweener>& ref : _tweens) {
        const PageTweener* tweener = ref.Get();
        if (tweener == nullptr)
            continue;
        if (std::shared_ptr<engine::Tween> forward = tweener->ForwardTweener())
            _bringInSequence->Join(forward);
        if (std::shared_ptr<engine::Tween> reverse = tweener->ReverseTweener())
            _dismissSequence->Join(reverse);
    }
}

void AbstractPage::BringIn() {
    _privateBringIningProperty.SetValue(true);
    _privateIsFinishedBringInProperty.SetValue(false);
    OnBringIn();
    ListenToProfiles(true);
    BringInEvent.Invoke(this);
    if (allowTweenOnBring && _bringInSequence) {
        if (!CompleteNow(_bringInSequence))
            return;
        if (_bringInSequence) {
            _bringInSequence->Restart(true);
            return;
        }
    }
    FinishBringIn();
}

void AbstractPage::FinishBringIn() {
    if (BringIning()) {
        _privateBringIningProperty.SetValue(false);
        _privateIsFinishedBringInProperty.SetValue(true);
        OnFinishBringIn();
        FinisBringInEvent.Invoke(this);
    }
    IsReturning = false;
}

void AbstractPage::Hide(bool eraseOnPathPoint) {
    if (ShowLog)
        engine::Log::Info("HidePage : " + PageName);
    if (eraseOnPathPoint)
        EraseOnPathPoint();
    if (!IsFinishedBringIn()) {
        if (!CompleteNow(_bringInSequence))
            return;
        _privateIsFinishedBringInProperty.SetValue(true);
    }
    if (!_inited || !Shown)
        return;
    // A page that is going already was told so once: hiding it again only ends its closing now.
    if (Dismissing()) {
        FinishRunningDismissal();
        return;
    }
    if (AbstractPage* tab = CurrentShownTabPage.Get()) {
        tab->Hide(false);
        CurrentShownTabPage.Reset();
    }
    Dismiss(false);
}

void AbstractPage::HideNow(bool eraseOnPathPoint) {
    const bool allowTween = allowTweenOnDismiss;
    allowTweenOnDismiss = false;
    Hide(eraseOnPathPoint);
    allowTweenOnDismiss = allowTween;
}

void AbstractPage::EraseOnPathPoint() {
    if (PageCaches::Exist())
        PageCaches::Inst()->CurrentPathPoint->DeRecordPage(PageName, PageType);
}

void AbstractPage::Dismiss(bool destroyed) {
    _privateDismissingProperty.SetValue(true);
    ListenToProfiles(false);
    OnDismiss(destroyed);
    DissmissEvent.Invoke(this);
    Zarn::Messenger<std::string>::Broadcast(kPageDismissEvt, PageName);
    if (!destroyed && allowTweenOnDismiss && _dismissSequence) {
        if (!CompleteNow(_dismissSequence))
            return;
        if (_dismissSequence) {
            _dismissSequence->Restart(true);
            return;
        }
    }
    FinishDismiss(destroyed);
}

void AbstractPage::FinishDismiss(bool destroyed) {
    if (!Dismissing())
        return;
    _privateDismissingProperty.SetValue(false);
    // A tab shown while the page was closing (a tap on its tab row during the fade) goes with it,
    // as the tab shown when the closing began did.
    if (AbstractPage* tab = CurrentShownTabPage.Get(); !destroyed && tab != nullptr && tab->Shown) {
        tab->HideNow(false);
        CurrentShownTabPage.Reset();
    }
    if (!destroyed)
        SetActive(GetGameObject(), false);
    Shown = false;
    // What a page does once it has gone may take it away with everything else (a dialog whose
    // answer quits the game): then nothing is left to tell.
    const engine::Ref<AbstractPage> self(*this);
    OnFinishDismiss(destroyed);
    if (self.Get() == nullptr)
        return;
    FinishDissmissEvent.Invoke(this);
}

void AbstractPage::OnProfileUpdated() {}

void AbstractPage::FollowProfiles(FollowedProfiles profiles) {
    const bool listening = _listeningToProfiles;
    ListenToProfiles(false);
    _followedProfiles = profiles;
    ListenToProfiles(listening);
}

void AbstractPage::ListenToProfiles(bool listen) {
    if (listen == _listeningToProfiles)
        return;
    _listeningToProfiles = listen;
    const auto followed = static_cast<std::uint8_t>(_followedProfiles);
    for (const auto& [profile, message] : kProfileUpdates) {
        if ((followed & static_cast<std::uint8_t>(profile)) == 0)
            continue;
        if (listen)
            Zarn::Messenger<>::AddListener(message, {this, &AbstractPage::ProfileUpdated});
        else
            Zarn::Messenger<>::RemoveListener(message, {this, &AbstractPage::ProfileUpdated});
    }
}

void AbstractPage::ProfileUpdated() {
    OnProfileUpdated();
}

AbstractPage* AbstractPage::ShowTabPage(const std::string& pageName, const PageParam* param) {
    if (!ChildrenPageParent) {
        for (engine::Transform* transform : GetGameObject().GetComponentsInChildren<engine::Transform>(false)) {
            if (transform->GetName() == kSubPageName)
                ChildrenPageParent = engine::Ref<engine::Transform>(*transform);
        }
    }
    // The tab that gives way goes at once: faded out under its successor's fade in, the two tabs'
    // rows and texts would be drawn over each other for the length of the tween.
    if (AbstractPage* shown = CurrentShownTabPage.Get(); shown != nullptr && shown->PageName != pageName) {
        shown->HideNow(false);
        CurrentShownTabPage.Reset();
    }
    AbstractPage* tab = PageMgr::GetTabPage(pageName, ChildrenPageParent.Get(), true);
    if (tab == nullptr)
        return nullptr;
    tab->ParentPage = engine::Ref<AbstractPage>(*this);
    CurrentShownTabPage = engine::Ref<AbstractPage>(*tab);
    // A tab never shown before has no set-up and no name yet, so it cannot come back by return;
    // one whose content went meanwhile is shown afresh from what there is now.
    if (!IsReturning || !tab->IsInited() || !tab->ShowByReturn())
        tab->Show(pageName, ZarnGUI::PageType::TabPage, param);
    return tab;
}

void AbstractPage::OnTapClose() {
    Hide(true);
}

void AbstractPage::OnRefresh() {}
bool AbstractPage::StillValid() {
    return true;
}
void AbstractPage::OnFinishBringIn() {}
void AbstractPage::OnDismiss(bool) {}
void AbstractPage::OnFinishDismiss(bool) {}

void AbstractPage::OnObjectDestroyed() {
    _privateDestroyingProperty.SetValue(true);
    ListenToProfiles(false);
    for (std::shared_ptr<engine::Sequence>* sequence : {&_bringInSequence, &_dismissSequence}) {
        if (*sequence)
            (*sequence)->Kill(false);
    }
    ForgetSequences();
    if (_appQuit || !_inited || !Shown)
        return;
    // A page destroyed during its closing tween has been told it goes already (and has let go of
    // what it listened to): it only finishes going.
    if (Dismissing())
        FinishDismiss(true);
    else
        Dismiss(true);
}

void AbstractPage::SetActive(engine::GameObject& object, bool state) {
    // A page put away under a parent that has gone already is switched off all the same, or it
    // comes back with the parent, unseen after its fade but taking taps.
    if (state ? !object.IsActiveInHierarchy() : object.IsActiveSelf())
        object.SetActive(state);
}

} // namespace ZarnGUI
