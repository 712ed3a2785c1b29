/*
 * Keeps the names of pages opened over one base page, with separate records for pop pages and tip
 * pages. Recording and removing both ask `RecordOf` for the record of a page type, then edit it
 * through a static helper. Empty names and page types without a record are ignored. Through these
 * methods a record holds a name once at most and never grows past `StackCapacity`.
 */
#include "game/ui/pages/page_path_point.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

std::string NamesAsJson(const std::vector<std::string>& names) {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::string& name : names)
        list->Add(engine::Value(name));
    return engine::Json::Write(engine::Value(std::move(list)));
}

} // namespace

PagePathPoint::PagePathPoint() {
    // Room for a full record up front, so filling it needs no reallocation.
    ReturnablePageNameRecord.reserve(StackCapacity);
    OtherPageNameRecord.reserve(StackCapacity);
}

PagePathPoint::PagePathPoint(std::string basePageName) : PagePathPoint() {
    BasePageName = std::move(basePageName);
}

// Null means that pages of this type are not remembered; both callers test for it.
std::vector<std::string>* PagePathPoint::RecordOf(PageType pageType) {
    switch (pageType) {
    case PageType::TipPage:
        return &OtherPageNameRecord;
    case PageType::PopPage:
        return &ReturnablePageNameRecord;
    default:
        return nullptr;
    }
}

void PagePathPoint::RecordPage(const std::string& pageName, PageType pageType) {
    if (pageName.empty())
        return;
    if (std::vector<std::string>* record = RecordOf(pageType))
        AddPageToRecord(pageName, *record);
}

void PagePathPoint::DeRecordPage(const std::string& pageName, PageType pageType) {
    if (pageName.empty())
        return;
    if (std::vector<std::string>* record = RecordOf(pageType))
        RemovePageFromRecord(pageName, *record);
}

void PagePathPoint::ClearRecord() {
    ReturnablePageNameRecord.clear();
    OtherPageNameRecord.clear();
}

// Only the main thread touches the path, so the records need no lock.
void PagePathPoint::AddPageToRecord(const std::string& pageName, std::vector<std::string>& container) {
    const bool full = static_cast<int>(container.size()) >= StackCapacity;
    // Adding F to a full A, B, C, D, E drops E and leaves A, B, C, D, F.
    if (full)
        container.pop_back();
    // Erasing the earlier entry keeps the name unique: recording A again turns A, B, C into B, C,
    // A.
    std::erase(container, pageName);
    container.push_back(pageName);
}

void PagePathPoint::RemovePageFromRecord(const std::string& pageName, std::vector<std::string>& container) {
    std::erase(container, pageName);
}

std::string PagePathPoint::ToString() const {
    return engine::Format("BasePage: {0}, PopPages: 个数{1}, 内容{2}, OtherPages: 个数{3}, 内容{4}", BasePageName,
                          static_cast<int>(ReturnablePageNameRecord.size()), NamesAsJson(ReturnablePageNameRecord),
                          static_cast<int>(OtherPageNameRecord.size()), NamesAsJson(OtherPageNameRecord));
}

} // namespace ZarnGUI
