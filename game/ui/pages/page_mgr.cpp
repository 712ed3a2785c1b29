/*
 * Finds or creates pages, shows and hides them, and keeps the navigation path in step. The public
 * show calls go through Show, which takes a page from PageCaches or has Create instantiate its
 * template, and afterwards fix the page's sibling order. Base and pop pages are then passed to
 * RecordPathPoint, while the other types leave the path alone. ReturnPage reads that path back and
 * shows cached pages again without loading any. The state is static: the loader, the UI root, the
 * recording switch, and the page cache with its current path point.
 */
#include "game/ui/pages/page_mgr.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_caches.h"

#include <map>

namespace ZarnGUI {
namespace {

// Pop, tip and bubble pages share one root, so among them sibling order alone decides which is in
// front: the one shown last. A type missing from this table falls back to the UI root in
// GetPageRootParent.
const std::map<PageType, std::string>& PageRootParentDic() {
    static const std::map<PageType, std::string> roots{
        {PageType::BasePage, "BaseParent"},       {PageType::PopPage, "PopParent"},
        {PageType::TipPage, "PopParent"},         {PageType::BubblePage, "PopParent"},
        {PageType::SurfacePage, "SurfaceParent"}, {PageType::BlockPage, "BlockParent"},
    };
    return roots;
}

// The queries that only act on an existing cache: never create one, never log.
PageCaches* ExistingCache() {
    return PageCaches::Exist() ? PageCaches::Inst() : nullptr;
}

} // namespace

// The root is looked up by name on demand and then remembered. While nothing is found, null is
// returned and the next call searches again.
engine::Transform* PageMgr::UIParent() {
    if (!_uiParent) {
        if (engine::GameObject* found = engine::GameObject::Find("UIParent").Get())
            _uiParent = engine::Ref<engine::Transform>(found->GetTransform());
    }
    return _uiParent.Get();
}

// Passing null forgets the stored root, so the next UIParent call searches the scene by name.
void PageMgr::SetUIParent(engine::Transform* parent) {
    _uiParent = parent != nullptr ? engine::Ref<engine::Transform>(*parent) : engine::Ref<engine::Transform>();
}

void PageMgr::SetPathRecording(bool recording) {
    // The hangar scene's script turns it on when it starts and off when it goes.
    _pathRecording = recording;
}

// Only direct children of the UI root are compared by name. If the type has no entry or the named
// child is absent, the UI root itself serves as parent; the result is null only when there is no
// UI root.
engine::Transform* PageMgr::GetPageRootParent(PageType pageType) {
    engine::Transform* uiParent = UIParent();
    const auto& roots = PageRootParentDic();
    const auto root = roots.find(pageType);
    if (root == roots.end() || uiParent == nullptr)
        return uiParent;
    for (std::size_t i = 0; i < uiParent->ChildCount(); ++i) {
        engine::Transform& child = uiParent->GetChild(i);
        if (child.GetName() == root->second)
            return &child;
    }
    return uiParent;
}

// Needs an existing page cache, since it is used below without a check; the callers here stop
// earlier when they get none. Returns null when no loader is installed or the loader has no
// template for the name.
AbstractPage* PageMgr::Create(const std::string& pageName, engine::Transform* parent) {
    if (!PageLoader)
        return nullptr;
    const std::shared_ptr<engine::SceneTemplate> pageTemplate = PageLoader(pageName);
    if (!pageTemplate)
        return nullptr;
    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(*pageTemplate, parent);
    object.SetName(pageName);
    AbstractPage* page = object.GetComponent<AbstractPage>();
    // Caching under the page name is what lets later calls find this instance instead of
    // instantiating a second one.
    if (page != nullptr)
        PageCaches::InstAC()->Add(pageName, *page);
    return page;
}

// The type matters only when the page is created. A cached page is returned whatever type is asked
// for and stays under the root it already has, so a page first shown as a pop page does not move
// when shown as a tip.
AbstractPage* PageMgr::GetPage(const std::string& pageName, PageType pageType, bool createIfNot) {
    if (pageName.empty())
        return nullptr;
    PageCaches* caches = PageCaches::InstAC();
    if (caches == nullptr)
        return nullptr;
    if (AbstractPage* cached = caches->GetPage(pageName))
        return cached;
    if (!createIfNot)
        return nullptr;
    return Create(pageName, GetPageRootParent(pageType));
}

// Unlike GetPage, it moves a cached page to the parent given. A null parent leaves a cached page
// where it is.
AbstractPage* PageMgr::GetTabPage(const std::string& pageName, engine::Transform* parentTransform, bool createIfNot) {
    if (pageName.empty())
        return nullptr;
    PageCaches* caches = PageCaches::InstAC();
    if (caches == nullptr)
        return nullptr;
    if (AbstractPage* cached = caches->GetPage(pageName)) {
        // One tab page may serve two parents in turn.
        if (parentTransform != nullptr)
            cached->GetTransform().SetParent(parentTransform, false);
        return cached;
    }
    if (!createIfNot)
        return nullptr;
    return Create(pageName, parentTransform);
}

// Never loads a template, so null means that the page is not in the cache; a page that is returned
// may be hidden.
AbstractPage* PageMgr::GetExistedPage(const std::string& pageName) {
    PageCaches* caches = PageCaches::InstAC();
    return caches != nullptr ? caches->GetPage(pageName) : nullptr;
}

// Leaves the page cached and inactive, so its first show skips loading. A page already in the
// cache is left untouched, which keeps this call from hiding one that is on screen.
void PageMgr::PreLoadPage(const std::string& pageName) {
    PageCaches* caches = PageCaches::Inst();
    if (caches == nullptr || caches->GetPage(pageName) != nullptr)
        return;
    // No type is known yet: the page waits under the UI root and keeps that place.
    if (AbstractPage* page = Create(pageName, UIParent()))
        page->GetGameObject().SetActive(false);
}

bool PageMgr::IsPageActive(const std::string& pageName) {
    PageCaches* caches = PageCaches::InstAC();
    AbstractPage* page = caches != nullptr ? caches->GetPage(pageName) : nullptr;
    // Checks the whole parent chain: a page that is switched on under an inactive parent does not
    // count as active.
    return page != nullptr && page->GetGameObject().IsActiveInHierarchy();
}

bool PageMgr::AnyPopPageOn() {
    PageCaches* caches = ExistingCache();
    return caches != nullptr && caches->AnyPopPageOn();
}

bool PageMgr::AnyPopPageOn(const std::vector<std::string>& exceptPages) {
    PageCaches* caches = ExistingCache();
    return caches != nullptr && caches->AnyPopPageOn(exceptPages);
}

// Null means either that the page could not be created or that it was gone once its show had run.
// Callers must therefore test the result before they touch its transform.
AbstractPage* PageMgr::Show(const std::string& pageName, PageType pageType, const PageParam* param) {
    AbstractPage* page = GetPage(pageName, pageType, true);
    if (page == nullptr)
        return nullptr;
    // Showing a page that is still closing carries out the answer it was closed with, which may
    // take the page away with its scene.
    const engine::Ref<AbstractPage> shown(*page);
    page->Show(pageName, pageType, param);
    return shown.Get();
}

// Pop pages go first, then the old base page, and only then is the new one shown and recorded.
// Going from base page A to B hides A with its tween and moves the path forward to B. Showing A
// while A is current skips the hiding and just shows it again.
AbstractPage* PageMgr::ShowBasePage(const std::string& pageName, const PageParam* param) {
    HideAllPopPage(false);
    if (PageCaches* caches = ExistingCache()) {
        // Read before RecordPathPoint runs, because that call may change which base page is
        // current, and the old page would then not be hidden.
        const std::string current = caches->CurrentPathPoint->BasePageName;
        // The last argument keeps the path entry, so that ReturnPage can come back to this page.
        if (current != pageName)
            Hide(current, true, false);
    }
    AbstractPage* page = Show(pageName, PageType::BasePage, param);
    RecordPathPoint(pageName, PageType::BasePage);
    if (page != nullptr)
        page->GetTransform().SetAsFirstSibling(); // beneath every other base-root child
    return page;
}

// Recorded on the current path point, so the page belongs to the base page beneath it. Being made
// the last sibling puts it in front of the other children of its root.
AbstractPage* PageMgr::ShowPopPage(const std::string& pageName, const PageParam* param) {
    AbstractPage* page = Show(pageName, PageType::PopPage, param);
    RecordPathPoint(pageName, PageType::PopPage);
    if (page != nullptr)
        page->GetTransform().SetAsLastSibling();
    return page;
}

// Shared by tip, bubble, surface and block pages. Nothing is recorded, so ReturnPage does not
// bring these back.
AbstractPage* PageMgr::ShowTyped(const std::string& pageName, PageType pageType, const PageParam* param) {
    AbstractPage* page = Show(pageName, pageType, param);
    if (page != nullptr)
        page->GetTransform().SetAsLastSibling();
    return page;
}

AbstractPage* PageMgr::ShowTipPage(const std::string& pageName, const PageParam* param) {
    return ShowTyped(pageName, PageType::TipPage, param);
}

AbstractPage* PageMgr::ShowBubblePage(const std::string& pageName, const PageParam* param) {
    return ShowTyped(pageName, PageType::BubblePage, param);
}

AbstractPage* PageMgr::ShowSurfacePage(const std::string& pageName, const PageParam* param) {
    return ShowTyped(pageName, PageType::SurfacePage, param);
}

AbstractPage* PageMgr::ShowBlockPage(const std::string& pageName, const PageParam* param) {
    return ShowTyped(pageName, PageType::BlockPage, param);
}

AbstractPage* PageMgr::ShowTabs(AbstractPage* parent, const std::string& tabPageName, const PageParam* param) {
    return parent != nullptr ? parent->ShowTabPage(tabPageName, param) : nullptr;
}

// Nests the tabs: the first opens inside the parent, the second inside the first. A null at either
// step passes through and ends the chain, so callers need no checks in between.
AbstractPage* PageMgr::ShowTabs(AbstractPage* parent, const std::string& tabPageName1, const std::string& tabPageName2,
                                const PageParam* param) {
    return ShowTabs(ShowTabs(parent, tabPageName1, param), tabPageName2, param);
}

// The same param goes to the parent page and to the tab, so their keys share one namespace. The
// other tab variants do likewise.
AbstractPage* PageMgr::ShowBaseTabPage(const std::string& parentPageName, const std::string& tabPageName,
                                       const PageParam* param) {
    return ShowTabs(ShowBasePage(parentPageName, param), tabPageName, param);
}

AbstractPage* PageMgr::ShowBaseTabPage(const std::string& parentPageName, const std::string& tabPageName1,
                                       const std::string& tabPageName2, const PageParam* param) {
    return ShowTabs(ShowBasePage(parentPageName, param), tabPageName1, tabPageName2, param);
}

AbstractPage* PageMgr::ShowPopTabPage(const std::string& parentPageName, const std::string& tabPageName,
                                      const PageParam* param) {
    return ShowTabs(ShowPopPage(parentPageName, param), tabPageName, param);
}

AbstractPage* PageMgr::ShowPopTabPage(const std::string& parentPageName, const std::string& tabPageName1,
                                      const std::string& tabPageName2, const PageParam* param) {
    return ShowTabs(ShowPopPage(parentPageName, param), tabPageName1, tabPageName2, param);
}

AbstractPage* PageMgr::ShowTipTabPage(const std::string& parentPageName, const std::string& tabPageName,
                                      const PageParam* param) {
    return ShowTabs(ShowTipPage(parentPageName, param), tabPageName, param);
}

AbstractPage* PageMgr::ShowTipTabPage(const std::string& parentPageName, const std::string& tabPageName1,
                                      const std::string& tabPageName2, const PageParam* param) {
    return ShowTabs(ShowTipPage(parentPageName, param), tabPageName1, tabPageName2, param);
}

// Returns the page whether or not it was visible, and null if it is not cached. withTween chooses
// between the page's Hide and HideNow.
AbstractPage* PageMgr::Hide(const std::string& pageName, bool withTween, bool eraseOnPathPoint) {
    AbstractPage* page = GetExistedPage(pageName);
    if (page == nullptr)
        return nullptr;
    if (withTween)
        page->Hide(eraseOnPathPoint);
    else
        page->HideNow(eraseOnPathPoint);
    return page;
}

void PageMgr::HideAllPopPage(bool includeSurfacePage) {
    if (PageCaches* caches = ExistingCache())
        caches->HideAllPopPage(includeSurfacePage);
}

void PageMgr::HideAllSurfacePage() {
    if (PageCaches* caches = ExistingCache())
        caches->HideAllSurfacePage();
}

// A base page moves the path forward, while a pop page is added to the current point. For example,
// base A, pop P, then base B leaves P recorded with A, so going back from B can restore both.
// Outside path recording nothing changes.
void PageMgr::RecordPathPoint(const std::string& pageName, PageType pageType) {
    if (!_pathRecording || (pageType != PageType::BasePage && pageType != PageType::PopPage))
        return;
    // Arriving at the start page begins a new path, so back navigation cannot lead to pages
    // visited before it.
    if (pageName == PagePathPoint::StartPageName) {
        if (PageCaches* caches = ExistingCache()) {
            caches->ClearPath();
            // CurrentPathPoint is fetched again after ClearPath, so the name is written to
            // whichever point is current once the path is cleared.
            caches->CurrentPathPoint->BasePageName = PagePathPoint::StartPageName;
            caches->CurrentPathPoint->ClearRecord();
        }
        return;
    }
    PageCaches* caches = PageCaches::InstAC();
    if (caches == nullptr)
        return;
    if (pageType == PageType::PopPage)
        caches->CurrentPathPoint->RecordPage(pageName, pageType);
    else
        caches->ForwardPathPoint(pageName);
}

// Works in a fixed order: choose the target, hide the current base page, make the earlier point
// current, show its base page, then its pop pages. Pages missing from the cache are skipped rather
// than loaded. Returns null only when there is no cache.
std::shared_ptr<PagePathPoint> PageMgr::ReturnPage() {
    PageCaches* caches = PageCaches::Inst();
    if (caches == nullptr)
        return nullptr;
    std::shared_ptr<PagePathPoint> point = caches->BackwardPathPoint();
    std::string target = point->BasePageName;
    if (target.empty() || NonReturnBasePageNames.contains(target)) {
        // The point now stands for the page really shown, so the next base page hides that one.
        target = PagePathPoint::StartPageName;
        point->BasePageName = target;
    }
    // Must be read before CurrentPathPoint is replaced below; afterwards it would equal the target
    // and nothing would be hidden.
    const std::string current = caches->CurrentPathPoint->BasePageName;
    if (current != target)
        Hide(current, true, false);
    // Set before any page is shown, so code that runs inside ShowByReturn already sees the
    // restored point as current.
    caches->CurrentPathPoint = point;
    AbstractPage* base = caches->GetPage(target);
    // ShowByReturn returns false when the page declines to come back. The start page is excluded
    // because it is itself the fallback and would only be asked twice.
    if (base != nullptr && !base->ShowByReturn() && target != PagePathPoint::StartPageName) {
        // A base page about something that is gone gives way to the main page.
        point->BasePageName = PagePathPoint::StartPageName;
        base = caches->GetPage(PagePathPoint::StartPageName);
        if (base != nullptr)
            base->ShowByReturn();
    }
    if (base != nullptr)
        base->GetTransform().SetAsFirstSibling();
    // The loop walks a copy, since showing a page may change the record. Each page shown becomes
    // the last sibling, which rebuilds the old stacking: a record of P, then Q ends with Q in
    // front. A page that declines is not moved.
    for (const std::string& name : std::vector<std::string>(point->ReturnablePageNameRecord)) {
        AbstractPage* page = caches->GetPage(name);
        if (page != nullptr && page->ShowByReturn())
            page->GetTransform().SetAsLastSibling();
    }
    return point;
}

// Touches only the current point, whereas ClearAllPagePath works on the whole path. Without a
// cache there is no path and both do nothing.
void PageMgr::ClearCurrentPagePathPointRecord() {
    if (PageCaches* caches = ExistingCache())
        caches->CurrentPathPoint->ClearRecord();
}

void PageMgr::ClearAllPagePath() {
    if (PageCaches* caches = ExistingCache())
        caches->ClearPath();
}

} // namespace ZarnGUI
