/*
 * Keeps weak references to the pages of a scene by name, together with a stack of path points for
 * going back. GetPage and Add fill the cache, and the hiding, querying and unloading methods work
 * on the pages that still live. CurrentPathPoint is the point in use and is not on the stack:
 * ForwardPathPoint pushes it before replacing it, while BackwardPathPoint only hands out the
 * previous point.
 */
#include "game/ui/pages/page_caches.h"

#include "engine/scene/game_object.h"
#include "game/ui/pages/abstract_page.h"

#include <algorithm>

namespace ZarnGUI {

void PageCaches::Construct() {
    GetGameObject().SetName("PageCaches");
}

void PageCaches::Release() {}

// Returns a separate list, so callers can hide pages while _caches changes underneath.
std::vector<AbstractPage*> PageCaches::LivePages() const {
    std::vector<AbstractPage*> pages;
    for (const auto& [name, page] : _caches) {
        if (AbstractPage* live = page.Get())
            pages.push_back(live);
    }
    return pages;
}

AbstractPage* PageCaches::GetPage(const std::string& pageName) {
    for (const auto& [name, page] : _caches) {
        // An entry whose page is gone does not match, so the search goes on to the scene, and Add
        // then reuses that entry.
        if (name == pageName && page)
            return page.Get();
    }
    // Pages placed in a scene beforehand are found by their object's name.
    const engine::Ref<engine::GameObject> placed = engine::GameObject::Find(pageName);
    if (engine::GameObject* object = placed.Get()) {
        if (AbstractPage* page = object->GetComponent<AbstractPage>()) {
            Add(pageName, *page);
            return page;
        }
    }
    return nullptr;
}

void PageCaches::Add(const std::string& pageName, AbstractPage& page) {
    auto found =
        std::find_if(_caches.begin(), _caches.end(), [&](const auto& entry) { return entry.first == pageName; });
    if (found == _caches.end())
        _caches.emplace_back(pageName, engine::Ref<AbstractPage>(page));
    else if (!found->second)
        found->second = engine::Ref<AbstractPage>(page); // the first page is gone: its name is free again
}

bool PageCaches::IsPopPage(const AbstractPage& page) {
    return page.PageType == PageType::PopPage || page.PageType == PageType::TipPage;
}

void PageCaches::HideAllPopPage(bool includeSurfacePage) {
    for (AbstractPage* page : LivePages()) {
        // The list holds plain pointers, and hiding one page may destroy a later one, so each is
        // checked again before it is touched.
        if (!engine::Object::IsLive(page) || !page->Shown || page->Dismissing())
            continue;
        if (IsPopPage(*page) || (includeSurfacePage && page->PageType == PageType::SurfacePage))
            page->Hide(false);
    }
}

void PageCaches::HideAllSurfacePage() {
    for (AbstractPage* page : LivePages()) {
        if (engine::Object::IsLive(page) && page->Shown && !page->Dismissing() &&
            page->PageType == PageType::SurfacePage)
            page->Hide(false);
    }
}

bool PageCaches::AnyPopPageOn(const std::vector<std::string>& exceptPages) const {
    for (AbstractPage* page : LivePages()) {
        if (!IsPopPage(*page) || !page->IsEnabled() || !page->GetGameObject().IsActiveInHierarchy())
            continue;
        if (std::find(exceptPages.begin(), exceptPages.end(), page->PageName) == exceptPages.end())
            return true;
    }
    return false;
}

void PageCaches::Unload() {
    // A tab page lies under its parent's object and goes with it: each page is looked up again.
    for (const auto& [name, page] : _caches) {
        if (AbstractPage* live = page.Get())
            engine::Object::DestroyImmediate(&live->GetGameObject());
    }
    _caches.clear();
    _pathPointsStack.clear();
    // The current point object itself stays in place, because the other methods dereference
    // CurrentPathPoint without a null check.
    CurrentPathPoint->ClearRecord();
}

// Moving to the base page already current does nothing. With A current, going to B pushes A and
// makes B current; a current point without a base page is dropped instead of pushed.
void PageCaches::ForwardPathPoint(const std::string& basePageName) {
    if (CurrentPathPoint->BasePageName == basePageName)
        return;
    if (!CurrentPathPoint->BasePageName.empty())
        _pathPointsStack.push_back(CurrentPathPoint);
    CurrentPathPoint = std::make_shared<PagePathPoint>(basePageName);
}

// Does not touch CurrentPathPoint; the caller has to install the result. An empty stack yields a
// new point for the start page, so the result is never null.
std::shared_ptr<PagePathPoint> PageCaches::BackwardPathPoint() {
    if (_pathPointsStack.empty())
        return std::make_shared<PagePathPoint>(PagePathPoint::StartPageName);
    std::shared_ptr<PagePathPoint> previous = _pathPointsStack.back();
    _pathPointsStack.pop_back();
    return previous;
}

void PageCaches::ClearPath() {
    _pathPointsStack.clear();
}

// Looks at the stack only, so the base page of the current point does not count unless it was also
// pushed earlier.
bool PageCaches::CachedBasePage(const std::string& basePageName) const {
    if (basePageName.empty())
        return false;
    return std::any_of(_pathPointsStack.begin(), _pathPointsStack.end(),
                       [&](const auto& point) { return point->BasePageName == basePageName; });
}

} // namespace ZarnGUI
