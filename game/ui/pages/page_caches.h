#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/ui/pages/page_path_point.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZarnGUI {

class AbstractPage;

/// Every page the manager made in this scene, by name, and the navigation path. It lives and
/// dies with its scene object, so each scene starts with no pages and an empty path. It only
/// refers to pages: they are children of the UI roots and go with their scene.
class PageCaches : public Zarn::ComponentSingleton<PageCaches> {
public:
    std::shared_ptr<PagePathPoint> CurrentPathPoint = std::make_shared<PagePathPoint>();

    /// The cached page; else a page placed in the scene beforehand under that name is adopted.
    AbstractPage* GetPage(const std::string& pageName);
    /// A name already cached keeps its first page.
    void Add(const std::string& pageName, AbstractPage& page);
    static bool IsPopPage(const AbstractPage& page);

    /// Hides shown pop and tip pages with their tweens; their path records stay.
    void HideAllPopPage(bool includeSurfacePage);
    void HideAllSurfacePage();
    /// Whether a pop or tip page not named in `exceptPages` is active.
    bool AnyPopPageOn(const std::vector<std::string>& exceptPages = {}) const;
    /// Destroys every cached page at once and empties the path's stack and records.
    void Unload();

    void ForwardPathPoint(const std::string& basePageName);
    std::shared_ptr<PagePathPoint> BackwardPathPoint();
    void ClearPath();
    /// Whether a point on the stack has that base page, so closing a page can go back to it.
    bool CachedBasePage(const std::string& basePageName) const;
    std::size_t PathDepth() const { return _pathPointsStack.size(); }
    /// Every cached page that still lives, shown or not.
    std::vector<AbstractPage*> LivePages() const;

protected:
    void Construct() override;
    void Release() override;

private:
    std::vector<std::pair<std::string, engine::Ref<AbstractPage>>> _caches;
    std::vector<std::shared_ptr<PagePathPoint>> _pathPointsStack;
};

} // namespace ZarnGUI
