#pragma once

#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/page_type.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sequence;
class Transform;
} // namespace engine

namespace Zarn {
class RootModelView;
}

namespace ZarnGUI {

class AbstractPage;
class PageTweener;

/// The profiles whose updates a page follows while it is shown, combined with `|`.
enum class FollowedProfiles : std::uint8_t { None = 0, User = 1, Team = 2 };
constexpr FollowedProfiles operator|(FollowedProfiles a, FollowedProfiles b) {
    return static_cast<FollowedProfiles>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// Raised with the page itself; templates may listen, the game's code does not.
using PageEvent = engine::Event<AbstractPage*>;

/// The base of every page: a component on the root of a page template that is also the binding
/// context of the page's root model view. Only the page manager shows and hides pages; a page
/// itself runs its lifecycle: one set-up on first show, then bring-in and dismissal, each with
/// the tween sequences built from the page's tweeners, and the hooks that feature pages fill.
/// A hidden page is only inactive: its object, parameters and model wait for the next show.
class AbstractPage : public Zarn::ComponentContext {
public:
    /// Logs every show and hide, for finding out which page covers which.
    static inline bool ShowLog = false;

    PageType PageType = PageType::BasePage;
    std::string PageName;
    /// The page's own parameters, kept for its whole life; every show merges into them.
    PageParam Param;
    /// Where tab pages go: the descendant "SubPage", found on first use unless the template set it.
    engine::Ref<engine::Transform> ChildrenPageParent;
    engine::Ref<AbstractPage> ParentPage;
    bool Shown = false;
    bool IgnoreTimeScale = true;
    bool allowTweenOnBring = true;
    bool allowTweenOnDismiss = true;
    engine::Ref<AbstractPage> CurrentShownTabPage;
    PageEvent DissmissEvent;
    PageEvent FinishDissmissEvent;
    PageEvent BringInEvent;
    PageEvent FinisBringInEvent;

    /// Called by the page manager only.
    void Show(const std::string& pageName, ZarnGUI::PageType pageType, const PageParam* param);
    /// Back navigation, and a returning parent for its tab: no merge, no set-up. A page whose
    /// `StillValid` says no stays closed and leaves the navigation record; false then.
    bool ShowByReturn();
    void Hide(bool eraseOnPathPoint);
    /// Hides without the dismiss tween, so the page is inactive when this returns.
    void HideNow(bool eraseOnPathPoint);
    void EraseOnPathPoint();

    /// The root model view on the page object; logs when the template has none.
    Zarn::RootModelView* View();
    bool IsFinishedBringIn() const { return _privateIsFinishedBringInProperty.Value; }
    bool Dismissing() const { return _privateDismissingProperty.Value; }
    bool BringIning() const { return _privateBringIningProperty.Value; }
    bool IsInited() const { return _inited; }

    virtual void OnRefresh();
    /// Whether what the page shows is still there, asked before it comes back by the way back or
    /// with its returning parent. A page about one thing (a chest slot, a plane, a mail, a team)
    /// says no once that thing is gone, so that the player is never offered actions on nothing.
    virtual bool StillValid();
    /// Shows a tab page under `ChildrenPageParent`, hiding the tab shown before.
    virtual AbstractPage* ShowTabPage(const std::string& pageName, const PageParam* param);
    /// The close command: hides the page and takes it off the navigation record.
    virtual void OnTapClose();

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnQuit() override;

    virtual void OnCreate() = 0;
    virtual void OnBringIn() = 0;
    /// What a page shows again when a profile it follows updates. It runs from the end of the
    /// page's own bring-in until its dismissal, once for every update.
    virtual void OnProfileUpdated();
    /// The page follows the updates of these profiles while it is shown, from now on (usually
    /// written in `OnCreate`); `None` stops following.
    void FollowProfiles(FollowedProfiles profiles);
    virtual void OnFinishBringIn();
    virtual void OnDismiss(bool destroyed);
    virtual void OnFinishDismiss(bool destroyed);

    bool Destroying() const { return _privateDestroyingProperty.Value; }
    bool IsReturning = false;

private:
    void Init();
    void InitTweenSequence();
    void BringIn();
    void FinishBringIn();
    void Dismiss(bool destroyed);
    void FinishDismiss(bool destroyed);
    /// Ends a dismissal under way at once, so that a show that comes during it finds the page hidden.
    void FinishRunningDismissal();
    /// Ends one of the page's tweens at once if it runs; false when what its end ran took the page
    /// away (an answer that reloads the hangar), so the caller must not go on with it.
    bool CompleteNow(std::shared_ptr<engine::Sequence> sequence);
    void ForgetSequences();
    static void SetActive(engine::GameObject& object, bool state);
    /// Subscribes to the followed profiles' updates, or unsubscribes; does nothing twice.
    void ListenToProfiles(bool listen);
    void ProfileUpdated();

    engine::Ref<Zarn::RootModelView> _view;
    std::vector<engine::Ref<PageTweener>> _tweens;
    bool _inited = false;
    std::shared_ptr<engine::Sequence> _bringInSequence;
    std::shared_ptr<engine::Sequence> _dismissSequence;
    Zarn::BoolProperty _privateBringIningProperty;
    Zarn::BoolProperty _privateIsFinishedBringInProperty;
    Zarn::BoolProperty _privateDismissingProperty;
    Zarn::BoolProperty _privateDestroyingProperty;
    bool _appQuit = false;
    FollowedProfiles _followedProfiles = FollowedProfiles::None;
    bool _listeningToProfiles = false;
};

} // namespace ZarnGUI
