#pragma once

#include "engine/scene/ref.h"
#include "game/ui/pages/page_path_point.h"
#include "game/ui/pages/page_type.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
struct SceneTemplate;
} // namespace engine

namespace ZarnGUI {

class AbstractPage;
class PageParam;

/// The one way to show and hide pages. A page's name is its template's name: the first show
/// loads the template, puts the page under the root of its type and caches it; later shows only
/// activate it again. Base and pop pages shown in the hangar are recorded on the navigation
/// path, and `ReturnPage` walks back along it.
class PageMgr {
public:
    using Loader = std::function<std::shared_ptr<engine::SceneTemplate>(const std::string&)>;

    /// From a page name to its template; start-up installs it before the first page.
    static inline Loader PageLoader;
    static inline engine::Ref<engine::Camera> UICam;
    static inline engine::Ref<engine::GameObject> MapCanvas;
    /// Base pages that back navigation never shows again.
    static inline const std::set<std::string> NonReturnBasePageNames{"CloseUpPage"};

    /// Only the hangar records the navigation path; its scene script turns this on while it lives.
    static bool PathRecording() { return _pathRecording; }
    static void SetPathRecording(bool recording);

    static engine::Transform* UIParent();
    static void SetUIParent(engine::Transform* parent);

    static AbstractPage* ShowBasePage(const std::string& pageName, const PageParam* param = nullptr);
    static AbstractPage* ShowPopPage(const std::string& pageName, const PageParam* param = nullptr);
    static AbstractPage* ShowTipPage(const std::string& pageName, const PageParam* param = nullptr);
    static AbstractPage* ShowBubblePage(const std::string& pageName, const PageParam* param = nullptr);
    static AbstractPage* ShowSurfacePage(const std::string& pageName, const PageParam* param = nullptr);
    static AbstractPage* ShowBlockPage(const std::string& pageName, const PageParam* param = nullptr);

    static AbstractPage* ShowBaseTabPage(const std::string& parentPageName, const std::string& tabPageName,
                                         const PageParam* param = nullptr);
    static AbstractPage* ShowBaseTabPage(const std::string& parentPageName, const std::string& tabPageName1,
                                         const std::string& tabPageName2, const PageParam* param = nullptr);
    static AbstractPage* ShowPopTabPage(const std::string& parentPageName, const std::string& tabPageName,
                                        const PageParam* param = nullptr);
    static AbstractPage* ShowPopTabPage(const std::string& parentPageName, const std::string& tabPageName1,
                                        const std::string& tabPageName2, const PageParam* param = nullptr);
    static AbstractPage* ShowTipTabPage(const std::string& parentPageName, const std::string& tabPageName,
                                        const PageParam* param = nullptr);
    static AbstractPage* ShowTipTabPage(const std::string& parentPageName, const std::string& tabPageName1,
                                        const std::string& tabPageName2, const PageParam* param = nullptr);

    static AbstractPage* Hide(const std::string& pageName, bool withTween = true, bool eraseOnPathPoint = false);
    static void HideAllPopPage(bool includeSurfacePage = false);
    static void HideAllSurfacePage();

    static AbstractPage* GetExistedPage(const std::string& pageName);
    static AbstractPage* GetPage(const std::string& pageName, PageType pageType, bool createIfNot = true);
    static AbstractPage* GetTabPage(const std::string& pageName, engine::Transform* parentTransform,
                                    bool createIfNot = true);
    static void PreLoadPage(const std::string& pageName);
    static bool IsPageActive(const std::string& pageName);
    static bool AnyPopPageOn();
    /// Whether a pop or tip page not named in `exceptPages` is active.
    static bool AnyPopPageOn(const std::vector<std::string>& exceptPages);
    static engine::Transform* GetPageRootParent(PageType pageType);

    /// Goes back one point: hides the base page shown now and shows the previous one with the
    /// pop pages that were over it. Returns the point that is current afterwards.
    static std::shared_ptr<PagePathPoint> ReturnPage();
    static void ClearCurrentPagePathPointRecord();
    static void ClearAllPagePath();

private:
    static AbstractPage* Show(const std::string& pageName, PageType pageType, const PageParam* param);
    static AbstractPage* ShowTyped(const std::string& pageName, PageType pageType, const PageParam* param);
    static AbstractPage* ShowTabs(AbstractPage* parent, const std::string& tabPageName, const PageParam* param);
    static AbstractPage* ShowTabs(AbstractPage* parent, const std::string& tabPageName1,
                                  const std::string& tabPageName2, const PageParam* param);
    static AbstractPage* Create(const std::string& pageName, engine::Transform* parent);
    static void RecordPathPoint(const std::string& pageName, PageType pageType);

    static inline engine::Ref<engine::Transform> _uiParent;
    static inline bool _pathRecording = false;
};

} // namespace ZarnGUI
