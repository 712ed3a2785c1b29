#pragma once

#include "game/ui/pages/page_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZarnGUI {

/// One step of the hangar's navigation path: a base page and the pop pages opened over it, so
/// that going back finds the screen as the player left it. Records hold a few names only; the
/// newest is last.
class PagePathPoint {
public:
    /// The home base page: showing it resets the path, and going back falls back to it.
    static inline const std::string StartPageName = "MainPage";
    static constexpr int StackCapacity = 5;

    std::string BasePageName;
    /// The pop pages over the base page, oldest first.
    std::vector<std::string> ReturnablePageNameRecord;
    /// Tip pages recorded by a direct call; the page manager never records them itself.
    std::vector<std::string> OtherPageNameRecord;

    PagePathPoint();
    explicit PagePathPoint(std::string basePageName);

    void RecordPage(const std::string& pageName, PageType pageType);
    void DeRecordPage(const std::string& pageName, PageType pageType);
    /// Empties both records; the base page stays.
    void ClearRecord();

    std::string ToString() const;

private:
    std::vector<std::string>* RecordOf(PageType pageType);
    /// Moves the name to the newest end. A full record first gives up its newest old name, so
    /// the oldest pages, the ones the player went through first, survive.
    static void AddPageToRecord(const std::string& pageName, std::vector<std::string>& container);
    static void RemovePageFromRecord(const std::string& pageName, std::vector<std::string>& container);
};

} // namespace ZarnGUI
